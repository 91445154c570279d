/*
 * Answers the dress-up screen's questions from the arguments alone, without reading globals or
 * touching the UI. WornIn is the base of the look checks: it folds "no entry" into 0, and the
 * others build on that. The make-up helpers share one enum range, and they work as a pair:
 * RecordMakeUpOf takes a snapshot that MakeUpChanges later compares with a look.
 */
#include "game/dressup/dress_up_rules.h"

#include <algorithm>

namespace hemline::game {

namespace {

bool Contains(const std::vector<GoodsType>& list, GoodsType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

int WornIn(const RoleBodyData& look, GoodsType type) {
  const int* id = look.dicBodyID().Find(type);
  return id ? *id : 0;
}

// The order matters: tutorial steps are answered before the look is touched, so a null look is
// acceptable for steps 0 and 1. Missing clothes are then reported before make-up is considered.
FinishVerdict CheckFinish(const FinishInput& in) {
  if (in.dressUpStep <= 0) return FinishVerdict::TutorialContest;
  if (in.dressUpStep == 1) return FinishVerdict::MakeUpPrompt;
  if (!in.look) return FinishVerdict::Incomplete;
  const RoleBodyData& look = *in.look;
  // Shoes are required whatever the theme asks for.
  if (WornIn(look, GoodsType::Shoes) <= 0) return FinishVerdict::Incomplete;
  for (const TypeData* row : in.clothesTypes) {
    if (!row || row->ListExclusion.empty() || !Contains(in.themeTypes, row->ID)) continue;
    bool covered = WornIn(look, row->ID) > 0;
    // A type is covered by itself or by anything that excludes it. If the row for Top lists Dress,
    // then Top 0 with Dress 120 passes, while both at 0 is incomplete. Rows with an empty
    // exclusion list are not enforced.
    for (GoodsType other : row->ListExclusion) covered = covered || WornIn(look, other) > 0;
    if (!covered) return FinishVerdict::Incomplete;
  }
  for (const TypeData* row : in.makeUpTypes) {
    if (!row || !Contains(in.themeTypes, row->ID)) continue;
    const int worn = WornIn(look, row->ID);
    // Default make-up does not count as a choice: with DefID 12, wearing 12 goes on searching,
    // while 15 settles on Contest. One such type is enough.
    if (worn > 0 && worn != row->DefID) return FinishVerdict::Contest;
  }
  return FinishVerdict::Choice;
}

// Every unlock type other than Diamond yields Cash, so callers must decide beforehand whether the
// item is sold at all.
ItemID CurrencyOf(const DressData& dress) {
  return dress.SellType == UnlockType::Diamond ? ItemID::Diamond : ItemID::Cash;
}

bool TuckToggleShown(const DressData* top, int pantsOrSkirt) {
  return top && top->IsTrck && pantsOrSkirt > 0;
}

// Eyelashes are the one kind whose sound the caller picks. Types not listed return no value, which
// means stay silent.
std::optional<Audio> KindSound(GoodsType type, Audio lashSound) {
  switch (type) {
    case GoodsType::Top:
    case GoodsType::Hat:
    case GoodsType::Skirts:
    case GoodsType::Pants:
    case GoodsType::Dress:
    case GoodsType::Bag:
    case GoodsType::Shoes:
      return Audio::Dress;
    case GoodsType::Hair:
      return Audio::Hair;
    case GoodsType::Glasses:
    case GoodsType::Necklace:
    case GoodsType::Earrings:
    case GoodsType::Bracelet:
    case GoodsType::Belt:
      return Audio::Jewelry;
    case GoodsType::Light:
    case GoodsType::Wing:
    case GoodsType::Prop:
      return Audio::Light;
    case GoodsType::Underwear:
    case GoodsType::Socks:
    case GoodsType::Gloves:
    case GoodsType::Oversleeve:
      return Audio::Socks;
    case GoodsType::Eyebrow:
    case GoodsType::Eyeliner:
      return Audio::睫毛眉毛眼线;
    case GoodsType::Eyelash:
      return lashSound;
    case GoodsType::Eyes:
      return Audio::美瞳;
    case GoodsType::Lipstick:
      return Audio::口红;
    case GoodsType::Blusher:
    case GoodsType::Eyeshadow:
      return Audio::腮红眼影;
    default:
      return std::nullopt;
  }
}

std::optional<Audio> MakeUpTileSound(GoodsType type) {
  switch (type) {
    case GoodsType::Blusher:
    case GoodsType::Eyeshadow:
      return Audio::腮红眼影;
    case GoodsType::Eyes:
      return Audio::美瞳;
    case GoodsType::Lipstick:
      return Audio::口红;
    case GoodsType::Eyeliner:
    case GoodsType::Eyebrow:
    case GoodsType::Eyelash:
      return Audio::睫毛眉毛眼线;
    default:
      return std::nullopt;
  }
}

// Depends on the numeric order of GoodsType: the make-up types must stay contiguous from Blusher
// to Lipstick, both included. RecordMakeUpOf walks the same range.
bool IsMakeUpType(GoodsType type) {
  const int value = static_cast<int>(type);
  return value >= static_cast<int>(GoodsType::Blusher) &&
         value <= static_cast<int>(GoodsType::Lipstick);
}

// Each type in the range gets an entry, with 0 for one not worn, so that make-up added later can
// still be noticed as a change.
std::map<GoodsType, int> RecordMakeUpOf(const RoleBodyData& look) {
  std::map<GoodsType, int> record;
  for (int t = static_cast<int>(GoodsType::Blusher); t <= static_cast<int>(GoodsType::Lipstick);
       ++t)
    record[static_cast<GoodsType>(t)] = WornIn(look, static_cast<GoodsType>(t));
  return record;
}

// The result holds the recorded ids, not the current ones. A record of Lipstick 31 against a look
// wearing 40 gives Lipstick 31; a recorded 0 gives 0, meaning nothing was worn.
std::map<GoodsType, int> MakeUpChanges(const std::map<GoodsType, int>& record,
                                       const RoleBodyData& look) {
  std::map<GoodsType, int> changes;
  for (const auto& [type, id] : record)
    if (WornIn(look, type) != id) changes[type] = id;
  return changes;
}

// Mask switches count as well, so two looks with identical items still differ when a switch does.
bool SameLook(const RoleBodyData& a, const RoleBodyData& b) {
  return a.dicBodyID() == b.dicBodyID() && a.dicMaskSwitch() == b.dicMaskSwitch();
}

bool TrailSkips(GoodsType type) {
  return type == GoodsType::Light || type == GoodsType::BackGround || IsMakeUpType(type) ||
         type == GoodsType::Sticker;
}

// Each kind has a pair of steps, the item and then its colour: Hair 2 and 3, Dress 5 and 6, Shoes
// 8 and 9. Steps 4 and 7 are never returned here.
std::optional<int> GuideStepOf(GoodsType type, bool colour) {
  const int offset = colour ? 1 : 0;
  switch (type) {
    case GoodsType::Hair:
      return 2 + offset;
    case GoodsType::Dress:
      return 5 + offset;
    case GoodsType::Shoes:
      return 8 + offset;
    default:
      return std::nullopt;
  }
}

}  // namespace hemline::game
