/*
 * Shows one outfit set on a dressed model, where the player can win its missing items through
 * adverts or save the look and go to the editor. Open copies the saved look, builds a tile per
 * item and calls StartAnim, whose delayed calls dress the model and at last set IsAnimDone, which
 * the main button waits for. A grant unlocks items, then plays the sequence again. The flags in
 * _listItems drive the buttons, effects and dressing, so a grant has to change them together with
 * storage.
 */
#include <algorithm>
#include <string>

#include "engine/anim/tweens.h"
#include "game/app/global.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/button_extension.h"
#include "game/app/widgets/by_btn_color_change_text_color.h"
#include "game/bridges/sdk_view.h"
#include "game/data/game_data_tool.h"
#include "game/data/storage.h"
#include "game/rewards/online_reward_exit.h"
#include "game/rewards/online_reward_rules.h"
#include "game/rewards/online_reward_view.h"
#include "game/rewards/reward_texts.h"
#include "game/studio/role/role_model_tree.h"

namespace hemline::game {
namespace {

constexpr const char* kAdvertReason = "OnlineRewardView";
// Keys looked up through RewardText, not the words shown.
constexpr std::string_view kWatchText = "10103";
constexpr std::string_view kWearText = "10077";
constexpr float kModelScale = 0.7f;
// The items go on the model this long into the effect.
constexpr float kDressDelay = 1.5f;
// Indexes into btnSprites; FreshButtons checks them against its size before use.
constexpr int kLockedSprite = 0;
constexpr int kCompleteSprite = 2;

void Play(engine::Handle<engine::Animator> animator, const char* state) {
  if (animator && animator->HasState(state)) animator->Play(state);
}

}  // namespace

// Can run again whenever the panel is enabled. Without bound_, each run would add the listeners
// once more and one press would act several times.
void GetTheSet::OnEnable() {
  if (bound_) return;
  bound_ = true;
  if (btnLater) ButtonExtension::AddListener(*btnLater, [this] { OnClickLater(); });
  if (btnDress) ButtonExtension::AddListener(*btnDress, [this] { OnClickDress(); });
  itemPool = PoolManager(tileTemplate, ScrollItemsContent);
}

OnlineRewardView* GetTheSet::Screen() const {
  ViewManager* vm = ViewManager::Instance();
  return vm ? vm->GetView<OnlineRewardView>() : nullptr;
}

void GetTheSet::Open(int setId) {
  setId_ = setId;
  // Covers an Open that comes before OnEnable has built the pool.
  if (!itemPool.m_Prefab) itemPool = PoolManager(tileTemplate, ScrollItemsContent);
  ClearObjs();
  editData = Storage::GetRoleEditData(Storage::CurSelectRoleEditID());
  if (editData) {
    // The model gets its own body data made from the saved ids, at this panel's scale, so dressing
    // it does not touch editData until SaveLook.
    changeRoleData = std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData(
        editData->RoleData.dicBodyID(), editData->RoleData.dicMaskSwitch(), kModelScale));
  } else {
    changeRoleData =
        std::make_shared<RoleBodyData>(GameDataTool::GetDefaultRoleBodyData(kModelScale));
  }
  // The model tree is built once; later calls only give it new data.
  if (!_roleBody && modelHolder) _roleBody = BuildRoleBodyTree(*modelHolder);
  if (_roleBody) _roleBody->ReView(changeRoleData);

  const auto* table = Global::GetData<OnlineRewardConfig>();
  const OnlineRewardData* set = table ? table->GetDataByID(setId) : nullptr;
  if (set) {
    for (std::size_t i = 0; i < set->ListContainID.size(); ++i) {
      engine::GameObject* tile = itemPool.Get();
      if (!tile) break;
      tile->SetActive(true);
      const int dress = set->ListContainID[i];
      // ItemImages may be shorter than ListContainID; the extra tiles keep the icon they have.
      if (engine::GameObject* icon = tile->Find("icon"); icon && i < set->ItemImages.size()) {
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetSprite(set->ItemImages[i]);
      }
      engine::GameObject* shadow = tile->Find("shadow");
      const bool unlocked = Storage::GetIsItemUnlock(dress);
      if (shadow) shadow->SetActive(!unlocked);
      GetTheSetItem item;
      item.dressid = dress;
      if (shadow) item.imgMask = *shadow;
      item.isunlock = unlocked;
      _listItems.push_back(item);
    }
  }
  if (titleText) titleText->gameObject().SetActive(true);
  // Both calls count the entries of _listItems, so they have to follow the loop that fills it.
  FreshButtons();
  StartAnim();
}

int GetTheSet::UnlockedCount() const {
  return static_cast<int>(std::count_if(_listItems.begin(), _listItems.end(),
                                        [](const GetTheSetItem& item) { return item.isunlock; }));
}

void GetTheSet::FreshButtons() {
  const int unlocked = UnlockedCount();
  // An empty list also counts as complete, since 0 >= 0.
  const bool complete = unlocked >= static_cast<int>(_listItems.size());
  if (btnDress) {
    const int sprite = complete ? kCompleteSprite : kLockedSprite;
    if (auto* image = btnDress->GetComponent<engine::Image>();
        image && sprite < static_cast<int>(btnSprites.size()))
      image->SetSprite(btnSprites[sprite]);
  }
  // This icon's visibility is also the button's mode: OnClickDress asks for an advert while it is
  // active and otherwise leaves for the editor.
  if (iconAd) iconAd->SetActive(!complete);
  if (textBtnDress) textBtnDress->SetText(RewardText(complete ? kWearText : kWatchText));
  if (btnDress) {
    engine::GameObject* label = btnDress->gameObject().Find("text");
    if (auto* colour = label ? label->GetComponent<ByBtnColorChangeTextColor>() : nullptr)
      colour->ChangeTextColor();
  }
}

