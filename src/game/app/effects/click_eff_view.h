#pragma once
// Touch feedback over every screen. ScreenClickEffect puts a short ripple under the finger at
// each press once the game has logged in; ClickEffView is the top overlay that holds those
// ripples under its child "root" and a full-screen mask that swallows touches while the city
// map animates.

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/app/assets/pool_manager.h"
#include "game/app/view/view_base.h"

namespace hemline::engine {
class GameObject;
}

namespace hemline::game {

class ClickEffView : public ViewBase {
 public:
  engine::Handle<engine::GameObject> zhezhao;  // the touch-blocking mask ("zhezhao": cover)

  // The overlay that exists now, or nullptr before it is made.
  static ClickEffView* Current();

  using ViewBase::Open;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void ShowDisableClickZhezhao(bool on);

 private:
  static inline engine::Handle<ClickEffView> current_;

 public:
  BOOST_DESCRIBE_CLASS(ClickEffView, (ViewBase), (zhezhao), (), ())
};

class ScreenClickEffect : public engine::Component {
 public:
  PoolManager clickEffPool;
  engine::Handle<engine::GameObject> clickEffTemplate;  // what the pool copies; a template binds it
  // Off until the login reply, so the start-up screens show no ripples.
  static inline bool IsStart = false;

  static constexpr float kLifetime = 0.3f;  // real seconds a ripple shows

  // Takes back every ripple showing now (before a screenshot).
  void ClearAllClickEffObj();
  // The ripple's place under "root" for a press at `pointer` on a screen of `screen` pixels,
  // with the overlay `height` tall.
  static glm::vec3 PlaceFor(glm::vec2 pointer, glm::vec2 screen, float height);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 public:
  BOOST_DESCRIBE_CLASS(ScreenClickEffect, (engine::Component), (clickEffTemplate), (), ())
};

// The look of one ripple: it swells and fades over its short life, with its glow added on top.
class ClickRipple : public engine::Component {
 public:
  static constexpr float kStartScale = 0.35f;
  static constexpr float kEndScale = 1.25f;

 protected:
  void OnEnable() override;

 public:
  BOOST_DESCRIBE_CLASS(ClickRipple, (engine::Component), (), (), ())
};

}  // namespace hemline::game
