#pragma once
// The saved looks: a list of slots into which the player saves the dress-up model's look,
// overwrites it, puts a saved look back on the model, buys one more slot for 50 diamonds, or, when
// the post composer asks, hands a saved look to the composer. The slots live in the preference
// "ModelList" as one SendTweetParamImgList; a saved slot holds the look's snapshot lists only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/net/server_records.h"
#include "game/app/view/view_base.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

class ModelListView;
class ModelListTipsView;

// One slot.
class ModelListItem : public engine::Component {
 public:
  int m_Id = 0;                                      // 0-based
  engine::Handle<engine::GameObject> m_AddIcon;      // marks the slot to buy
  engine::Handle<engine::GameObject> m_CurrentIcon;  // the selection mark
  engine::Handle<RoleBody> m_RoleBody;               // shows the saved look
  engine::Handle<ModelListView> m_ModelListView;
  engine::Handle<ModelListTipsView> m_ModelListTipsView;
  // Where the slot's model is built when the slot is made, and the button that picks the slot.
  engine::Handle<engine::GameObject> m_RoleHolder;
  engine::Handle<engine::Button> m_Btn;
  static constexpr float kModelScale = 0.22f;

  void Refresh();
  void OnClickModel();
  // Spends 50 diamonds on one more slot, or sends the player to the diamond store.
  void BuySlot();

  BOOST_DESCRIBE_CLASS(ModelListItem, (engine::Component),
                       (m_Id, m_AddIcon, m_CurrentIcon, m_RoleBody, m_ModelListView,
                        m_ModelListTipsView, m_RoleHolder, m_Btn),
                       (), ())
};

// The confirm panel.
class ModelListTipsView : public engine::Component {
 public:
  engine::Handle<engine::Text> m_Describe;
  engine::Handle<engine::Button> m_CancelBtn;
  engine::Handle<engine::Button> m_BuyBtn;  // its first child holds its caption
  engine::Handle<engine::Text> m_NeedText;  // the price

  // A price of 0 hides the price text.
  void OnOpen(std::function<void()> cancel, std::function<void()> confirm, const std::string& text,
              const std::string& caption, int price);
  void OnClose();

  BOOST_DESCRIBE_CLASS(ModelListTipsView, (engine::Component),
                       (m_Describe, m_CancelBtn, m_BuyBtn, m_NeedText), (), ())
};

class ModelListView : public ViewBase {
 public:
  // The mode of a panel opened by the post composer.
  static constexpr const char* kComposerMode = "RoleBodyitem";
  static constexpr int kSlotPrice = 50;
  static constexpr int kFirstSlots = 3;
  static constexpr int kDiamondProduct = 19;

  std::vector<engine::Handle<ModelListItem>> m_ModelListItem;
  engine::Handle<engine::GameObject> m_Item;  // the slot template
  engine::Handle<engine::GameObject> m_ItemContent;
  SendTweetParamImgList m_ImgList;
  engine::Handle<engine::Button> m_ChangeBtn, m_UseBtn, m_SaveBtn, m_OrnSave;
  engine::Handle<ModelListTipsView> m_ModelListTipsView;
  engine::Handle<engine::Button> m_CloseBtn;
  // Says how to get a saved look, when the composer asks for one and none is saved yet.
  engine::Handle<engine::GameObject> m_EmptyTip;
  int m_CurrentIndex = 0;
  std::optional<std::string> m_Opentype;  // none from the dress-up screen

  // The dress-up screen's model, captured by Save and Change and dressed by Use.
  engine::Handle<RoleBody> m_DressUpModel;
  // The dress-up screen's own capture of its model into the snapshot and its own use of the
  // snapshot on its model. Without them (the panel alone) the panel reads and dresses
  // m_DressUpModel itself.
  std::function<void()> OnCaptureDressUp;
  std::function<void()> OnUseOnDressUp;
  // The composer's hand-over and the diamond store; joined up by the screens that own them.
  std::function<void(const SendTweetParamImg&)> OnHandToComposer;
  std::function<void(int productid)> OnOpenStore;

  void RegisterButtons() override;
  void OnOpen(std::optional<std::string> opentype);
  void OnClickSaveBtn();
  void OnClickChangeBtn();
  void OnClickUseBtn();
  void OnClickOrnSave();
  void OnClickClose();
  void CreateItem(int id);
  void RefreshCurrentIcon();
  void BtnSetFalse();

  bool IsComposerMode() const { return m_Opentype && *m_Opentype == kComposerMode; }
  // Writes the slots to "ModelList".
  void WriteModelList();

 private:
  bool wired_ = false;
  void CaptureInto(int index);
  void ReadModelList();

 public:
  BOOST_DESCRIBE_CLASS(ModelListView, (ViewBase),
                       (m_ModelListItem, m_Item, m_ItemContent, m_ChangeBtn, m_UseBtn, m_SaveBtn,
                        m_OrnSave, m_ModelListTipsView, m_DressUpModel, m_CloseBtn, m_EmptyTip),
                       (), ())
};

}  // namespace hemline::game
