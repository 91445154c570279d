#pragma once
// Drawing a post's picture from its look data: a background that carries every model and sticker,
// each placed by its position, rotation and scale texts and stacked by its drawing index. Posts
// come from other players, so only what is sound is shown: vectors must be three finite numbers,
// sprites must be known, and a picture holds a bounded number of elements.

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/app/net/server_records.h"

namespace hemline::game {

// The frame every look is laid out in.
inline constexpr float kLookFrameWidth = 1080;
inline constexpr float kLookFrameHeight = 1920;
// At most as many models as the composer can place, and a generous number of stickers.
inline constexpr std::size_t kMaxLookModels = 6;
inline constexpr std::size_t kMaxLookStickers = 60;
// Height over width of a picture window; a stranger's ratio is kept within these.
inline constexpr float kMinPictureRatio = 0.5f;
inline constexpr float kMaxPictureRatio = 1.5f;
// The background's vertical offset stays within one frame.
inline constexpr float kMaxBackgroundOffset = kLookFrameHeight / 2;
// Scales beyond this, either way, are not a look the composer makes.
inline constexpr float kMaxElementScale = 8;
inline constexpr float kStickerSize = 400;

// How a post's picture is drawn.
enum class LookKind {
  kNone,      // no picture: a text post, or nothing to draw
  kOneBody,   // one model shows the whole look
  kElements,  // models and stickers
};
LookKind KindOfLook(const SendTweetParamImg& img);

// The window's height over its width, kept sound.
float PictureRatio(double ratio);
// The background's offset, kept sound.
float BackgroundOffset(double offset);

// Where one element stands: its local position, Euler angles in degrees and scale.
struct ElementPlace {
  glm::vec3 position{0};
  glm::vec3 rotation{0};
  glm::vec3 scale{1};
};
// None when a text is not three finite numbers or the scale is out of bounds.
std::optional<ElementPlace> ReadPlace(const std::string& pos, const std::string& rot,
                                      const std::string& scale);
void ApplyPlace(engine::Transform& transform, const ElementPlace& place);

// One element to draw, before it is made.
struct LookElement {
  bool model = false;
  int index = 0;
  std::size_t entry = 0;  // its place in ornmodellist or ornlist
  ElementPlace place;
};
// The sound elements of a picture, in the order they are stacked (by index; ties keep models
// first, then list order). Elements whose index is outside 0 to n-1 are left out, as are those
// beyond the caps and those whose vectors do not read.
std::vector<LookElement> StackedElements(const SendTweetParamImg& img);

// Makes a model show the look lists on `body` (a copy of the model tree). Lists longer than the
// tree are cut.
void ApplyLookToBody(engine::GameObject& body, const std::vector<std::string>& images,
                     const std::vector<std::string>& names, const std::vector<bool>& flags);

}  // namespace hemline::game
