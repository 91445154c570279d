#pragma once
// Creates, opens, closes and finds the game's screens by class, and keeps the back stack.
//
// Each registered template is copied once, on first use, under the layer object of its depth; the
// copy keeps its drawing order for the run. Only screens of depths NormalUI, PopUI, UserDataUI and
// TipsUI enter the back stack, and a screen stands on it at most once: opening one that stands
// lower moves it to the top. Every change of the top raises EventHub::OnViewActive.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/type_name.h"
#include "game/app/view/view_base.h"

namespace hemline::game {

// Whether a screen of the social host shows: the host keeps those apart from the stack, and draws
// them over the ordinary (NormalUI) screens.
bool SocialScreenShows();

// Nothing fills it; kept as the record pop-ups would be queued with.
struct PopViewData {};

class ViewManager {
 public:
  // Registers the templates and makes one layer object per depth under `hub`. Two templates of
  // one name are refused with std::invalid_argument.
  ViewManager(engine::GameObject& hub, const std::vector<ViewConfig>& templates);

  // The manager of this launch, made from Global::HUB on first use; none before there is a hub.
  static ViewManager* Instance();
  // Makes the manager of this launch (kept in Global::VM) from these templates.
  static ViewManager& Create(engine::GameObject& hub, const std::vector<ViewConfig>& templates);
  // Forgets the manager and every created screen, for a new launch.
  static void Begin();

  template <class T>
  T* OpenView(ViewDataPtr data = nullptr) {
    return static_cast<T*>(OpenView(engine::TypeName<T>(), std::move(data)));
  }
  template <class T>
  void PushView(ViewDataPtr data = nullptr) {
    PushView(engine::TypeName<T>(), std::move(data));
  }
  template <class T>
  void CloseView() {
    CloseView(engine::TypeName<T>());
  }
  template <class T>
  T* GetView() const {
    return dynamic_cast<T*>(FindView(engine::TypeName<T>()));
  }
  template <class T>
  bool IsViewOpened() const {
    ViewBase* view = FindView(engine::TypeName<T>());
    return view && view->GetStatu() == ViewStatu::开启;
  }

  // By name: the screen's plain class name. OpenView returns the screen only when this call
  // created it.
  ViewBase* OpenView(const std::string& name, ViewDataPtr data);
  void PushView(const std::string& name, ViewDataPtr data);
  void CloseView(const std::string& name);
  // What ViewBase::Close reports.
  void CloseView(ViewBase& view);

  bool IsRegister(const std::string& name) const { return _viewdic.contains(name); }
  bool isCreated(const std::string& name) const { return FindView(name) != nullptr; }
  ViewBase* FindView(const std::string& name) const;

  // The newest open pop-up, else the newest open NormalUI screen; none (logged) without either.
  ViewBase* GetCurShowView() const;
  // The top of the back stack, or none.
  ViewBase* CurrentView() const;
  // The back stack, bottom first; screens that were freed are left out.
  std::vector<ViewBase*> Stack() const;
  // The layer object of a depth.
  engine::GameObject* Layer(ViewDepth depth) const;
  // Closes every pop-up (depth PopUI) that stands on the stack, the newest first.
  void ClosePopUps();
  // A frame later, opens the home screen when nothing is left to show: no screen or pop-up on the
  // stack, no screen of the social host, and the menu open with the bars as the last one set them.
  // For pop-ups that close onto nothing: those of the stack, and the social screens' own.
  void ReturnHomeWhenNothingShows();

 private:
  ViewBase* CreateView(const std::string& name);
  void OnOpenView(ViewBase& view);
  void CloseEverythingBeneath(const ViewBase& view);
  void OnPushView(ViewBase& view, ViewDataPtr data);
  void OnCloseView(ViewBase& view);
  void OnRefreshState();
  void RemoveFromStack(const ViewBase& view);
  bool InStack(const ViewBase& view) const;

  std::map<std::string, ViewConfig, std::less<>> _viewdic;
  std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> _viewlayers;
  static inline std::map<std::string, engine::Handle<ViewBase>, std::less<>> _existviews;
  std::vector<PopViewData> _popviewcache;
  std::map<ViewDepth, int> _depthiters;
  std::map<ViewDepth, std::vector<engine::Handle<ViewBase>>> _dicDepthViews;
  std::vector<engine::Handle<ViewBase>> m_ViewStack;

  static inline std::unique_ptr<ViewManager> _instance;
};

}  // namespace hemline::game
