/*
 * Finds the screens around the post flow and opens, closes or joins them. The social screens come
 * from ViewContr's instance, while the menu, dress-up screen, map and store go through the view
 * manager. Each function looks its target up when called and keeps no pointer, so a missing host
 * or manager gives nullptr or makes the call do nothing.
 */
#include "game/social/compose/compose_links.h"

#include "engine/core/log.h"
#include "game/app/global.h"
#include "game/app/net/player_server_data.h"
#include "game/app/view/view_manager.h"
#include "game/dressup/dress_up_view.h"
#include "game/menu/every_task_logic.h"
#include "game/menu/menu_view.h"
#include "game/rewards/store_view.h"
#include "game/social/compose/send_new_data_view.h"
#include "game/social/compose/set_image_view.h"
#include "game/social/user_data_view.h"
#include "game/social/view_contr.h"
#include "game/studio/role/model_list_view.h"
#include "game/studio/role/role_body.h"

namespace hemline::game::compose_links {

namespace {

// The view manager is asked for these screens by string, so the names must match the ones it knows
// them by.
constexpr const char* kMenuView = "MenuView";
constexpr const char* kDressUpView = "DressUpView";
constexpr const char* kMapView = "MapView";

ViewManager* Manager() { return Global::VM; }

bool IsOpen(const char* name) {
  ViewManager* manager = Manager();
  ViewBase* view = manager ? manager->FindView(name) : nullptr;
  // A screen that was made but is in another state than 开启 (open) counts as not open.
  return view != nullptr && view->GetStatu() == ViewStatu::开启;
}

MenuView* Menu() {
  ViewManager* manager = Manager();
  return manager ? manager->GetView<MenuView>() : nullptr;
}

}  // namespace

// ---- The social host ----

SetImageView* Composer() {
  if (ViewContr* host = ViewContr::Instance.Get()) return host->m_SetImageView.Get();
  return nullptr;
}

ModelListView* SavedLooks() {
  if (ViewContr* host = ViewContr::Instance.Get()) return host->m_ModelListView.Get();
  return nullptr;
}

engine::GameObject* Host() {
  if (ViewContr* host = ViewContr::Instance.Get()) return &host->gameObject();
  return nullptr;
}

void OpenNewPostScreen(ViewDataPtr data) {
  ViewContr* host = ViewContr::Instance.Get();
  if (host == nullptr || !host->m_SendNewDataView) {
    engine::log::Error("composer: no new-post screen to open");
    return;
  }
  // The data goes to the copy from inside the callback, since the template is only the source.
  // `data` is captured by value, which keeps it alive for as long as the callback.
  host->CreateView(host->m_SendNewDataView.Get(), [data](engine::GameObject& copy) {
    if (auto* screen = copy.GetComponent<SendNewDataView>()) screen->Open(data);
  });
}

ViewBase* PostStart() {
  if (ViewContr* host = ViewContr::Instance.Get()) return host->m_OpenSendView.Get();
  return nullptr;
}

ViewBase* LiveFeed() {
  if (ViewContr* host = ViewContr::Instance.Get()) return host->m_Social.Get();
  return nullptr;
}

void ShowLiveFeed() {
  if (ViewContr* host = ViewContr::Instance.Get()) host->OpenSociView();
}

bool IsProfile(const ViewBase* view) {
  if (view == nullptr) return false;
  const std::string& name = view->gameObject().name();
  // The test is on the object's name: the plain one, or the one with the suffix a clone carries.
  return name == "UserDataView" || name == "UserDataView(Clone)";
}

void ReloadOwnProfile(ViewBase& profile) {
  // The cast lets callers pass a view of another type, which is then left alone.
  if (auto* own = dynamic_cast<UserDataView*>(&profile))
    own->RefreshIconNameLevel(PlayerServerData::m_ResLogin.user_id);
}

// ---- The menu ----

void OpenMenuFor(ViewBase* view) {
  ViewManager* manager = Manager();
  if (manager == nullptr) return;
  // Opening hands back only a menu made just now; an existing one is looked up.
  manager->OpenView<MenuView>();
  // With a null `view` the menu is opened but not redrawn for a screen, as OpenStore's callers
  // need.
  if (MenuView* menu = Menu(); menu != nullptr && view != nullptr) menu->OnFreshMenuUI(view);
}

void CloseMenu() {
  if (ViewManager* manager = Manager(); manager && manager->isCreated(kMenuView))
    manager->CloseView(kMenuView);
}

void ShowMenuObject(bool on) {
  // Only the object is switched on or off; unlike CloseMenu, this does not go through the view
  // manager's closing.
  if (ViewManager* manager = Manager())
    if (ViewBase* menu = manager->FindView(kMenuView)) menu->gameObject().SetActive(on);
}

void SetTopBack(std::function<void()> back) {
  // Without a menu the bar is not touched and `back` is dropped.
  if (MenuView* menu = Menu()) menu->SetTopStatu(CurrencyMode::Mode_2, std::move(back), false);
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
  // The screen that asked travels in the data, so the dress-up screen knows where to return.
  data->m_UpView = upView;
  manager->OpenView(kDressUpView, data);
}

DressUpView* DressUpScreen() {
  ViewManager* manager = Manager();
  return manager ? manager->GetView<DressUpView>() : nullptr;
}

RoleBody* DressUpModel() {
  if (DressUpView* screen = DressUpScreen()) return screen->_roleBody.Get();
  return nullptr;
}

void JoinSavedLooks(ModelListView& looks) {
  // Each link is filled only while it is empty, so a second call keeps what is already there. The
  // model and the two dress-up hooks also need the dress-up screen to exist; if it does not yet,
  // they stay empty and a later call can fill them.
  if (!looks.m_DressUpModel)
    if (RoleBody* model = DressUpModel()) looks.m_DressUpModel = model;
  // Save and Change capture, and Use dresses, through the dress-up screen's own steps.
  if (!looks.OnCaptureDressUp && DressUpScreen())
    looks.OnCaptureDressUp = [] {
      // The screen is looked up again at the time of the call, as it may have gone since the hook
      // was set.
      if (DressUpView* screen = DressUpScreen()) screen->RefreshRoleBody();
    };
  if (!looks.OnUseOnDressUp && DressUpScreen())
    looks.OnUseOnDressUp = [] {
      if (DressUpView* screen = DressUpScreen()) screen->UseModelList();
    };
  if (!looks.OnHandToComposer)
    looks.OnHandToComposer = [](const SendTweetParamImg& look) {
      if (SetImageView* composer = Composer()) composer->RefreshBodyItem(look);
    };
  // The store needs the menu over it for its back button.
  if (!looks.OnOpenStore)
    looks.OnOpenStore = [](int productid) {
      if (ViewContr* host = ViewContr::Instance.Get())
        host->m_OpenShopView = ViewContr::kSavedLookShop;
      OpenMenuFor(nullptr);
      OpenStore(productid);
    };
}

bool CloseDressUp() {
  if (!IsOpen(kDressUpView)) return false;
  // IsOpen can be true only with a manager present, so the pointer needs no second check.
  Manager()->CloseView(kDressUpView);
  return true;
}

void OpenMapBeneath() {
  ViewManager* manager = Manager();
  // A map that is already open is left as it is.
  if (manager != nullptr && manager->IsRegister(kMapView) && !IsOpen(kMapView))
    manager->OpenView(kMapView, nullptr);
}

void OpenStore(int productid) {
  ViewManager* manager = Manager();
  if (manager == nullptr) return;
  auto data = std::make_shared<StoreViewData>();
  data->productid = static_cast<ItemID>(productid);
  manager->OpenView<StoreView>(data);
}

void AddPublishProgress() { EveryTaskLogic::AddTaskProgress(EveryTaskID::发布一个作品, 1); }

}  // namespace hemline::game::compose_links
