#pragma once
// The base of everything the interface draws: images, texts, raw pictures and custom meshes. A
// graphic builds its mesh in its rectangle's own space and keeps it until something that shapes
// it changes (its rectangle's size, colour, sprite or text); the draw walk then only moves the
// kept vertices to the screen, and not even that when the graphic has not moved.
//
// A graphic with raycastTarget on catches pointer hits where it is drawn (inside every mask
// around it); one with it off is drawn but lets touches through.

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/input/hit_target.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

namespace hemline::render {
BOOST_DESCRIBE_ENUM(BlendMode, kNormal, kAdditive)
}  // namespace hemline::render

namespace hemline::engine {

class UiWalk;
class UiWalker;

// A component beside a graphic that reworks its mesh after it is built (gradients, outlines).
// Call the graphic's SetVerticesDirty when a setting of the effect changes.
class MeshModifier {
 public:
  virtual ~MeshModifier() = default;
  virtual void ModifyMesh(UiMesh& mesh) = 0;
};

class Graphic : public Component, public HitTarget, public AlphaTarget, public ColorTarget {
 public:
  Color GetColor() const override { return color_; }
  void SetColor(const Color& color) override;
  float GetAlpha() const override { return color_.a; }
  void SetAlpha(float alpha) override;

  // A colour multiplied over the graphic's own, for looks that come and go (a pressed button's
  // shade) without touching the colour a screen or template set.
  Color tint() const { return tint_; }
  void SetTint(const Color& tint);

  bool raycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool on) { raycast_target_ = on; }

  // The material this graphic is drawn with (its own copy): recolouring by hue, saturation and
  // value, the grey shader, the shine keyword.
  const render::Material& material() const { return material_; }
  render::Material& material() { return material_; }
  void SetMaterial(render::Material material) { material_ = std::move(material); }

  render::BlendMode blend() const { return blend_; }
  void SetBlend(render::BlendMode blend) { blend_ = blend; }

  // The mesh is built again before it is next drawn.
  void SetVerticesDirty() { dirty_ = true; }

  // The mesh in rect space, built now if it is out of date.
  const UiMesh& Mesh();

  // Hit testing: what the last draw walk found.
  Rect ScreenRect() const override;
  bool IsHitTarget() const override;
  std::int64_t DrawOrder() const override { return walk_.order; }
  bool HitTest(glm::vec2 screen) const override;
  // Whether the last walk reached it (shown, and not wholly clipped away).
  bool reachedLastWalk() const;
  // Whether its mesh lacks pixels still being read, so a picture made of it now would miss them.
  virtual bool WaitsForPixels() const { return false; }

 protected:
  // Fills the mesh for the rectangle `rect` (rect space). `colour` is the graphic's colour with
  // premultiplied alpha.
  virtual void PopulateMesh(UiMesh& mesh, const Rect& rect, render::Rgba8 colour) = 0;
  // Called by each walk before drawing, to notice outside changes (a sprite's pixels moved).
  virtual void BeforeWalk() {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiWalk;

  struct WalkState {
    std::uint64_t walk = 0;  // the walk that last reached it
    std::int64_t order = 0;
    std::optional<Rect> clip;  // the screen rectangle every mask around it leaves
    bool blocks = true;        // no canvas group above lets touches through
    bool world_space = false;  // on a canvas placed in the world: hits go through the camera
  };

  // A screen point in the space the graphic was drawn in.
  glm::vec2 DrawnPoint(glm::vec2 screen) const;

  void Rebuild();

  Color color_;
  Color tint_;
  bool raycast_target_ = true;
  render::Material material_;
  render::BlendMode blend_ = render::BlendMode::kNormal;

  UiMesh mesh_;
  Rect built_rect_{};
  bool dirty_ = true;
  // The mesh placed on screen by the last walk, and what it was placed with.
  std::vector<render::Vertex> placed_;
  glm::mat4 placed_matrix_{0.0f};
  float placed_alpha_ = -1;
  bool placed_valid_ = false;
  WalkState walk_;

 public:
  BOOST_DESCRIBE_CLASS(Graphic, (Component), (), (), (color_, raycast_target_, blend_))
};

}  // namespace hemline::engine
