#pragma once
// A frame after the scene walk: vertices, indices and commands in drawing order, grouped in passes
// that each have their own projection. Building a list needs no GL; the renderer draws one, and a
// run that needs no pixels builds it and stops there.
//
// Consecutive meshes with the same state (texture, material, blend, stencil) merge into one
// command, so a panel of sprites from one atlas page is one draw call.
//
// Masks nest: PushMask writes the stencil where the mask's mesh is opaque, everything added until
// the matching PopMask is clipped to it (and to every mask around it), and PopMask undoes the
// stencil by drawing the mask's mesh once more.
//
// A mesh marked opaque hides what lies beneath it. One that covers the whole view outside every
// mask drops everything added before it, since none of it could show; a large one is drawn
// without blending. A small one merges with its neighbours like any other mesh, as a draw call
// of its own would cost more than blending its few pixels. A part of a mesh can be named opaque
// too (the centre of a panel): once the list is whole, DropHidden cuts away what rectangles
// added before such a part have beneath it.
//
// A list can carry lists of its own, each drawn into a target texture of the store before the
// list's passes (AddTarget), so that what they draw can be shown as one picture.

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/screen.h"
#include "engine/render/material.h"
#include "engine/render/texture_store.h"

namespace hemline::render {

// The logical screen (canvas pixels, y up from the bottom-left corner) and the world camera's
// height.
inline constexpr float kScreenWidth = engine::kScreenWidth;
inline constexpr float kScreenHeight = engine::kScreenHeight;
inline constexpr float kWorldViewHeight = engine::kWorldViewHeight;

// A colour with premultiplied alpha, 8 bits a channel.
struct Rgba8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(Rgba8, Rgba8) = default;
};
// Straight-alpha colour (0..1 a channel) to premultiplied 8-bit.
Rgba8 Premultiplied(glm::vec4 straight);
inline Rgba8 Premultiplied(float r, float g, float b, float a = 1) {
  return Premultiplied(glm::vec4(r, g, b, a));
}

struct Vertex {
  glm::vec2 position;  // in the pass's units
  glm::vec2 uv;        // 0..1 across the texture, v down from the top row
  Rgba8 colour;
};

enum class BlendMode : std::uint8_t {
  kNormal,    // premultiplied "over"
  kAdditive,  // adds light: glows, sparkles, shine effects
};

// How a command uses the stencil. `depth` is the number of masks around it.
enum class StencilOp : std::uint8_t {
  kNone,       // no mask around it: the stencil is ignored
  kTest,       // drawn only where the stencil equals depth
  kWriteMask,  // no colour; where the stencil equals depth - 1 and the mesh is opaque, add 1
  kEraseMask,  // no colour; where the stencil equals depth and the mesh is opaque, take 1 away
};
struct StencilState {
  StencilOp op = StencilOp::kNone;
  std::uint8_t depth = 0;
  friend bool operator==(StencilState, StencilState) = default;
};

// Everything that must match for two meshes to share a draw call.
struct DrawState {
  TextureId texture;
  MaterialState material;
  BlendMode blend = BlendMode::kNormal;
  StencilState stencil;  // filled in by the list from its mask stack
  // Every pixel the mesh draws is fully opaque (its texture where it samples it, its vertex
  // colours and its material); only meaningful with normal blending.
  bool opaque = false;
  friend bool operator==(const DrawState&, const DrawState&) = default;
};

// An opaque mesh that covers less than this share of the view is drawn blended like its
// neighbours, so that it still merges with them.
inline constexpr float kOpaqueOwnDrawShare = 1.0f / 16;
// Opaque parts smaller than this share of the view are not worth cutting around, nor are
// overlaps smaller than the second.
inline constexpr float kHidingShare = 1.0f / 100;
inline constexpr float kWorthCuttingShare = 1.0f / 400;

struct DrawCommand {
  DrawState state;
  std::uint32_t first_index = 0;
  std::uint32_t index_count = 0;
};

struct Pass {
  glm::mat4 projection{1.0f};             // pass units to clip space
  std::optional<glm::vec4> clear_colour;  // straight alpha; nothing keeps what is below
  std::uint32_t first_command = 0;
  std::uint32_t command_count = 0;
};

// Canvas pixels: (0, 0) bottom-left, (1080, 1920) top-right.
glm::mat4 CanvasProjection();
// The world camera centred on `centre`, kWorldViewHeight units tall and as wide as the screen's
// shape allows.
glm::mat4 WorldProjection(glm::vec2 centre);

// A rectangle with its texture coordinates, the shape most of the interface is made of.
struct Quad {
  glm::vec2 min;           // bottom-left corner, pass units
  glm::vec2 max;           // top-right corner
  glm::vec2 uv_min{0, 1};  // uv at the bottom-left corner
  glm::vec2 uv_max{1, 0};  // uv at the top-right corner
  Rgba8 colour;
};

