#include "game/app/start/screen_templates.h"

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/template/template_library.h"
#include "engine/ui/canvas.h"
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

// The loading screen's look: the studio behind, the bar low on the screen, the button above it.
constexpr const char* kLoadingBackground = "bg_studio";
constexpr const char* kBarTrack = "ui_bar_track";
constexpr const char* kBarFill = "ui_bar_fill_rose";
constexpr const char* kStartButton = "ui_btn_mint";
constexpr const char* kStartLabel = "START";
constexpr glm::vec2 kBarSize{760, 56};
constexpr glm::vec2 kBarPosition{0, 260};
constexpr glm::vec2 kStartSize{480, 150};
constexpr glm::vec2 kStartPosition{0, 300};
constexpr float kProgressFontSize = 40;
// Above every screen layer: nothing else can be used until the server answers.
constexpr int kLoginFailedOrder = 4500;
constexpr engine::Color kShade{0.1f, 0.08f, 0.14f, 0.82f};
constexpr const char* kLoginFailedText = "The game server does not answer. Trying again...";
constexpr const char* kRetryButton = "ui_btn_rose";
constexpr const char* kRetryLabel = "RETRY";
constexpr glm::vec2 kMessageSize{900, 300};
constexpr glm::vec2 kMessagePosition{0, 1000};
constexpr glm::vec2 kRetryPosition{0, 700};
constexpr float kStartFontSize = 64;

engine::GameObject& Child(const char* name, engine::GameObject& parent) {
  return engine::GameObject::CreateRect(name, &parent);
}

void Stretch(engine::GameObject& object) {
  engine::RectTransform& rect = *object.rectTransform();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
}

void PlaceBottom(engine::GameObject& object, glm::vec2 size, glm::vec2 position) {
  engine::RectTransform& rect = *object.rectTransform();
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

engine::Image& AddImage(engine::GameObject& object, const char* sprite) {
  engine::Image& image = object.AddComponent<engine::Image>();
  image.SetSprite(sprite);
  return image;
}

engine::Text& AddLabel(engine::GameObject& object, float size) {
  engine::Text& text = object.AddComponent<engine::Text>();
  text.SetFontSize(size);
  text.SetAlignment(text::HorizontalAlign::kCenter, text::VerticalAlign::kMiddle);
  text.SetRaycastTarget(false);
  return text;
}

// The loading screen: a bar with its fill and text, and the start button.
engine::GameObject& LoadingTemplate(engine::GameObject& holder) {
  engine::GameObject& screen = Child("LoadingView", holder);
  Stretch(screen);
  screen.AddComponent<engine::Canvas>();
  engine::GameObject& background = Child("BG", screen);
  Stretch(background);
  AddImage(background, kLoadingBackground);
  LoadingView& view = screen.AddComponent<LoadingView>();

  engine::GameObject& bar = Child("ProgressBar", screen);
  PlaceBottom(bar, kBarSize, kBarPosition);
  AddImage(bar, kBarTrack).SetType(engine::ImageType::kSliced);
  engine::GameObject& fill = Child("Fill", bar);
  Stretch(fill);
  engine::Image& fill_image = AddImage(fill, kBarFill);
  fill_image.SetType(engine::ImageType::kFilled);
  view.progressfill = fill_image;
  engine::GameObject& text = Child("Text", bar);
  Stretch(text);
  text.rectTransform()->SetAnchoredPosition({0, kBarSize.y});
  view.loadingdescript = AddLabel(text, kProgressFontSize);

  engine::GameObject& start = Child("StartBtn", screen);
  PlaceBottom(start, kStartSize, kStartPosition);
  AddImage(start, kStartButton).SetType(engine::ImageType::kSliced);
  view.m_StartBtn = start.AddComponent<engine::Button>();
  engine::GameObject& label = Child("Text", start);
  Stretch(label);
  AddLabel(label, kStartFontSize).SetText(kStartLabel);
  return screen;
}

void AddTemplateScreens(GameHub& hub, engine::TemplateLibrary& templates) {
  for (const ScreenFolder& folder : ScreenFolders()) {
    for (const ScreenTemplate& screen : folder.templates()) {
      try {
        hub._viewCache.push_back(ViewConfig{templates.Load(screen.name), screen.depth});
      } catch (const engine::TemplateError& error) {
        engine::log::Error("{} screens: {}", folder.name, error.what());
      }
    }
  }
}

}  // namespace

void FitToScreen(engine::GameObject& root) {
  engine::RectTransform& screen = *root.rectTransform();
  screen.SetAnchors({0, 0}, {0, 0});
  screen.SetPivot({0, 0});
  screen.SetSizeDelta(Global::ScreenSize);
  screen.SetAnchoredPosition({0, 0});
}

void BuildHubContent(GameHub& hub, engine::TemplateLibrary* templates) {
  engine::GameObject& root = hub.gameObject();
  FitToScreen(root);
  engine::GameObject& holder = Child("Templates", root);
  Stretch(holder);
  holder.SetActive(false);
  hub._viewCache = {ViewConfig{LoadingTemplate(holder), ViewDepth::NormalUI}};
  if (templates) AddTemplateScreens(hub, *templates);

  Child("Inactive", root).SetActive(false);
  BuildSocialHost(root, templates);
  Child("rayCheckLayer", Child("Canvas", Child("ClickRayLayer", root)));
  hub.m_WaitImage = Child("WaitImage", root);
  engine::Handle<GameHub> self(hub);
  hub.m_LoginFailed = BuildLoginFailedPanel(root, [self] {
    if (self) self->RetryLogin();
  });
}

engine::GameObject& BuildLoginFailedPanel(engine::GameObject& parent, std::function<void()> retry) {
  engine::GameObject& panel = Child("LoginFailed", parent);
  Stretch(panel);
  engine::Canvas& canvas = panel.AddComponent<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kLoginFailedOrder);
  engine::Image& shade = panel.AddComponent<engine::Image>();
  shade.SetColor(kShade);

  engine::GameObject& message = Child("Text", panel);
  PlaceBottom(message, kMessageSize, kMessagePosition);
  AddLabel(message, kProgressFontSize).SetText(kLoginFailedText);

  engine::GameObject& button = Child("RetryBtn", panel);
  PlaceBottom(button, kStartSize, kRetryPosition);
  AddImage(button, kRetryButton).SetType(engine::ImageType::kSliced);
  button.AddComponent<engine::Button>().onClick.Add(std::move(retry));
  engine::GameObject& label = Child("Text", button);
  Stretch(label);
  AddLabel(label, kStartFontSize).SetText(kRetryLabel);
  panel.SetActive(false);
  return panel;
}

}  // namespace hemline::game
