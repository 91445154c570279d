#pragma once
// Masks clip what is drawn below them, and where a tap can land. They nest: a child inside two
// masks shows only where both let it.

#include "engine/scene/component.h"

namespace hemline::engine {

// Clips its subtree to its own rectangle (scroll views, crop frames).
class RectMask2D : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 public:
  BOOST_DESCRIBE_CLASS(RectMask2D, (Component), (), (), ())
};

// Clips its subtree to the opaque pixels of the graphic on its own object (round avatars,
// shaped panels). The graphic itself is drawn too unless showMaskGraphic is off.
class Mask : public Component {
 public:
  bool showMaskGraphic() const { return show_mask_graphic_; }
  void SetShowMaskGraphic(bool on) { show_mask_graphic_ = on; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool show_mask_graphic_ = true;

 public:
  BOOST_DESCRIBE_CLASS(Mask, (Component), (), (), (show_mask_graphic_))
};

}  // namespace hemline::engine
