#pragma once
// Types a text out on its own label one character at a time (the tutorial's speech bubbles).
// Languages written in words type faster than Chinese, Japanese and Korean.

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace hemline::engine {
class Text;
}

namespace hemline::game {

class TypewriterEffect : public engine::Component {
 public:
  // Seconds between two characters, despite the name; never below kMinInterval once started.
  float charsPerSecond = 0.01f;
  std::string words;
  bool isActive = false;
  float timer = 0;
  engine::Handle<engine::Text> myText;
  int currentPos = 0;  // characters shown
  std::function<void()> finishCallback;

  static constexpr float kMinInterval = 0.01f;
  static constexpr float kAlphabeticSpeedUp = 0.3f;

  // Empties the label and types `text` out; cb when the last character shows. An empty text
  // never finishes.
  void StartEffect(std::string text, std::function<void()> cb = {});
  void ClearContent();
  void FinishCallback(std::function<void()> cb) { finishCallback = std::move(cb); }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Finish();
  void Show(const std::string& shown);

 public:
  BOOST_DESCRIBE_CLASS(TypewriterEffect, (engine::Component), (charsPerSecond, words), (), ())
};

// The interval between characters for a language: alphabetic languages type at 0.3 times the
// interval, and no interval falls below TypewriterEffect::kMinInterval.
float TypewriterInterval(float interval, int language);

}  // namespace hemline::game
