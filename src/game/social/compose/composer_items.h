#pragma once
// What fills the post composer: the background and sticker cells, the six model slots of the
// models tab, and the unlock pop-up of locked backgrounds and stickers. A locked item is unlocked
// for good with diamonds or cash, for good with a rewarded advert while the day's allowance lasts,
// or for twelve hours with a rewarded advert. Extra model slots are bought with diamonds.
//
// Unlocks live in preferences without the product-name prefix: "buy" + dress id holds "1" for
// good, "buyad" + dress id the local clock's whole seconds at an advert unlock.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/net/server_records.h"
#include "game/data/catalogue_tables.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

class SetImageView;

// The unlock keys and the twelve-hour window.
struct ComposerUnlocks {
  static constexpr std::int64_t kAdUnlockSeconds = 43200;
  static std::string BuyKey(int dressId) { return "buy" + std::to_string(dressId); }
  static std::string AdKey(int dressId) { return "buyad" + std::to_string(dressId); }
  // The local clock in whole seconds from the start of year 1.
  static std::int64_t NowSeconds();
  // Free, bought, or advert-unlocked (until a visible cell's countdown deletes the key).
  static bool IsUnlocked(const DressData& dress);
  // Seconds left of an advert unlock stored at `stored`, at `now`.
  static std::int64_t SecondsLeft(std::int64_t stored, std::int64_t now) {
    return stored + kAdUnlockSeconds - now;
  }
  // "h:m:s", each without leading zeros.
  static std::string Countdown(std::int64_t seconds);
};

// A background or sticker cell of the grid, or a sticker cell of the placed-items tab.
class SetImageViewItem : public engine::Component {
 public:
  int m_Id = 0;            // position in its tab's rows; in the placed tab, the sticker's key
  std::string m_OpenType;  // "BG" or "Orn"
  const DressData* m_DressData = nullptr;
  engine::Handle<engine::GameObject> m_CurrentObj;  // selection frame
  engine::Handle<engine::GameObject> m_LockObj;     // lock cover
  engine::Handle<engine::Text> m_LockText;          // price or countdown
  engine::Handle<engine::Image> m_LockType;         // currency icon
  engine::Handle<SetImageView> m_SetImageView;
  engine::Handle<engine::Image> m_Icon;
  engine::Handle<engine::GameObject> m_DecorateItem;  // template of a new sticker element
  engine::Handle<engine::GameObject> m_Destroy;       // remove mark
  engine::Handle<engine::Button> m_Btn;
  engine::Handle<engine::Image> m_OrnImageItem;  // not used
  bool isTime = false;                           // the twelve-hour countdown runs
  float times = 0;                               // time gathered towards the next tick
  int DressId = 0;  // the sticker's dress while its unlock pop-up is open

  void Refresh(const DressData& data);
  void Refresh();  // a placed-items cell
  void OnClickBtn();
  // Binds the cell's button to OnClickBtn.
  void WireButton();
  // Adds the sticker for cell `index`, or removes the one placed for it.
  void OnClickOrnBtn(const std::string& sprite, int id, int index);
  void OnUpdate() override;

  BOOST_DESCRIBE_CLASS(SetImageViewItem, (engine::Component),
                       (m_Id, m_CurrentObj, m_LockObj, m_LockText, m_LockType, m_Icon,
                        m_DecorateItem, m_Destroy, m_Btn, m_OrnImageItem),
                       (), ())
};

// The unlock pop-up.
class SetImageBuyView : public engine::Component {
 public:
  engine::Handle<engine::Image> m_Icon;
  engine::Handle<engine::Button> m_AdBtn;   // twelve-hour advert unlock
  engine::Handle<engine::Button> m_BuyBtn;  // pay
  engine::Handle<engine::Image> m_NeedType;
  engine::Handle<engine::Text> m_BuyText;
  engine::Handle<engine::Text> m_TextTips;
  engine::Handle<SetImageView> m_SetImageView;
  const DressData* m_DressData = nullptr;
  engine::Handle<SetImageViewItem> m_SetImageViewItem;
  // The pop-up's close control, and the advert tip's advert and close controls.
  engine::Handle<engine::Button> m_CloseBtn, m_TipAdBtn, m_TipCloseBtn;

  void OnOpen(const DressData& config, SetImageViewItem& viewitem);
  void WireControls(SetImageView& composer);
  void OnClickClose();  // closes the advert tip
  void OnClickAd();     // the advert tip's unlock for good
  void Close();         // closes the pop-up
  void Pay();
  void UnlockForHalfADay();
  // After any unlock: the pop-up goes, the cell is picked and its item used.
  void Finish();

  BOOST_DESCRIBE_CLASS(SetImageBuyView, (engine::Component),
                       (m_Icon, m_AdBtn, m_BuyBtn, m_NeedType, m_BuyText, m_TextTips, m_CloseBtn,
                        m_TipAdBtn, m_TipCloseBtn),
                       (), ())
};

// One model slot; slot 0 is the current look.
class RoleBodyitem : public engine::Component {
 public:
  static constexpr int kSlots = 5;  // slots that can be bought
  int m_Id = 0;
  engine::Handle<RoleBody> m_RoleObj;                 // preview of the slot's look
  engine::Handle<engine::GameObject> m_CurrentImage;  // the slot's model is in the picture
  engine::Handle<engine::GameObject> m_AddObj;        // the "buy" sign
  engine::Handle<engine::Text> m_NeedText;
  engine::Handle<SetImageView> m_SetImageView;
  engine::Handle<engine::Button> m_Btn;
  engine::Handle<engine::GameObject> m_ModelContent;  // the composer's picture layer
  engine::Handle<engine::GameObject> m_Model;         // template of a model element
  engine::Handle<engine::GameObject> m_TipsView;      // the buy tip
  engine::Handle<engine::Text> m_TipsDescribe, m_NeedDia;
  engine::Handle<engine::Button> m_TipsBtn;
  engine::Handle<engine::Button> m_TipsCloseBtn;
  engine::Handle<engine::GameObject> m_RoleHolder;  // where the preview model is built
  static constexpr float kPreviewScale = 0.15f;
  std::vector<int> m_NeedDiaList{50, 100, 200, 400, 600};

  // Builds the preview model on first use.
  void EnsurePreview();
  void Refresh();
  void Refresh(const SendTweetParamImg& img);
  void RefreshNow();
  void OnClickBuy();
  void OnCloseTips();
  // Places the slot's model in the picture, or takes it away.
  void ToggleModel();

  BOOST_DESCRIBE_CLASS(RoleBodyitem, (engine::Component),
                       (m_Id, m_RoleObj, m_CurrentImage, m_AddObj, m_NeedText, m_Btn,
                        m_ModelContent, m_Model, m_TipsView, m_TipsDescribe, m_NeedDia, m_TipsBtn,
                        m_TipsCloseBtn, m_RoleHolder),
                       (), ())
};

}  // namespace hemline::game
