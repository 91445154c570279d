/*
 * Resolves text ids, passes sounds and tutorial steps on to global services, and requests pictures
 * before they are shown. The audio view and the sprite library are looked up at each call, and
 * without them the request is silently dropped. The prefetch functions narrow down from a whole
 * opening look to single items, with PreloadPieces doing the requests for each dress.
 */
#include "game/dressup/dress_up_kit.h"

#include "engine/render/sprite.h"
#include "engine/ui/ui_services.h"
#include "game/app/audio/audio_view.h"
#include "game/app/event_hub.h"
#include "game/app/game_hub.h"
#include "game/app/global.h"
#include "game/app/pictures/texture_tool.h"
#include "game/data/config_tables.h"
#include "game/data/custom_theme_data.h"
#include "game/data/game_data_tool.h"

namespace hemline::game::dressup {

namespace {
constexpr int kHomeLevel = 1;
constexpr int kHomeTheme = 1;
}  // namespace

std::string Text(std::string_view id) {
  const auto* table = Global::GetData<LanguageConfig>();
  return table ? table->Get_Text(id) : std::string("NA");
}

// Only the first "{0}" is replaced, and a text without one comes back unchanged. The 3 is the
// length of that marker.
std::string TextWith(std::string_view id, const std::string& value) {
  std::string text = Text(id);
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

bool Pressed(const std::string& pressed, std::string_view id) { return pressed == Text(id); }

void PlaySound(Audio sound) {
  if (AudioView* audio = Global::A.Get()) audio->PlaySound(sound);
}

void AddGuide(const char* guide, int step, engine::GameObject* target) {
  // A step without a target of its own (its overlay points at nothing) gets the hub's object.
  if (!target && Global::HUB) target = &Global::HUB->gameObject();
  if (target) Global::AddGuideInfo(guide, step, target->transform());
}

void RaiseGuide(const char* guide, int step) {
  if (EventHub::FreshGuide.count() > 0) EventHub::FreshGuide.Raise(guide, step);
}

// Global::CTD keeps ownership. Fetch the pointer again after BuildHomeContext, which assigns a new
// context.
const CustomThemeData* Context() { return Global::CTD.get(); }

void BuildHomeContext() { Global::CTD = CustomThemeData::Build(kHomeLevel, kHomeTheme); }

void PreloadPieces(int dressid) {
  const DressData* dress = GameDataTool::GetDressData(dressid);
  if (!dress) return;
  for (int piece : dress->ContainPieceID) {
    if (piece <= 0) continue;
    const PieceData* row = GameDataTool::GetPieceData(piece);
    if (!row) continue;
    // Sprites are requested by bare name: "a/b/c" becomes "c", and a name without a slash is used
    // whole.
    const auto slash = row->ImgName.find_last_of('/');
    const std::string name =
        slash == std::string::npos ? row->ImgName : row->ImgName.substr(slash + 1);
    TextureTool::getInstance().LoadSprite(nullptr, name, dress->IsLocalRes, {});
  }
  // The shape it cuts into other layers (a tuck, boots, a hat) is shown with it.
  if (!dress->ImgMask.empty())
    TextureTool::getInstance().LoadSprite(nullptr, dress->ImgMask, true, {});
}

void PrefetchOpening() { PrefetchOpening(Context()); }

void PrefetchOpening(const CustomThemeData* ctx) {
  // Ids without a dress row are ignored by PreloadPieces, so the look needs no filtering here. The
  // level and the theme task are tested separately, as either may be null.
  const RoleBodyData look = GameDataTool::GetDefaultRoleBodyData();
  for (const auto& [type, dressid] : look.dicBodyID()) PreloadPieces(dressid);
  if (ctx && ctx->levelData) PreloadPieces(ctx->levelData->bodyDressid);
  if (ctx && ctx->themeTaskData) PreloadPieces(ctx->themeTaskData->BgDressid);
}

void PrefetchIcon(const std::string& address) {
  render::SpriteLibrary* sprites = engine::UiServices::Get().sprites;
  if (!sprites || address.empty()) return;
  // An address the library does not know is skipped without a warning.
  if (const std::optional<render::Sprite> sprite = sprites->Find(address))
    sprites->Prefetch(*sprite);
}

}  // namespace hemline::game::dressup
