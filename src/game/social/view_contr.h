#pragma once
// The social host. The feed, profiles, the comments screen, the post-options pop-up and the
// new-post screen are not kept by the view manager: the host copies them from their templates as
// its own children when they open, and each copy destroys itself when it closes. The post composer
// and the saved-look list are fixed objects under the host, shown and hidden. The host also
// remembers the live feed and the screen that opened the new-post screen.

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/app/view/view_base.h"
#include "game/social/compose/set_image_view.h"
#include "game/social/social_data_view.h"
#include "game/studio/role/model_list_view.h"

namespace hemline::engine {
class TemplateLibrary;
}

namespace hemline::game {

class ViewContr : public engine::Component {
 public:
  // The host of this run; set when it is made.
  static inline engine::Handle<ViewContr> Instance;

  // Templates of the screens the host copies (root objects of their prototypes).
  engine::Handle<engine::GameObject> m_SocialDataView;   // the feed
  engine::Handle<engine::GameObject> m_UserDataView;     // a profile
  engine::Handle<engine::GameObject> m_ConmmentView;     // the comments of one post
  engine::Handle<engine::GameObject> m_SetUserDataView;  // the options of one post
  engine::Handle<engine::GameObject> m_SendNewDataView;  // the new-post screen

  // Fixed screens under the host.
  engine::Handle<SetImageView> m_SetImageView;  // the post composer
  engine::Handle<ModelListView> m_ModelListView;

  // The live feed: the copy made last of the feed template.
  engine::Handle<SocialDataView> m_Social;
  // The screen the new-post screen goes back to: the feed or the own profile.
  engine::Handle<ViewBase> m_OpenSendView;

  // Which screen asked for the store last; the saved looks record theirs when a slot purchase
  // finds too few diamonds.
  std::string m_OpenShopView;
  static constexpr const char* kSavedLookShop = "ModelListItem";

  engine::Handle<engine::GameObject> m_GuideSoci2;  // hint of the social tutorial's second step
  engine::Handle<engine::GameObject> m_WaitImage;   // wait marker, hidden by the loading screen

  // Reuse pool of model bodies and sticker images (parks are hidden objects under the host).
  engine::Handle<engine::GameObject> m_RoleBodyObj;
  engine::Handle<engine::GameObject> m_OrnObj;
  engine::Handle<engine::GameObject> m_ModelPool;
  engine::Handle<engine::GameObject> m_OrnPool;

  // The host's first children are set in its template; copies are appended after them, so the
  // bottom bar looks for the feed from this index on.
  static constexpr int kFixedChildren = 4;
  static constexpr const char* kFeedCloneName = "SocialDataView(Clone)";
  static constexpr int kUiLayer = 5;

  // Copies the screen template `obj` under the host, runs `action` with the copy (every opener
  // opens the screen there), then sets its layer and canvas. Returns the copy, or nullptr without
  // a template.
  engine::GameObject* CreateView(const engine::GameObject* obj,
                                 const std::function<void(engine::GameObject&)>& action = {});
  // Shows the live feed again; nothing when there is none.
  void OpenSociView();

  engine::GameObject& GetModel();
  engine::GameObject& GetOrn();
  void SetModel(engine::GameObject& obj);
  void SettOrn(engine::GameObject& obj);  // "Sett" as the callers spell it

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 public:
  BOOST_DESCRIBE_CLASS(ViewContr, (engine::Component),
                       (m_SocialDataView, m_UserDataView, m_ConmmentView, m_SetUserDataView,
                        m_SendNewDataView, m_SetImageView, m_ModelListView, m_Social,
                        m_OpenSendView, m_GuideSoci2, m_WaitImage, m_RoleBodyObj, m_OrnObj,
                        m_ModelPool, m_OrnPool),
                       (), ())
};

// Makes the social host under the main scene's root from its template and hands it the screen
// templates it copies. Nothing when the templates are not there.
ViewContr* BuildSocialHost(engine::GameObject& root, engine::TemplateLibrary* templates);

}  // namespace hemline::game
