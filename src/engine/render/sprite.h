#pragma once
// Sprites by address. A sprite keeps its full rectangle for layout while only its trimmed, opaque
// part is stored and drawn; a blank sprite has no pixels and draws nothing. Interface sprites are
// packed on atlas pages when the library is made; the others load their pixels on first use and
// drop them again after going unused for a while, or sooner when the loaded pictures outgrow their
// budget. A screen that knows which pictures it will soon show asks for them ahead: they are read
// on background threads, and a sprite asked for ahead is drawn from the frame its picture is
// ready. A Sprite value stays valid for the whole run.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/asset_index.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/texture_store.h"

namespace hemline::render {

struct Sprite {
  std::uint32_t index = 0;  // 0 is no sprite
  explicit operator bool() const { return index != 0; }
  friend bool operator==(Sprite, Sprite) = default;
};

// What image meshes (simple, nine-sliced, tiled, filled) need to know of a sprite. All lengths are
// pixels with y up from the full rectangle's bottom-left corner.
struct SpriteGeometry {
  std::string name;
  glm::vec2 size{0, 0};      // full rectangle
  glm::vec2 trim_min{0, 0};  // drawn part inside the full rectangle
  glm::vec2 trim_max{0, 0};
  glm::vec2 pivot{0.5f, 0.5f};   // fraction of the full rectangle
  glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top
  bool blank = true;             // nothing to draw
};

// Where a sprite's pixels are now: its texture and the uv of its drawn part on it. A picture
// still being read is not ready, and is drawn as nothing until it is.
struct SpriteTexture {
  TextureId texture;
  glm::vec2 uv_min{0, 1};  // at trim_min (bottom-left)
  glm::vec2 uv_max{1, 0};  // at trim_max (top-right)
  bool ready = true;
  // Every pixel of the drawn part is fully opaque, so it hides what lies beneath it.
  bool opaque = false;
  // The part inside the nine-slice borders is (the whole sprite, for one without borders), with
  // a few pixels around it that filtering reads.
  bool centre_opaque = false;
};

// The quad that draws a whole sprite stretched over a rectangle: only the trimmed part, placed
// where it sits inside the full rectangle. Nothing for a blank sprite or an empty rectangle.
std::optional<Quad> SpriteQuad(const SpriteGeometry& geometry, const SpriteTexture& texture,
                               glm::vec2 rect_min, glm::vec2 rect_size, Rgba8 colour = {});

// The uv of a point of the full rectangle (pixels from its bottom-left corner), for meshes that
// cut a sprite (nine-slicing, filling). Points outside the drawn part take the nearest edge of it.
glm::vec2 SpriteUv(const SpriteGeometry& geometry, const SpriteTexture& texture, glm::vec2 point);

class SpriteLibrary {
 public:
  // Sprites whose file lies under `atlas_prefix` (the interface kit) are packed on atlas pages
  // at once; `index` and `textures` must outlive the library.
  SpriteLibrary(const AssetIndex& index, TextureStore& textures,
                std::string_view atlas_prefix = "sprites/ui/");
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // Nothing for an address the index lacks.
  std::optional<Sprite> Find(std::string_view address);
  // A sprite of a named atlas group, by sprite name; nothing when the group lacks it.
  std::optional<Sprite> FindInAtlas(std::string_view atlas, std::string_view name);
  // A sprite over a whole picture made while running (a screenshot, a downloaded picture).
  // `straight` is straight-alpha RGBA.
  Sprite FromImage(std::string name, Image straight, glm::vec2 pivot = {0.5f, 0.5f});

  const SpriteGeometry& Geometry(Sprite sprite) const;
  // Loads the pixels when they are not in memory and marks the sprite used this frame. A file
  // that cannot be read gives the white texture and is logged once. A sprite asked for ahead
  // whose picture is still being read is not ready; it moves to the head of the readers' queue.
  SpriteTexture Texture(Sprite sprite);

  // Starts reading the picture of a sprite in the background, behind those asked for earlier.
  // A sprite in memory is only marked as wanted, so the budget lets others go before it; nothing
  // for blank sprites or unknown ones.
  void Prefetch(Sprite sprite);
  // The same for several at once, handed to the readers together (a card's many layers).
  void Prefetch(const std::vector<Sprite>& sprites);
  // Waits for every picture being read and takes it in, so that a frame drawn next (a screenshot)
  // shows them all.
  void FinishReading();
  // When on, a sprite whose picture is being read waits for it rather than drawing nothing, so a
  // run's frames do not depend on the readers' speed.
  void SetWaitForReading(bool wait);
  bool waits_for_reading() const;
  // While on, a picture asked for that is neither in memory nor being read is started on the
  // readers, ahead of those asked for earlier, and given as not ready, rather than decoded there
  // and then. ReadCollected then waits for all of them at once, so the pictures a frame meets
  // first are decoded side by side instead of one after another on the caller's thread.
  void SetCollectMissing(bool collect);
  // Waits for the pictures collected since the last call and takes them in; false when there
  // were none.
  bool ReadCollected();

  // Counts frames; pixels unused for `frames` frames are dropped (atlas pages and pictures made
  // by FromImage stay). Beyond the budget, the pictures used longest ago go first, but none used
  // within the last few frames.
  void EndFrame(int frames = kDefaultKeepFrames);
  bool IsLoaded(Sprite sprite) const;
  // Whether a picture asked for ahead is still being read.
  bool IsReading(Sprite sprite) const;
  int atlas_pages() const;
  // Bytes of the pictures loaded on demand that are in memory now (atlas pages not counted).
  std::size_t loaded_bytes() const;
  void SetBudget(std::size_t bytes);

  static constexpr int kDefaultKeepFrames = 600;
  // Decoded pictures loaded on demand may hold this much before the oldest are let go: a screen's
  // own pictures (the city map's are the most, about 60 MB) and a little of the last ones'.
  static constexpr std::size_t kDefaultBudgetBytes = std::size_t{64} << 20;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hemline::render
