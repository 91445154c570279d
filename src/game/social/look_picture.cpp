/*
 * Turns look data into bounded values and draws it on a body or hands it on as a stack of
 * elements. KindOfLook tells which of the two forms a look has. For the element form,
 * StackedElements parses each place and returns the usable elements in index order, ready for
 * ApplyPlace. ApplyLookToBody handles the single-body form through the shared RoleBoadyList.
 */
#include "game/social/look_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "game/social/compose/look_data.h"
#include "game/social/social_common.h"
#include "game/studio/role/role_boady_data.h"

namespace hemline::game {

namespace {

// A whole look has one name per layer; anything beyond the model tree is dropped.
constexpr std::size_t kMaxLookNames = 4 * RoleBoadyData::kModelImages;

template <class T>
std::vector<T> Cut(const std::vector<T>& list, std::size_t most) {
  return std::vector<T>(list.begin(), list.begin() + std::min(list.size(), most));
}

// Compares magnitudes, so a negative scale passes within the same limit as a positive one.
bool ScaleIsSound(const glm::vec3& scale) {
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(scale[axis]) > kMaxElementScale) return false;
  }
  return true;
}

}  // namespace

// The order decides: without a background there is no look at all, and a look carrying both forms
// counts as one body.
LookKind KindOfLook(const SendTweetParamImg& img) {
  if (img.imageBg.empty()) return LookKind::kNone;
  if (!img.imagelist.empty() && !img.objboollist.empty() && !img.objnamelist.empty())
    return LookKind::kOneBody;
  if (!img.ornmodellist.empty()) return LookKind::kElements;
  return LookKind::kNone;
}

// Clamping can't bound a NaN, so non-finite values are caught first; infinity therefore gives 1,
// not the upper limit.
float PictureRatio(double ratio) {
  if (!std::isfinite(ratio)) return 1;
  return std::clamp(static_cast<float>(ratio), kMinPictureRatio, kMaxPictureRatio);
}

float BackgroundOffset(double offset) {
  if (!std::isfinite(offset)) return 0;
  return std::clamp(static_cast<float>(offset), -kMaxBackgroundOffset, kMaxBackgroundOffset);
}

// All or nothing: one unreadable triple or an oversized scale rejects the whole place, and
// StackedElements then leaves that element out.
std::optional<ElementPlace> ReadPlace(const std::string& pos, const std::string& rot,
                                      const std::string& scale) {
  auto position = look_data::ParseTriple(pos);
  auto rotation = look_data::ParseTriple(rot);
  auto size = look_data::ParseTriple(scale);
  if (!position || !rotation || !size || !ScaleIsSound(*size)) return std::nullopt;
  return ElementPlace{*position, *rotation, *size};
}

void ApplyPlace(engine::Transform& transform, const ElementPlace& place) {
  transform.SetLocalScale(place.scale);
  transform.SetLocalPosition(place.position);
  transform.SetLocalEulerAngles(place.rotation);
}

std::vector<LookElement> StackedElements(const SendTweetParamImg& img) {
  std::vector<LookElement> elements;
  const std::size_t models = std::min(img.ornmodellist.size(), kMaxLookModels);
  const std::size_t stickers = std::min(img.ornlist.size(), kMaxLookStickers);
  for (std::size_t i = 0; i < models; ++i) {
    const NewModelList& entry = img.ornmodellist[i];
    if (auto place = ReadPlace(entry.m_pos, entry.m_rot, entry.m_scale))
      elements.push_back(LookElement{true, entry.index, i, *place});
  }
  for (std::size_t i = 0; i < stickers; ++i) {
    const OrnList& entry = img.ornlist[i];
    if (auto place = ReadPlace(entry.m_pos, entry.m_rot, entry.m_scale))
      elements.push_back(LookElement{false, entry.index, i, *place});
  }
  // Indices count every element of the picture, so only 0 to n-1 can be stacked.
  const int count = static_cast<int>(models + stickers);
  // The count includes entries whose place was rejected, so one bad entry doesn't push out the
  // highest index. Two models and three stickers allow 0 to 4; index 5 is dropped.
  std::erase_if(elements,
                [count](const LookElement& e) { return e.index < 0 || e.index >= count; });
  // Being stable, the sort keeps models ahead of stickers when indices are equal, since models
  // were added first.
  std::stable_sort(elements.begin(), elements.end(),
                   [](const LookElement& a, const LookElement& b) { return a.index < b.index; });
  return elements;
}

void ApplyLookToBody(engine::GameObject& body, const std::vector<std::string>& images,
                     const std::vector<std::string>& names, const std::vector<bool>& flags) {
  // The list is shared, so it is emptied before use to keep out entries from another body, and
  // again afterwards so this look doesn't linger.
  RoleBoadyData::RoleBoadyList.clear();
  RoleBoadyData::SetRoleBoadyImageList(Cut(images, RoleBoadyData::kModelImages),
                                       Cut(names, kMaxLookNames), Cut(flags, kMaxLookNames));
  RoleBoadyData::SetRoleBoadyImage(body);
  RoleBoadyData::RoleBoadyList.clear();
}

}  // namespace hemline::game