void GetTheSet::StartAnim() {
  IsAnimDone = false;
  // Drops delayed calls left from an earlier run, which could otherwise set IsAnimDone in the
  // middle of this one.
  engine::Tweens::KillOwnedBy(id());
  Play(animView, "stay");
  const int unlocked = UnlockedCount();
  if (animEffect) animEffect->gameObject().SetActive(true);
  // With 3 items unlocked, effects 0 to 2 are shown and the rest hidden.
  for (std::size_t i = 0; i < effectitems.size(); ++i)
    if (effectitems[i]) effectitems[i]->SetActive(static_cast<int>(i) < unlocked);
  Play(animEffect, "Eff_yijianchuandai");
  const float effect = animEffect ? animEffect->FirstClipLength() : 0;
  engine::Handle<GetTheSet> self = *this;
  engine::Tweens::DelayedCall(id(), kDressDelay, [self] {
    if (!self || !self->_roleBody) return;
    // The list is read when the call fires, so items unlocked in the meantime are worn too.
    for (const GetTheSetItem& item : self->_listItems)
      if (item.isunlock) self->_roleBody->SetDress(item.dressid);
  });
  engine::Tweens::DelayedCall(id(), effect, [self, effect] {
    if (!self) return;
    if (self->animEffect) self->animEffect->gameObject().SetActive(false);
    Play(self->animView, "open");
    // With a 4-second effect clip, the effect is hidden and "open" starts at 4, and presses count
    // from 4 + 3.5 = 7.5 seconds.
    engine::Tweens::DelayedCall(self->id(), std::max(effect - 0.5f, 0.0f), [self] {
      if (self) self->IsAnimDone = true;
    });
  });
}

void GetTheSet::OnClickDress() {
  if (!IsAnimDone) return;
  if (iconAd && iconAd->activeSelf()) {
    if (!Global::SDK) return;
    engine::Handle<GetTheSet> self = *this;
    Global::SDK->ShowReward(
        [self](bool granted) {
          // The answer may come after the panel is gone, hence the handle test beside the grant
          // test.
          if (granted && self) self->GrantOnPanel();
        },
        kAdvertReason);
    return;
  }
  // Saved before leaving, because the editor opens on the look in storage.
  SaveLook();
  if (ViewManager* vm = ViewManager::Instance()) vm->CloseView<OnlineRewardView>();
  LeaveRewardsForEditor(EditorExit::kTryOnPanel);
  if (OnlineRewardView* screen = Screen()) screen->FreshAllItem();
}

// Unlocks the first locked items in list order: with 1, 3 and 4 locked, 1 and 3 are won and 4
// stays. Unlike a grant on a card, this does not touch the set's clock.
void GetTheSet::GrantOnPanel() {
  int granted = 0;
  for (GetTheSetItem& item : _listItems) {
    if (granted == kItemsPerGrant) break;
    if (item.isunlock) continue;
    item.isunlock = true;
    if (item.imgMask) item.imgMask->SetActive(false);
    Storage::SetItemUnlockForever(item.dressid, true);
    ++granted;
  }
  if (granted == 0) return;
  SaveLook();
  FreshButtons();
  Play(animView, "back");
  const float effect = animEffect ? animEffect->FirstClipLength() : 0;
  engine::Handle<GetTheSet> self = *this;
  // The sequence restarts a second before the effect's length has passed, so 3 seconds for a
  // 4-second clip; max keeps short clips from giving a negative delay.
  engine::Tweens::DelayedCall(id(), std::max(effect - 1.0f, 0.0f), [self] {
    if (self) self->StartAnim();
  });
  if (OnlineRewardView* screen = Screen()) screen->FreshAllItem();
}

void GetTheSet::SaveLook() {
  const int look = Storage::CurSelectRoleEditID();
  // Starts from the whole saved record, so only its id and the two body maps change.
  RoleEditData role = editData.value_or(RoleEditData{});
  role.ID = look;
  // What the model wears comes first; changeRoleData serves when there is no model or it has no
  // data.
  const RoleBodyData* worn =
      _roleBody && _roleBody->Data() ? _roleBody->Data().get() : changeRoleData.get();
  if (!worn) return;
  role.RoleData.SetDicBodyID(worn->dicBodyID());
  role.RoleData.SetDicMaskSwitch(worn->dicMaskSwitch());
  Storage::SaveRoleEditData(role);
  editData = role;
}

void GetTheSet::OnClickLater() {
  if (OnlineRewardView* screen = Screen()) {
    screen->FreshAllItem();
    if (screen->View1) screen->View1->SetActive(true);
  }
  gameObject().SetActive(false);
}

// Tiles and list go together, as the entries hold handles to the tiles' shadows.
void GetTheSet::ClearObjs() {
  itemPool.Clear();
  _listItems.clear();
}

}  // namespace hemline::game
