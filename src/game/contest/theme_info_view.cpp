#include "game/contest/theme_info_view.h"

#include <utility>

#include "game/app/global.h"
#include "game/app/widgets/button_extension.h"
#include "game/contest/contest_links.h"
#include "game/data/custom_theme_data.h"

namespace hemline::game {

void ThemeInfoView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  if (BoardBox) contest::AddGuideTarget("DressUpView", 1, &BoardBox->transform());
  // Every brief's picture ships under the name its row gives.
  if (bgSpriteAtlas.sprites.empty())
    if (const auto* briefs = Global::GetData<ThemeTaskConfig>())
      for (const ThemeTaskData& brief : briefs->data_cache)
        bgSpriteAtlas.sprites.push_back(brief.ImgPath);
}

void ThemeInfoView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  // Each opening re-arms the tutorial's first step on the board. Left done from an earlier visit,
  // or from the brief the theme button has just brought back, it would let the tutorial go past
  // this pop-up, which stands over every later step's target.
  if (BoardBox) contest::AddGuideTarget("DressUpView", 1, &BoardBox->transform());
  _data = std::dynamic_pointer_cast<ThemeInfoViewData>(data);
  SetData();
  ShowViewOpenByScaleAnim();
}

void ThemeInfoView::SetData() {
  const ThemeTaskData* brief = Global::CTD ? Global::CTD->themeTaskData : nullptr;
  if (!brief) return;
  if (ImgBG)
    if (auto picture = bgSpriteAtlas.Find(brief->ImgPath)) ImgBG->SetSprite(*picture);
  if (TextTitle) TextTitle->SetTextId(brief->TitleTextID);
  if (TextContent) TextContent->SetTextId(brief->IntroTextID);
}

void ThemeInfoView::RegisterButtons() {
  if (btnClose) ButtonExtension::AddListener(*btnClose, [this] { OnClickClose(); });
}

void ThemeInfoView::OnClickClose() { Close(); }

// However the brief goes (its button, or a screen opened over it that closes what lies beneath),
// its close action runs, once: the tutorial waits for it to know the brief was read.
void ThemeInfoView::Close() {
  if (_data && _data->CloseCallback) std::exchange(_data->CloseCallback, nullptr)();
  ViewBase::Close();
}

}  // namespace hemline::game
