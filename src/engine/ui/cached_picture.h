#pragma once
// Draws what lies under an object (its children, not its own graphic) once into a picture of its
// own, at the size the object's rectangle shows on the screen, and from then on that one picture
// in their place: a still composition of many layers costs one textured quad a frame.
//
// The walk cannot see a change under the object without visiting it, so the owner calls Redraw
// when what is there changes (another look shown, a layer swapped). A change of the rectangle's
// size on the screen redraws by itself; a move does not, the picture goes with it. While the
// picture is current the children are not walked: they take no taps, and their pictures age as
// undrawn ones do. What they draw outside the rectangle is cut away, and a canvas group above
// fades the picture as a whole. Only upright objects on screen-space canvases are cached; on
// others, and when no texture store is set, the children are drawn as usual.

#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/render/texture_store.h"
#include "engine/scene/component.h"

namespace hemline::engine {

class CachedPicture : public Component {
 public:
  // Draws the picture again from the children at the next drawn frame.
  void Redraw() { ++stamp_; }
  // Whether a renderer holds the picture of what is under the object now.
  bool IsCurrent() const;
  // The texture the picture is drawn into; the white one before the first drawn frame.
  render::TextureId texture() const { return texture_; }
  // Pictures let go after this many walks that did not show them: a few, so that one at the
  // edge of a list is not drawn again and again, and a list scrolled on keeps only those it shows.
  static constexpr std::uint64_t kKeepWalks = 4;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class UiWalk;
  // A target texture for a picture of `size` (screen pixels), made anew when the size changes.
  render::TextureId TargetFor(glm::vec2 size, glm::ivec2 pixels);
  void ReleaseTexture();
  // Lets go of the textures of pictures that no walk has shown since `walk` - kKeepWalks.
  static void ReleaseUnshown(std::uint64_t walk);

  render::TextureId texture_;
  glm::vec2 size_{0};  // the rectangle's size on the screen the picture was made for
  glm::ivec2 pixels_{0};
  // Where the rectangle's corner lay inside its first pixel when the picture was drawn: the
  // picture is placed with the same offset, so its pixels meet the screen's.
  glm::vec2 phase_{0};
  std::uint32_t stamp_ = 1;
  std::uint64_t shown_walk_ = 0;
  // The last walk over the children found a layer whose pixels were still being read.
  bool children_waiting_ = false;

 public:
  BOOST_DESCRIBE_CLASS(CachedPicture, (Component), (), (), ())
};

}  // namespace hemline::engine
