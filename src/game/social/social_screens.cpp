/*
 * Makes the component classes of the social screens known to the engine's registry and supplies
 * the folder's list of screen templates, which is empty.
 */
#include "engine/scene/component_type.h"
#include "game/app/start/screen_folders.h"
#include "game/social/find_view.h"
#include "game/social/interested_people.h"
#include "game/social/people_lists.h"
#include "game/social/set_user_data_view.h"
#include "game/social/social_data_view.h"
#include "game/social/user_conmment_view.h"
#include "game/social/user_data_item.h"
#include "game/social/user_data_view.h"
#include "game/social/view_contr.h"

namespace hemline::game {

// The social screens are copied by their host, not opened by the view manager, so the folder
// lists no screen templates of its own.
void RegisterSocialComponents() {
  using engine::ComponentRegistry;
  // Register takes the class itself as its template argument, so nothing is collected
  // automatically: a new component of this folder needs its header included above and its own line
  // here.
  ComponentRegistry::Register<ViewContr>();
  ComponentRegistry::Register<SocialDataView>();
  ComponentRegistry::Register<UserDataItem>();
  ComponentRegistry::Register<UserDataView>();
  ComponentRegistry::Register<UserDataTopUIUp>();
  ComponentRegistry::Register<UserConmmentView>();
  ComponentRegistry::Register<CommentItem>();
  ComponentRegistry::Register<SetUserDataView>();
  ComponentRegistry::Register<ConList>();
  ComponentRegistry::Register<FansList>();
  ComponentRegistry::Register<ConListItem>();
  ComponentRegistry::Register<FansListItem>();
  ComponentRegistry::Register<FindView>();
  ComponentRegistry::Register<FindPlayerItem>();
  ComponentRegistry::Register<InterestedPeople>();
  ComponentRegistry::Register<InterestedPeopleItem>();
}

// Callers that loop over the span simply get no entries. A span does not own its elements, so
// templates added here would need storage that outlives the call.
std::span<const ScreenTemplate> SocialScreens() { return {}; }

}  // namespace hemline::game
