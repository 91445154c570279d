/*
 * Reveals a growing prefix of words on the label, driven by OnUpdate. OnStart must run before
 * StartEffect: it finds the label, takes its text as words and leaves the effect idle. StartEffect
 * then sets the text and callback, and Finish returns to idle.
 */
#include "game/app/widgets/typewriter_effect.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "game/app/global.h"
#include "game/app/widgets/text_chars.h"

namespace hemline::game {

namespace {

// Chinese, Japanese and Korean show a word per character, so they keep the template's pace.
bool TypesByCharacter(int language) {
  return language == static_cast<int>(LangID::简体中文) ||
         language == static_cast<int>(LangID::繁体中文) ||
         language == static_cast<int>(LangID::日文) || language == static_cast<int>(LangID::韩文);
}

}  // namespace

// For an alphabetic language 0.05 becomes 0.015, while 0.01 would become 0.003 and is raised to
// 0.01.
float TypewriterInterval(float interval, int language) {
  if (!TypesByCharacter(language)) interval *= TypewriterEffect::kAlphabeticSpeedUp;
  return std::max(interval, TypewriterEffect::kMinInterval);
}

void TypewriterEffect::OnStart() {
  timer = 0;
  isActive = false;
  charsPerSecond = TypewriterInterval(charsPerSecond, static_cast<int>(Global::langID));
  if (engine::Text* label = GetComponent<engine::Text>()) {
    myText = *label;
    words = label->text();
    label->SetText("");
  }
}

void TypewriterEffect::Show(const std::string& shown) {
  if (myText) myText->SetText(shown);
}

void TypewriterEffect::StartEffect(std::string text, std::function<void()> cb) {
  Show("");
  words = std::move(text);
  // An omitted cb clears the one left from an earlier text, so FinishCallback has to be called
  // after StartEffect to take effect.
  finishCallback = std::move(cb);
  timer = 0;
  currentPos = 0;
  isActive = true;
}

void TypewriterEffect::OnUpdate() {
  if (!isActive || words.empty()) return;
  timer += engine::Time::DeltaTime();
  if (timer < charsPerSecond) return;
  // Leftover time is discarded, so a frame shows at most one more character however long it took.
  timer = 0;
  ++currentPos;
  Show(CharPrefix(words, static_cast<std::size_t>(currentPos)));
  // For "Hi" the first step shows "H"; the second shows "Hi" and finishes in the same frame.
  if (static_cast<std::size_t>(currentPos) >= CharCount(words)) Finish();
}

void TypewriterEffect::Finish() {
  isActive = false;
  timer = 0;
  currentPos = 0;
  Show(words);
  if (finishCallback) finishCallback();
}

// Blanks the label only; a running effect keeps its position and writes its next prefix there.
void TypewriterEffect::ClearContent() { Show(""); }

}  // namespace hemline::game
