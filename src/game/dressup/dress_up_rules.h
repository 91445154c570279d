#pragma once
// The dress-up screen's rules as plain functions over a look and the tables: what the finish
// check decides, which currency and price a locked item asks, when the tuck toggle shows, which
// sound an item kind makes and whether the make-up changed. The screen calls them; tests read
// them by tables of cases.

#include <map>
#include <optional>
#include <vector>

#include "game/app/audio/audio.h"
#include "game/data/catalogue_tables.h"
#include "game/data/enums.h"
#include "game/data/role_body_data.h"

namespace hemline::game {

// What the Finish button leads to.
enum class FinishVerdict {
  Contest,          // straight to the contest
  TutorialContest,  // the first finish: to the contest without any check, tutorial step 1 next
  MakeUpPrompt,     // tutorial step 1: the prompt that sends the player to make-up
  Incomplete,       // shoes or the theme's clothes are missing
  Choice,           // all worn: the player picks the contest or make-up first
};

struct FinishInput {
  int dressUpStep = 0;
  const RoleBodyData* look = nullptr;
  std::vector<GoodsType> themeTypes;          // the theme's IncludeType
  std::vector<const TypeData*> clothesTypes;  // open DressUp rows, table order
  std::vector<const TypeData*> makeUpTypes;   // open MakeUp rows, table order
};

// The item worn in a category; 0 for none or no entry.
int WornIn(const RoleBodyData& look, GoodsType type);
// Steps past the tutorial: shoes, then each theme clothes type with exclusions (it or one of the
// types it excludes must be worn), then a theme make-up type changed from its default.
FinishVerdict CheckFinish(const FinishInput& in);

// Diamonds for a Diamond item, cash for everything else.
ItemID CurrencyOf(const DressData& dress);

// The tuck toggle shows when the worn top tucks and pants or a skirt are worn.
bool TuckToggleShown(const DressData* top, int pantsOrSkirt);

// The sound of putting on an item of this category from the picker cells; `lashSound` is what
// Eyelash makes (the two cells differ there). None for categories without one.
std::optional<Audio> KindSound(GoodsType type, Audio lashSound);
// The sound of a make-up shop-list tile switched on; none for clothes.
std::optional<Audio> MakeUpTileSound(GoodsType type);

// The make-up categories, Blusher to Lipstick.
bool IsMakeUpType(GoodsType type);
std::map<GoodsType, int> RecordMakeUpOf(const RoleBodyData& look);
// Entries of `record` whose item differs from what `look` wears now (value: the recorded item).
std::map<GoodsType, int> MakeUpChanges(const std::map<GoodsType, int>& record,
                                       const RoleBodyData& look);

// Whether two looks wear the same items and mask switches, entry by entry in order.
bool SameLook(const RoleBodyData& a, const RoleBodyData& b);

// Categories a trail never flies to.
bool TrailSkips(GoodsType type);

// The tutorial step a shop-list tile (`colour` false) or colour tile (true) reports for its
// category; none for the others.
std::optional<int> GuideStepOf(GoodsType type, bool colour);

}  // namespace hemline::game