class DrawList {
 public:
  // An upright rectangle in a pass's units, as what hides others is cut around.
  struct Box {
    glm::vec2 min, max;
  };

  // Starts a pass; what is added next belongs to it. A list with no pass started adds to an
  // implicit canvas pass that clears to nothing.
  void BeginPass(const glm::mat4& projection, std::optional<glm::vec4> clear_colour = {});
  void BeginCanvasPass(std::optional<glm::vec4> clear_colour = {});
  void BeginWorldPass(glm::vec2 camera_centre, std::optional<glm::vec4> clear_colour = {});

  // Adds a mesh; `indices` count from the first of `vertices`. The state's stencil is replaced by
  // the one the current masks call for. A mesh wholly outside the pass's view is left out; an
  // opaque one that covers the view, outside every mask, first drops all that came before it.
  void AddMesh(const DrawState& state, std::span<const Vertex> vertices,
               std::span<const std::uint32_t> indices);
  void AddQuad(const DrawState& state, const Quad& quad);

  // Opens a mask shaped like the mesh's opaque pixels (a white quad gives a rectangle).
  void PushMask(const DrawState& state, std::span<const Vertex> vertices,
                std::span<const std::uint32_t> indices);
  void PushMask(const DrawState& state, const Quad& quad);

  // Names an upright rectangle (pass units) that the mesh added next fills with opaque pixels,
  // drawn outside every mask: what was added before it and lies beneath it need not be drawn.
  // Ignored inside a mask.
  void HideBeneath(glm::vec2 min, glm::vec2 max);
  // Cuts upright rectangles (a quad of uniform colour whose texture runs along its sides) around
  // the opaque rectangles named after them in the same pass, dropping what lies beneath. Call it
  // once the list is whole.
  void DropHidden();
  // Closes the innermost open mask. Does nothing when none is open.
  void PopMask();
  int mask_depth() const { return static_cast<int>(masks_.size()); }

  // Empties the list, keeping its memory for the next frame.
  void Clear();

  // A list to draw into `texture` (a target of the store, `width` x `height` pixels) before this
  // list's own passes, in the order added; the renderer notes `stamp` as drawn into it. The
  // caller fills it, starting with a pass; the reference stays good until the next AddTarget or
  // Clear.
  struct Target;
  DrawList& AddTarget(TextureId texture, int width, int height, std::uint32_t stamp);
  std::span<const Target> targets() const;

  // Seconds since start, for effects that move by themselves (the shine sweep).
  float time_seconds = 0;

  std::span<const Vertex> vertices() const { return vertices_; }
  std::span<const std::uint32_t> indices() const { return indices_; }
  std::span<const DrawCommand> commands() const { return commands_; }
  std::span<const Pass> passes() const { return passes_; }

 private:
  struct OpenMask {
    DrawState state;
    std::uint32_t first_vertex;
    std::uint32_t vertex_count;
    std::uint32_t first_index;
    std::uint32_t index_count;
  };

  void EnsurePass();
  bool OffScreen(std::span<const Vertex> vertices);
  // The mesh is one rectangle, upright in the view, that reaches every edge of it.
  bool CoversView(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) const;
  // The share of the view inside the mesh's bounding box.
  float ViewShare(std::span<const Vertex> vertices) const;
  // Forgets everything added so far, keeping the current pass's projection and clear.
  void DropAllBefore();
  void Append(DrawState state, std::span<const Vertex> vertices,
              std::span<const std::uint32_t> indices);
  void AppendCommand(const DrawState& state, std::uint32_t first_index, std::uint32_t count);

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<DrawCommand> commands_;
  std::vector<Pass> passes_;
  std::vector<OpenMask> masks_;

  struct Hider {
    std::uint32_t pass;
    glm::vec2 min, max;  // pass units, a hair inside what it draws
    glm::vec2 drawn_min, drawn_max;
    std::uint32_t before_index;  // hides what was added before this index
  };
  std::vector<Hider> hiders_;
  // Scratch of the cut around what hides, kept from frame to frame for their capacity.
  std::vector<Box> cut_pieces_;
  std::vector<Box> cut_left_;
  std::vector<std::uint32_t> kept_indices_;
  // Appends what is left of the quad at `at` once the hiders added after it are cut away;
  // false when it is no such quad, or when it is best drawn whole.
  bool CutQuad(std::uint32_t pass, std::uint32_t at, std::vector<std::uint32_t>& out);

  // Kept from frame to frame, like the list's own memory; only the first targets_used_ count.
  std::vector<Target> targets_;
  std::size_t targets_used_ = 0;
};

struct DrawList::Target {
  TextureId texture;
  int width = 0;
  int height = 0;
  std::uint32_t stamp = 0;
  DrawList list;
};

}  // namespace hemline::render
