#pragma once
// Look snapshots: what a drawn model shows, as plain text lists (the sprite name of every image
// layer, and the name and visibility of every object of its tree), so a look travels without the
// tables. Applying a snapshot to another model built by the same tree makes it show the same
// sprites and the same visible objects. The holder also carries the post being composed.
//
// Order, the same for capture and apply: for each child, first its whole subtree, then the child
// itself; the root is not listed. A layer that draws nothing is recorded by the empty name.

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/app/net/server_records.h"

namespace hemline::game {

// "Boady" and "Roady" are the names every caller and saved post already use.
class RoleBoadyData {
 public:
  static inline std::vector<std::string> RoleBoadyImageList;
  static inline std::vector<std::string> RoleRoadyImageObjActiveName;
  static inline std::vector<bool> RoleRoadyImageObjActiveBool;
  static inline std::vector<engine::Handle<engine::Image>> RoleBoadyList;  // scratch of an apply

  // The post being composed.
  static inline std::string m_ImageBg;
  static inline std::vector<OrnList> m_OrnList;
  static inline std::vector<NewModelList> m_NewModelList;
  static inline float m_Offsety = 0;
  static inline std::vector<std::string> ImageList;

  // The number of image layers a model tree holds; only such trees take a snapshot.
  static constexpr std::size_t kModelImages = 56;

  // Appends the tree's sprite names, object names and visibility; the caller clears first.
  static void GetRoleBoadyImageList(const engine::GameObject& root);
  // Appends only the sprite names, to ImageList.
  static void GetRoleBoadyImage(const engine::GameObject& root);
  static std::vector<std::string> GetRoleBoadyName(const engine::GameObject& root);
  static std::vector<bool> GetRoleBoadybool(const engine::GameObject& root);
  static void SetRoleBoadyImageList(std::vector<std::string> images, std::vector<std::string> names,
                                    std::vector<bool> flags);
  // Applies the current snapshot; the caller clears RoleBoadyList first.
  static void SetRoleBoadyImage(engine::GameObject& node);
  static void SetImage(engine::GameObject& node);

  // Empties every list and the post's data, as at the start of a run.
  static void Begin();
};

}  // namespace hemline::game
