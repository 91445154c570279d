#include "game/app/view/view_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/rect_transform.h"
#include "engine/time/timer_scheduler.h"
#include "engine/ui/canvas.h"
#include "game/app/event_hub.h"
#include "game/app/game_hub.h"
#include "game/app/global.h"
#include "game/menu/bottom_switch.h"
#include "game/menu/screen_links.h"

namespace hemline::game {

namespace {

// The scene layer every screen copy is put on.
constexpr int kViewSceneLayer = 5;
constexpr int kOrdersPerDepth = 100;

bool EntersStack(ViewDepth depth) {
  return depth == ViewDepth::NormalUI || depth == ViewDepth::PopUI ||
         depth == ViewDepth::UserDataUI || depth == ViewDepth::TipsUI;
}

constexpr const char* kMenuView = "MenuView";
constexpr const char* kHomeView = "HomeView";

}  // namespace

bool SocialScreenShows() {
  engine::GameObject* host = screen_links::SocialHost();
  if (!host || !host->activeInHierarchy()) return false;
  for (std::size_t i = 0; i < host->childCount(); ++i) {
    engine::GameObject& child = host->GetChild(i);
    if (child.activeInHierarchy() && !child.isDestroying() && child.GetComponent<ViewBase>())
      return true;
  }
  return false;
}

const char* DepthName(ViewDepth depth) {
  switch (depth) {
    case ViewDepth::None:
      return "None";
    case ViewDepth::NormalUI:
      return "NormalUI";
    case ViewDepth::PopUI:
      return "PopUI";
    case ViewDepth::MenuUI:
      return "MenuUI";
    case ViewDepth::UserDataUI:
      return "UserDataUI";
    case ViewDepth::SetUserData:
      return "SetUserData";
    case ViewDepth::TipsUI:
      return "TipsUI";
    case ViewDepth::PreventUI:
      return "PreventUI";
    case ViewDepth::GuideUI:
      return "GuideUI";
    case ViewDepth::FuncUI:
      return "FuncUI";
  }
  return "None";
}

ViewManager::ViewManager(engine::GameObject& hub, const std::vector<ViewConfig>& templates) {
  for (const ViewConfig& config : templates) {
    engine::GameObject* view = config._view.Get();
    if (!view) continue;
    if (!_viewdic.emplace(view->name(), config).second) {
      throw std::invalid_argument("two view templates are named " + view->name());
    }
  }
  for (ViewDepth depth : kViewDepths) {
    engine::GameObject& layer = engine::GameObject::CreateRect(DepthName(depth), &hub);
    // Each layer covers the whole screen, so screens anchor to the screen's edges.
    layer.rectTransform()->SetAnchors({0, 0}, {1, 1});
    layer.rectTransform()->SetSizeDelta({0, 0});
    _viewlayers[DepthName(depth)] = layer;
    _depthiters[depth] = 0;
  }
}

ViewManager* ViewManager::Instance() {
  if (!_instance) {
    GameHub* hub = Global::HUB.Get();
    if (!hub) return nullptr;
    Create(hub->gameObject(), hub->_viewCache);
  }
  return _instance.get();
}

ViewManager& ViewManager::Create(engine::GameObject& hub,
                                 const std::vector<ViewConfig>& templates) {
  _instance = std::make_unique<ViewManager>(hub, templates);
  Global::VM = _instance.get();
  return *_instance;
}

void ViewManager::Begin() {
  _instance.reset();
  _existviews.clear();
  Global::VM = nullptr;
}

ViewBase* ViewManager::FindView(const std::string& name) const {
  auto found = _existviews.find(name);
  return found == _existviews.end() ? nullptr : found->second.Get();
}

ViewBase* ViewManager::CurrentView() const {
  for (auto it = m_ViewStack.rbegin(); it != m_ViewStack.rend(); ++it)
    if (ViewBase* view = it->Get()) return view;
  return nullptr;
}

std::vector<ViewBase*> ViewManager::Stack() const {
  std::vector<ViewBase*> views;
  for (const auto& handle : m_ViewStack)
    if (ViewBase* view = handle.Get()) views.push_back(view);
  return views;
}

engine::GameObject* ViewManager::Layer(ViewDepth depth) const {
  auto found = _viewlayers.find(DepthName(depth));
  return found == _viewlayers.end() ? nullptr : found->second.Get();
}

ViewBase* ViewManager::OpenView(const std::string& name, ViewDataPtr data) {
  if (!IsRegister(name)) {
    engine::log::Error("{}界面没有注册", name);
    return nullptr;
  }
  ViewBase* top = CurrentView();
  if (top && top->ViewName() == name) {
    engine::log::Warn("{}已打开", name);
    return nullptr;
  }
  ViewBase* view = FindView(name);
  ViewBase* created = nullptr;
  if (!view) {
    view = created = CreateView(name);
    if (!view) return nullptr;
    view->Init(data);
  }
  view->Open(data);
  OnOpenView(*view);
  return created;
}

void ViewManager::PushView(const std::string& name, ViewDataPtr data) {
  if (!IsRegister(name)) {
    engine::log::Error("{}界面没有注册", name);
    return;
  }
  ViewBase* top = CurrentView();
  if (top && top->ViewName() == name) {
    engine::log::Warn("{}已打开", name);
    return;
  }
  ViewBase* view = FindView(name);
  if (!view) {
    view = CreateView(name);
    if (!view) return;
    view->Init(data);
  }
  OnPushView(*view, std::move(data));
}

void ViewManager::CloseView(const std::string& name) {
  BottomSwitch::m_OpenViewName.clear();
  ViewBase* view = FindView(name);
  if (!view) {
    engine::log::Info("{}界面没有创建", name);
    return;
  }
  if (view->GetStatu() == ViewStatu::关闭) {
    engine::log::Info("{}界面已关闭", name);
    return;
  }
  view->Close();
}

void ViewManager::CloseView(ViewBase& view) {
  BottomSwitch::m_OpenViewName.clear();
  const std::string name = view.ViewName();
  if (FindView(name) != &view) {
    engine::log::Info("{}界面没有创建", name);
    return;
  }
  OnCloseView(view);
}

ViewBase* ViewManager::GetCurShowView() const {
  for (ViewDepth depth : {ViewDepth::PopUI, ViewDepth::NormalUI}) {
    auto list = _dicDepthViews.find(depth);
    if (list == _dicDepthViews.end()) continue;
    for (auto it = list->second.rbegin(); it != list->second.rend(); ++it) {
      ViewBase* view = it->Get();
      if (view && view->GetStatu() == ViewStatu::开启) return view;
    }
  }
  engine::log::Error("当前无展示界面");
  return nullptr;
}

ViewBase* ViewManager::CreateView(const std::string& name) {
  const ViewConfig& config = _viewdic.at(name);
  engine::GameObject* layer = Layer(config._depth);
  engine::GameObject* original = config._view.Get();
  if (!layer || !original) {
    engine::log::Error("{}界面没有注册", name);
    return nullptr;
  }
  engine::GameObject& copy = engine::Instantiate(*original, layer);
  copy.SetName(name);
  copy.SetLayer(kViewSceneLayer);
  ViewBase* view = copy.GetComponent<ViewBase>();
  if (!view) {
    engine::log::Error("{}对象没有挂载脚本", name);
    engine::Destroy(copy);
    return nullptr;
  }
  int& made = _depthiters[config._depth];
  view->SetSortingOrder(static_cast<int>(config._depth) * kOrdersPerDepth + made);
  ++made;
  if (auto* canvas = copy.GetComponent<engine::Canvas>()) {
    canvas->SetRenderMode(engine::CanvasRenderMode::kScreenSpace);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(view->sortingOrder());
  }
  view->SetDepth(config._depth);
  _dicDepthViews[config._depth].push_back(view);
  _existviews[name] = view;
  return view;
}

void ViewManager::OnOpenView(ViewBase& view) {
  const ViewDepth depth = view.GetDepth();
  if (ViewBase* top = CurrentView(); top && top != &view) {
    const ViewDepth top_depth = top->GetDepth();
    bool close_top = false;
    if (depth == ViewDepth::NormalUI) {
      close_top = true;
    } else if (depth == ViewDepth::PopUI || depth == ViewDepth::UserDataUI ||
               depth == ViewDepth::TipsUI) {
      close_top = top_depth != ViewDepth::NormalUI && top_depth != ViewDepth::UserDataUI;
    }
    if (close_top) top->Close();
    if (depth == ViewDepth::NormalUI) CloseEverythingBeneath(view);
  }
  if (!EntersStack(depth)) return;
  // A screen stands on the stack once: one that stood lower moves to the top.
  RemoveFromStack(view);
  m_ViewStack.push_back(view);
  OnRefreshState();
}

// A new screen leaves every screen and pop-up that stood before it. One left open beneath it (a
// screen under a pop-up, or a pop-up under a tip) would stay drawn, in front of the new screen
// when it was made later, and hold the player there.
void ViewManager::CloseEverythingBeneath(const ViewBase& view) {
  // Each round takes one entry off the stack, even from a close that does not report itself; a
  // close that opens another pop-up is met by the bound.
  for (std::size_t rounds = 2 * m_ViewStack.size() + 1; rounds > 0; --rounds) {
    ViewBase* beneath = nullptr;
    for (auto it = m_ViewStack.rbegin(); it != m_ViewStack.rend() && !beneath; ++it)
      if (ViewBase* entry = it->Get(); entry && entry != &view) beneath = entry;
    if (!beneath) return;
    beneath->Close();
    RemoveFromStack(*beneath);
  }
}

void ViewManager::ClosePopUps() {
  // A close may reopen the pop-up beneath it or open another one: each round closes the newest
  // left, within a bound.
  for (std::size_t rounds = 2 * m_ViewStack.size() + 1; rounds > 0; --rounds) {
    ViewBase* newest = nullptr;
    for (auto it = m_ViewStack.rbegin(); it != m_ViewStack.rend() && !newest; ++it)
      if (ViewBase* entry = it->Get(); entry && entry->GetDepth() == ViewDepth::PopUI)
        newest = entry;
    if (!newest) return;
    newest->Close();
    RemoveFromStack(*newest);
  }
}

void ViewManager::OnPushView(ViewBase& view, ViewDataPtr data) {
  const ViewDepth depth = view.GetDepth();
  if (depth == ViewDepth::PopUI || depth == ViewDepth::TipsUI) {
    RemoveFromStack(view);
    m_ViewStack.push_back(view);
    view.SetStatu(ViewStatu::开启);
    view.Open(std::move(data));
    OnRefreshState();
    return;
  }
  view.Open(std::move(data));
  OnOpenView(view);
}

void ViewManager::OnCloseView(ViewBase& view) {
  if (!InStack(view)) {
    engine::log::Info("{}界面已关闭", view.ViewName());
    return;
  }
  RemoveFromStack(view);
  OnRefreshState();
  ViewBase* top = CurrentView();
  if (!top) {
    if (view.GetDepth() != ViewDepth::NormalUI) ReturnHomeWhenNothingShows();
    return;
  }
  top->SetStatu(ViewStatu::开启);
  switch (top->GetDepth()) {
    case ViewDepth::NormalUI:
      top->FreshView();
      break;
    case ViewDepth::PopUI:
    case ViewDepth::TipsUI:
      top->Open(nullptr);
      break;
    default:
      break;
  }
}

// A pop-up opened over no screen at all (the store from the feed's shop tab, which hides the
// feed, or the options of a post left open under the store) leaves nothing behind it when it
// closes, with the bars as it set them: an empty screen with nothing to tap. Then the player goes
// back to the map. It is checked a frame later, since a close is often followed at once by the
// opening of what comes next.
void ViewManager::ReturnHomeWhenNothingShows() {
  GameHub* hub = Global::HUB.Get();
  if (!hub) return;
  engine::Timers::After(
      hub->id(), 0,
      [] {
        ViewManager* views = _instance.get();
        if (!views || views->CurrentView() || SocialScreenShows()) return;
        const ViewBase* menu = views->FindView(kMenuView);
        if (!menu || menu->GetStatu() != ViewStatu::开启) return;
        engine::log::Info("no screen is left to show: back to the map");
        views->OpenView(kHomeView, nullptr);
      },
      engine::TimerClock::kUnscaled);
}

void ViewManager::OnRefreshState() {
  ViewBase* top = CurrentView();
  if (!top) {
    engine::log::Info("当前无展示NormalUI或弹窗");
    return;
  }
  EventHub::OnViewActive.Raise(top);
  engine::log::Info("当前显示的UI名字:{}", top->ViewName());
}

void ViewManager::RemoveFromStack(const ViewBase& view) {
  std::erase_if(m_ViewStack, [&](const engine::Handle<ViewBase>& entry) {
    return !entry || entry.Get() == &view;
  });
}

bool ViewManager::InStack(const ViewBase& view) const {
  return std::any_of(m_ViewStack.begin(), m_ViewStack.end(),
                     [&](const engine::Handle<ViewBase>& entry) { return entry.Get() == &view; });
}

}  // namespace hemline::game
