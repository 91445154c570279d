#pragma once
// The run's textures as pixels in memory. Anything that draws (sprites, glyphs, screenshots) adds
// its pixels here and puts the id into draw lists; the renderer uploads each texture the first time
// a list uses it, and again after it changes. Runs without a GL context use the store alone.
// Pixels that nobody edits are let go once the renderer holds its own copy, so a picture is kept
// once, not twice.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/image.h"

namespace hemline::render {

// Names a texture of the store. The default id is the built-in opaque white texture, which
// untextured meshes (panels, rectangle masks, lines) draw with.
struct TextureId {
  std::uint32_t value = 0;
  bool is_white() const { return value == 0; }
  friend bool operator==(TextureId, TextureId) = default;
};

struct TextureOptions {
  bool mipmaps = true;  // models are shown from a fifth to almost four times their size
  bool repeat = false;  // clamp at the edges unless the texture tiles
  // Keeps the pixels after upload, for textures edited in place (glyph pages).
  bool keep_pixels = false;
};

class TextureStore {
 public:
  struct Entry {
    Image pixels;  // premultiplied RGBA; empty rows once uploaded, unless kept
    // Mipmap levels below the picture, made ahead off the main thread; empty when the renderer
    // is to make them.
    std::vector<Image> levels;
    TextureOptions options;
    std::uint32_t version = 0;  // grows with every change, so a renderer knows to upload again
    // A picture drawn by the renderer itself (see AddTarget): no pixels in memory, only its size.
    bool target = false;
    std::uint32_t drawn = 0;  // of a target, the stamp of the last list drawn into it
    bool sent = false;        // a renderer holds the whole of this version
  };

  // Takes premultiplied pixels and returns their new id.
  TextureId Add(Image premultiplied, TextureOptions options = {}, std::vector<Image> levels = {});
  // Replaces the pixels of a texture (for example a glyph page that gained glyphs).
  void Update(TextureId id, Image premultiplied);
  // Marks a texture as changed after its pixels were edited in place through Edit.
  Image* Edit(TextureId id);
  void Release(TextureId id);
  // A texture the renderer draws a list into (DrawList::AddTarget) rather than one sent from
  // memory: it starts transparent, holds no pixels here, and is drawn with like any other.
  TextureId AddTarget(int width, int height);
  // Notes that the list with `stamp` has been drawn into a target; nothing for other textures.
  void MarkDrawn(TextureId id, std::uint32_t stamp);
  // Lets go of a texture's pixels once a renderer has uploaded them; its size and version stay.
  // Textures that keep their pixels are left alone.
  void DropUploadedPixels(TextureId id);

  // Nothing for the white texture and for released or unknown ids.
  const Entry* Find(TextureId id) const;
  std::size_t size() const { return entries_.size(); }
  // Bytes of pixels held in memory now, for cost figures.
  std::size_t pixel_bytes() const;
  // Grows whenever a texture is released, so a renderer can drop what it uploaded.
  std::uint32_t releases() const { return releases_; }
  // Once on, the ids of textures added since the last call are handed out, so a renderer can
  // send them ahead of their first use. Off by default: a run without a renderer keeps no list.
  void TrackAdded() { track_added_ = true; }
  std::vector<TextureId> TakeAdded() { return std::exchange(added_, {}); }
  // Where a renderer takes the textures, whether one has not reached it whole yet. Always false
  // for a run without a renderer, whose textures are as ready as they will ever be.
  bool IsWaitingToSend(TextureId id) const;
  // Called by the renderer once it holds the whole of a texture's current version.
  void MarkSent(TextureId id);
  // Asks for a texture waiting to be sent to go before the others, as one wanted soon.
  void Hurry(TextureId id);
  std::vector<TextureId> TakeHurried() { return std::exchange(hurried_, {}); }

 private:
  std::unordered_map<std::uint32_t, Entry> entries_;
  std::uint32_t next_id_ = 1;
  std::uint32_t releases_ = 0;
  bool track_added_ = false;
  std::vector<TextureId> added_;
  std::vector<TextureId> hurried_;
};

}  // namespace hemline::render
