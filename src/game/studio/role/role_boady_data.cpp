/*
 * Records a model's look as flat lists and puts such a look back on a model. Capture and dressing
 * walk the tree in the same order, children before their parent, so the n-th recorded picture
 * meets the n-th image; active flags are matched by name instead. The lists are shared by all
 * callers and mostly appended to, so they must be emptied before a new walk.
 */
#include "game/studio/role/role_boady_data.h"

#include "engine/ui/mask.h"
#include "game/studio/role/layer_sprites.h"

namespace hemline::game {

namespace {

// The name a layer's sprite is recorded by; blank and missing sprites by the empty name.
std::string RecordedName(const engine::Image& image) {
  return LayerSprites::IsBlank(image.sprite()) ? std::string() : image.spriteName();
}

// Visits everything below the node but not the node itself. For children A (holding a1 and a2) and
// B the order is a1, a2, A, B.
template <class Visit>
void EachAfterSubtree(const engine::GameObject& node, Visit&& visit) {
  for (std::size_t i = 0; i < node.childCount(); ++i) {
    const engine::GameObject& child = node.GetChild(i);
    EachAfterSubtree(child, visit);
    visit(child);
  }
}

}  // namespace

void RoleBoadyData::GetRoleBoadyImageList(const engine::GameObject& root) {
  EachAfterSubtree(root, [](const engine::GameObject& object) {
    // Objects without an image add a name and a flag but no picture, so the picture list can be
    // shorter than the other two.
    if (const auto* image = object.GetComponent<engine::Image>())
      RoleBoadyImageList.push_back(RecordedName(*image));
    RoleRoadyImageObjActiveName.push_back(object.name());
    // The flag includes the parents' state: a layer switched on under an inactive parent is
    // recorded as off.
    RoleRoadyImageObjActiveBool.push_back(object.activeInHierarchy());
  });
}

void RoleBoadyData::GetRoleBoadyImage(const engine::GameObject& root) {
  EachAfterSubtree(root, [](const engine::GameObject& object) {
    if (const auto* image = object.GetComponent<engine::Image>())
      ImageList.push_back(RecordedName(*image));
  });
}

// Covers direct children only, in the same order as GetRoleBoadybool, so the two results match by
// index.
std::vector<std::string> RoleBoadyData::GetRoleBoadyName(const engine::GameObject& root) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < root.childCount(); ++i) names.push_back(root.GetChild(i).name());
  return names;
}

std::vector<bool> RoleBoadyData::GetRoleBoadybool(const engine::GameObject& root) {
  std::vector<bool> flags;
  for (std::size_t i = 0; i < root.childCount(); ++i)
    flags.push_back(root.GetChild(i).activeInHierarchy());
  return flags;
}

void RoleBoadyData::SetRoleBoadyImageList(std::vector<std::string> images,
                                          std::vector<std::string> names,
                                          std::vector<bool> flags) {
  RoleBoadyImageList = std::move(images);
  RoleRoadyImageObjActiveName = std::move(names);
  RoleRoadyImageObjActiveBool = std::move(flags);
}

void RoleBoadyData::SetRoleBoadyImage(engine::GameObject& node) {
  for (std::size_t i = 0; i < node.childCount(); ++i) {
    engine::GameObject& child = node.GetChild(i);
    // Descending before adding the child's own image repeats the capture order, on which the
    // pairing by index rests.
    if (child.childCount() > 0) SetRoleBoadyImage(child);
    if (auto* image = child.GetComponent<engine::Image>()) RoleBoadyList.push_back(image);
    // Nothing is applied until the count is exactly kModelImages. The test follows each child, so
    // while later children add no image SetImage runs again, also for outer nodes as the recursion
    // returns.
    if (RoleBoadyList.size() == kModelImages) SetImage(node);
  }
}

void RoleBoadyData::SetImage(engine::GameObject& node) {
  // A mask and the layer it clips stand for one place of the stack, so the layer under a mask
  // counts as a child of the node too.
  std::vector<engine::GameObject*> places;
  for (std::size_t c = 0; c < node.childCount(); ++c) {
    engine::GameObject& child = node.GetChild(c);
    places.push_back(&child);
    if (child.GetComponent<engine::Mask>() != nullptr) {
      for (std::size_t g = 0; g < child.childCount(); ++g) places.push_back(&child.GetChild(g));
    }
  }
  // Lists of unequal length are used up to the shorter one: 10 names with 9 flags give 9 pairs.
  const std::size_t flags = std::min(RoleRoadyImageObjActiveName.size(),
                                     RoleRoadyImageObjActiveBool.size());
  for (std::size_t i = 0; i < flags; ++i) {
    // Recorded names that match no place here are passed over. When a name was recorded twice, the
    // later flag wins.
    for (engine::GameObject* place : places) {
      if (place->name() == RoleRoadyImageObjActiveName[i])
        place->SetActive(RoleRoadyImageObjActiveBool[i]);
    }
  }
  // A snapshot shorter than the tree leaves the remaining layers as they are.
  const std::size_t images = std::min(RoleBoadyList.size(), RoleBoadyImageList.size());
  for (std::size_t i = 0; i < images; ++i) {
    engine::Image* image = RoleBoadyList[i].Get();
    if (image == nullptr) continue;
    // A name the library does not know gives the blank sprite, so the previous look's picture does
    // not remain.
    const auto sprite = LayerSprites::Find(RoleBoadyImageList[i]);
    image->SetSprite(sprite ? *sprite : LayerSprites::Blank());
    // A mask's picture is its shape: the mask clips with it, and is never drawn as a picture.
    if (auto* mask = image->gameObject().GetComponent<engine::Mask>())
      mask->SetEnabled(sprite && !LayerSprites::IsBlank(*sprite));
  }
}

void RoleBoadyData::Begin() {
  RoleBoadyImageList.clear();
  RoleRoadyImageObjActiveName.clear();
  RoleRoadyImageObjActiveBool.clear();
  RoleBoadyList.clear();
  m_ImageBg.clear();
  m_OrnList.clear();
  m_NewModelList.clear();
  m_Offsety = 0;
  ImageList.clear();
}

}  // namespace hemline::game
