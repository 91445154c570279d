#include "game/social/compose/compose_links.h"

#include "engine/core/log.h"
#include "game/app/global.h"
#include "game/app/net/player_server_data.h"
#include "game/app/view/view_manager.h"
#include "game/social/compose/send_new_data_view.h"
#include "game/social/compose/set_image_view.h"
#include "game/studio/role/model_list_view.h"
#include "game/studio/role/role_body.h"

#if __has_include("game/social/view_contr.h")
#include "game/social/user_data_view.h"
#include "game/social/view_contr.h"
#define HEMLINE_HAS_SOCIAL_HOST 1
#endif
#if __has_include("game/menu/menu_view.h")
#include "game/menu/every_task_logic.h"
#include "game/menu/menu_view.h"
#define HEMLINE_HAS_MENU 1
#endif
#if __has_include("game/dressup/dress_up_view.h")
#include "game/dressup/dress_up_view.h"
#define HEMLINE_HAS_DRESS_UP 1
#endif
#if __has_include("game/rewards/store_view.h")
#include "game/rewards/store_view.h"
#define HEMLINE_HAS_STORE 1
#endif

namespace hemline::game::compose_links {

namespace {

constexpr const char* kMenuView = "MenuView";
constexpr const char* kDressUpView = "DressUpView";
constexpr const char* kMapView = "MapView";
constexpr const char* kStoreView = "StoreView";

ViewManager* Manager() { return Global::VM; }

bool IsOpen(const char* name) {
  ViewManager* manager = Manager();
  ViewBase* view = manager ? manager->FindView(name) : nullptr;
  return view != nullptr && view->GetStatu() == ViewStatu::开启;
}

#ifdef HEMLINE_HAS_MENU
MenuView* Menu() {
  ViewManager* manager = Manager();
  return manager ? manager->GetView<MenuView>() : nullptr;
}
#endif

}  // namespace

// ---- The social host ----

SetImageView* Composer() {
#ifdef HEMLINE_HAS_SOCIAL_HOST
  if (ViewContr* host = ViewContr::Instance.Get())
    return dynamic_cast<SetImageView*>(host->m_SetImageView.Get());
#endif
  return nullptr;
}

ModelListView* SavedLooks() {
#ifdef HEMLINE_HAS_SOCIAL_HOST
  if (ViewContr* host = ViewContr::Instance.Get()) return host->m_ModelListView.Get();
#endif
  return nullptr;
}

engine::GameObject* Host() {
#ifdef HEMLINE_HAS_SOCIAL_HOST
  if (ViewContr* host = ViewContr::Instance.Get()) return &host->gameObject();
#endif
  return nullptr;
}

void OpenNewPostScreen(ViewDataPtr data) {
#ifdef HEMLINE_HAS_SOCIAL_HOST
  ViewContr* host = ViewContr::Instance.Get();
  if (host == nullptr || !host->m_SendNewDataView) {
    engine::log::Error("composer: no new-post screen to open");
    return;
  }
  host->CreateView(host->m_SendNewDataView.Get(), [data](engine::GameObject& copy) {
    if (auto* screen = copy.GetComponent<SendNewDataView>()) screen->Open(data);
  });
#else
  (void)data;
  engine::log::Error("composer: no social host");
#endif
}

ViewBase* PostStart() {
#ifdef HEMLINE_HAS_SOCIAL_HOST
  if (ViewContr* host = ViewContr::Instance.Get()) return host->m_OpenSendView.Get();
#endif
  return nullptr;
}

ViewBase* LiveFeed() {
#ifdef HEMLINE_HAS_SOCIAL_HOST
  if (ViewContr* host = ViewContr::Instance.Get()) return host->m_Social.Get();
#endif
  return nullptr;
}

void ShowLiveFeed() {
#ifdef HEMLINE_HAS_SOCIAL_HOST
  if (ViewContr* host = ViewContr::Instance.Get()) host->OpenSociView();
#endif
}

bool IsProfile(const ViewBase* view) {
  if (view == nullptr) return false;
  const std::string& name = view->gameObject().name();
  return name == "UserDataView" || name == "UserDataView(Clone)";
}

void ReloadOwnProfile(ViewBase& profile) {
#ifdef HEMLINE_HAS_SOCIAL_HOST
  if (auto* own = dynamic_cast<UserDataView*>(&profile))
    own->RefreshIconNameLevel(PlayerServerData::m_ResLogin.user_id);
#else
  (void)profile;
#endif
}

// ---- The menu ----

void OpenMenuFor(ViewBase* view) {
  ViewManager* manager = Manager();
  if (manager == nullptr) return;
#ifdef HEMLINE_HAS_MENU
  if (MenuView* menu = manager->OpenView<MenuView>())
    if (view != nullptr) menu->OnFreshMenuUI(view);
#else
  (void)view;
  if (manager->IsRegister(kMenuView)) manager->OpenView(kMenuView, nullptr);
#endif
}

void CloseMenu() {
  if (ViewManager* manager = Manager(); manager && manager->isCreated(kMenuView))
    manager->CloseView(kMenuView);
}

void ShowMenuObject(bool on) {
  if (ViewManager* manager = Manager())
    if (ViewBase* menu = manager->FindView(kMenuView)) menu->gameObject().SetActive(on);
}

void SetTopBack(std::function<void()> back) {
#ifdef HEMLINE_HAS_MENU
  if (MenuView* menu = Menu()) menu->SetTopStatu(CurrencyMode::Mode_2, std::move(back), false);
#else
  (void)back;
#endif
}

// ---- Dress-up, map, store, tasks ----

void OpenDressUpForPost(ViewBase* upView) {
  ViewManager* manager = Manager();
  if (manager == nullptr || !manager->IsRegister(kDressUpView)) {
    engine::log::Error("composer: no dress-up screen for a picture post");
    return;
  }
  auto data = std::make_shared<ViewData>();
  data->DressOpenType = ViewData::DressViewOpenType::SendNewData;
  data->m_UpView = upView;
  manager->OpenView(kDressUpView, data);
}

RoleBody* DressUpModel() {
#ifdef HEMLINE_HAS_DRESS_UP
  if (ViewManager* manager = Manager())
    if (auto* screen = manager->GetView<DressUpView>()) return screen->_roleBody.Get();
#endif
  return nullptr;
}

void JoinSavedLooks(ModelListView& looks) {
  if (!looks.m_DressUpModel)
    if (RoleBody* model = DressUpModel()) looks.m_DressUpModel = model;
  if (!looks.OnHandToComposer)
    looks.OnHandToComposer = [](const SendTweetParamImg& look) {
      if (SetImageView* composer = Composer()) composer->RefreshBodyItem(look);
    };
  // The store needs the menu over it for its back button.
  if (!looks.OnOpenStore)
    looks.OnOpenStore = [](int productid) {
      OpenMenuFor(nullptr);
      OpenStore(productid);
    };
}

bool CloseDressUp() {
  if (!IsOpen(kDressUpView)) return false;
  Manager()->CloseView(kDressUpView);
  return true;
}

void OpenMapBeneath() {
  ViewManager* manager = Manager();
  if (manager != nullptr && manager->IsRegister(kMapView) && !IsOpen(kMapView))
    manager->OpenView(kMapView, nullptr);
}

void OpenStore(int productid) {
  ViewManager* manager = Manager();
  if (manager == nullptr) return;
#ifdef HEMLINE_HAS_STORE
  auto data = std::make_shared<StoreViewData>();
  data->productid = static_cast<ItemID>(productid);
  manager->OpenView<StoreView>(data);
#else
  (void)productid;
  if (manager->IsRegister(kStoreView)) manager->OpenView(kStoreView, nullptr);
#endif
}

void AddPublishProgress() {
#ifdef HEMLINE_HAS_MENU
  EveryTaskLogic::AddTaskProgress(EveryTaskID::发布一个作品, 1);
#endif
}

}  // namespace hemline::game::compose_links
