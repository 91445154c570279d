/*
 * Builds what the main scene holds under the hub, and the login panel that both scenes use.
 * Templates are loaded through one helper that turns a load error into a log line, so a broken
 * screen is left out and the rest still start. The hub's list receives prototypes with their
 * depths, while the login panel is instantiated at once and kept hidden.
 */
#include "game/app/start/screen_templates.h"

#include "engine/core/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/template/template_library.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/game_hub.h"
#include "game/app/global.h"
#include "game/app/start/loading_view.h"
#include "game/app/start/screen_folders.h"
#include "game/social/view_contr.h"

namespace hemline::game {

namespace {

// The loading screen and the panel that says a login failed are the start-up's own templates.
constexpr const char* kLoadingTemplate = "LoadingView";
constexpr const char* kLoginFailedTemplate = "LoginFailedPanel";

// Returns the new object, so calls can be nested to build a chain from the outermost parent
// inwards.
engine::GameObject& Child(const char* name, engine::GameObject& parent) {
  return engine::GameObject::CreateRect(name, &parent);
}

// The template's prototype, or nothing (logged with its file and line) when it does not load.
const engine::GameObject* LoadLogged(engine::TemplateLibrary& templates, const char* name,
                                     const char* owner) {
  // `owner` goes into the log line, so a broken template can be traced to its folder.
  try {
    return &templates.Load(name);
  } catch (const engine::TemplateError& error) {
    engine::log::Error("{} screens: {}", owner, error.what());
    return nullptr;
  }
}

void AddTemplateScreens(GameHub& hub, engine::TemplateLibrary& templates) {
  // The loading screen belongs to no folder, so its component is registered here, before its
  // template is loaded.
  engine::ComponentRegistry::Register<LoadingView>();
  if (const engine::GameObject* loading = LoadLogged(templates, kLoadingTemplate, "start-up"))
    hub._viewCache.push_back(ViewConfig{*loading, ViewDepth::NormalUI});
  for (const ScreenFolder& folder : ScreenFolders()) {
    for (const ScreenTemplate& screen : folder.templates()) {
      if (const engine::GameObject* made = LoadLogged(templates, screen.name, folder.name))
        hub._viewCache.push_back(ViewConfig{*made, screen.depth});
    }
  }
}

}  // namespace

void FitToScreen(engine::GameObject& root) {
  engine::RectTransform& screen = *root.rectTransform();
  // With both anchors on one point the size delta is the size itself, so the object measures
  // exactly Global::ScreenSize whatever its parent's size. Pivot and position at zero put its
  // corner on that point.
  screen.SetAnchors({0, 0}, {0, 0});
  screen.SetPivot({0, 0});
  screen.SetSizeDelta(Global::ScreenSize);
  screen.SetAnchoredPosition({0, 0});
}

void BuildHubContent(GameHub& hub, engine::TemplateLibrary* templates) {
  engine::GameObject& root = hub.gameObject();
  FitToScreen(root);
  // Emptied first, so filling the same hub again does not list its screens twice.
  hub._viewCache.clear();
  if (templates) AddTemplateScreens(hub, *templates);

  Child("Inactive", root).SetActive(false);
  BuildSocialHost(root, templates);
  // Makes ClickRayLayer under the root, Canvas inside it and rayCheckLayer innermost.
  Child("rayCheckLayer", Child("Canvas", Child("ClickRayLayer", root)));
  hub.m_WaitImage = Child("WaitImage", root);
  // The panel's button may outlive the hub component, so it holds a handle and tests it before
  // retrying.
  engine::Handle<GameHub> self(hub);
  hub.m_LoginFailed = BuildLoginFailedPanel(root, templates, [self] {
    if (self) self->RetryLogin();
  });
}

engine::Handle<engine::GameObject> BuildLoginFailedPanel(engine::GameObject& parent,
                                                         engine::TemplateLibrary* templates,
                                                         std::function<void()> retry) {
  // Loading first catches and logs a template error here, so Instantiate is reached only for a
  // template that loads.
  if (!templates || !LoadLogged(*templates, kLoginFailedTemplate, "start-up")) return {};
  engine::GameObject& panel = templates->Instantiate(kLoginFailedTemplate, &parent);
  panel.SetActive(false);
  // A template without this path, or without a Button on it, still gives a panel, but one that
  // cannot retry.
  if (engine::GameObject* button = panel.Find("panel/RetryBtn")) {
    if (auto* tap = button->GetComponent<engine::Button>()) tap->onClick.Add(std::move(retry));
  }
  return panel;
}

}  // namespace hemline::game
