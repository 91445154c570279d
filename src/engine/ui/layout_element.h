#pragma once
// What an element asks of the layout group that places it: a minimum, a preferred and a flexible
// size on each axis (0 horizontal, 1 vertical). Flexible sizes share out the room left once every
// element has its preferred size. A negative value means "not set": the next source decides.

#include "engine/scene/component.h"

namespace hemline::engine {

class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;
  virtual float FlexibleSize(int axis) const = 0;
  // Sources with a higher priority override lower ones where they set a value.
  virtual int LayoutPriority() const { return 0; }
};

// Sizes set by hand on an element, over what its graphic or layout group would ask for.
class LayoutElement : public Component, public LayoutSource {
 public:
  float MinSize(int axis) const override { return axis == 0 ? min_width_ : min_height_; }
  float PreferredSize(int axis) const override {
    return axis == 0 ? preferred_width_ : preferred_height_;
  }
  float FlexibleSize(int axis) const override {
    return axis == 0 ? flexible_width_ : flexible_height_;
  }
  int LayoutPriority() const override { return 1; }
  // Left out of its parent's layout altogether, and placed by hand.
  bool ignoreLayout() const { return ignore_layout_; }

  void SetMinWidth(float v) { min_width_ = v; }
  void SetMinHeight(float v) { min_height_ = v; }
  void SetPreferredWidth(float v) { preferred_width_ = v; }
  void SetPreferredHeight(float v) { preferred_height_ = v; }
  void SetFlexibleWidth(float v) { flexible_width_ = v; }
  void SetFlexibleHeight(float v) { flexible_height_ = v; }
  void SetIgnoreLayout(bool on) { ignore_layout_ = on; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float min_width_ = -1;
  float min_height_ = -1;
  float preferred_width_ = -1;
  float preferred_height_ = -1;
  float flexible_width_ = -1;
  float flexible_height_ = -1;
  bool ignore_layout_ = false;

 public:
  BOOST_DESCRIBE_CLASS(LayoutElement, (Component), (), (),
                       (min_width_, min_height_, preferred_width_, preferred_height_,
                        flexible_width_, flexible_height_, ignore_layout_))
};

}  // namespace hemline::engine
