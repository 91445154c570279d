#include "game/app/start/screen_templates.h"

#include "engine/scene/rect_transform.h"
#include "game/app/game_hub.h"
#include "game/app/start/loading_view.h"

namespace hemline::game {

namespace {

engine::GameObject& Child(const char* name, engine::GameObject& parent) {
  return engine::GameObject::CreateRect(name, &parent);
}

// The loading screen: a bar with its fill and text, and the start button.
engine::GameObject& LoadingTemplate(engine::GameObject& holder) {
  engine::GameObject& screen = Child("LoadingView", holder);
  LoadingView& view = screen.AddComponent<LoadingView>();
  engine::GameObject& bar = Child("ProgressBar", screen);
  view.progressfill = Child("Fill", bar);
  view.loadingdescript = Child("Text", bar);
  view.m_StartBtn = Child("StartBtn", screen);
  return screen;
}

}  // namespace

void BuildHubContent(GameHub& hub) {
  engine::GameObject& root = hub.gameObject();
  engine::GameObject& templates = Child("Templates", root);
  templates.SetActive(false);
  hub._viewCache = {ViewConfig{LoadingTemplate(templates), ViewDepth::NormalUI}};

  Child("Inactive", root).SetActive(false);
  Child("rayCheckLayer", Child("Canvas", Child("ClickRayLayer", root)));
  hub.m_WaitImage = Child("WaitImage", root);
  engine::GameObject& failed = Child("LoginFailed", root);
  Child("RetryBtn", failed);
  failed.SetActive(false);
  hub.m_LoginFailed = failed;
}

}  // namespace hemline::game
