#pragma once
// The post composer: the editor of a post's picture. It shows a background with the current look
// as model 0, and lets the player pick another background, add and remove stickers, add up to five
// more models from saved looks, move, turn, scale and mirror every element with the selection
// handles, change the drawing order and preview the picture. Next writes the picture as look data
// into the look snapshot and opens the new-post screen for cropping and sending.
//
// It is a fixed panel under the social host, shown and hidden, never cloned; its picture layer
// (m_OrnContent) is the 1080 x 1920 frame that post cards and the new-post screen use too.

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/app/net/server_records.h"
#include "game/app/view/view_base.h"
#include "game/data/catalogue_tables.h"
#include "game/social/compose/orn_image_item.h"

namespace hemline::game {

class SetImageViewItem;
class RoleBodyitem;
class SetImageBuyView;

class SetImageView : public ViewBase {
 public:
  static constexpr const char* kBackgrounds = "BG";
  static constexpr const char* kStickers = "Orn";
  static constexpr int kModelSlots = 6;  // slot 0 is the current look
  static constexpr float kPreviewMaskGrowth = 1000;
  static constexpr const char* kNextScratchKey = "OnClickNextBtn";
  static constexpr const char* kSlotsKey = "ImageModel";

  std::vector<engine::Handle<SetImageViewItem>> m_SetImageViewItemList;     // grid cells
  std::vector<engine::Handle<RoleBodyitem>> m_RoleBodyitemList;             // model slots 0-5
  std::map<int, engine::Handle<engine::GameObject>> m_RoleBodyDic;          // slot -> placed model
  engine::Handle<engine::Image> m_ModelBtn, m_BackBtn, m_OrnBtn, m_NowBtn;  // the tabs
  engine::Handle<engine::GameObject> m_Model;  // template of a model element
  engine::Handle<engine::GameObject> m_SetImageContent;
  engine::Handle<engine::GameObject> m_SetImageViewItem;  // grid cell template
  engine::Handle<engine::Image> m_BgImage;
  std::map<int, engine::Handle<OrnImageItem>> m_ClickOrnDic;  // sticker cell -> placed sticker
  engine::Handle<engine::GameObject> m_OrnContent;            // the picture layer
  engine::Handle<engine::GameObject> m_RoleItem, m_RoleItemContent;
  engine::Handle<engine::GameObject> m_CurrentContent;  // placed-items cells
  int m_CurrentIndex = 0;                               // the slot about to receive a saved look
  engine::Handle<SetImageBuyView> m_BuyView;
  engine::Handle<engine::GameObject> BuyTipsView;
  engine::Handle<engine::Image> m_MaskIcon, m_MaskBg;
  std::string m_LocalSprite;  // the background shown before a locked one was previewed
  engine::Handle<engine::GameObject> m_CurrentOrnObj;  // the selected element
  engine::Handle<engine::RectTransform> m_ModelMask;
  glm::vec2 m_ModelMaskLocal{0, 0};
  std::vector<engine::Handle<RoleBodyitem>> m_RoleBodyitem;          // placed-items model cells
  std::vector<engine::Handle<SetImageViewItem>> m_SetImageViewitem;  // placed-items sticker cells
  SaveImageRole m_SaveImageRole;
  engine::Handle<engine::GameObject> m_LookMask;
  engine::Handle<engine::GameObject> m_BtnList, m_DownBtnList;
  // The controls bound to the operations below.
  engine::Handle<engine::Button> m_ClearBtn, m_NextBtn, m_LookBtn, m_UpBtn, m_DownBtn,
      m_LookExitBtn;

  void OnOpen(ViewDataPtr data);
  void OnClickClearBtn();
  // The four tabs; `tab` is the pressed tab's object.
  void OnClickBtn(engine::GameObject& tab);
  void OnClickNextBtn();
  void OnClickLookBtn();
  void SetCurrentOrnIndexUp();
  void SetCurrentOrnIndexDown();
  // Gives a saved look to the slot m_CurrentIndex.
  void RefreshBodyItem(const SendTweetParamImg& img);
  void SetImageColor();
  // The look model 0 shows (the dress-up screen's capture when the composer opened).
  const SendTweetParamImg& CurrentLook() const { return currentLook_; }
  void CreateItem(const std::string& type, const std::vector<const DressData*>& configList);
  void CreateItem();
  void CreateCurrentItem();
  void CreateModel0();
  void RefreshOrn() {}

  // Writes and reads the extra-model slots ("ImageModel").
  void SaveSlots();
  void ReadSlots();

  void OnUpdate() override;

  // Live elements of the picture: their tags, in drawing order.
  std::vector<OrnImageItem*> PlacedElements() const;
  // Whether a map entry's element is still in the picture.
  static bool IsLive(const engine::Handle<engine::GameObject>& element);
  static bool IsLive(const engine::Handle<OrnImageItem>& element);
  // A new model element in the picture showing the current snapshot.
  engine::GameObject* PlaceModel();
  // Shows the background sprite `name` (none leaves it blank).
  void ShowBackground(const std::string& name);
  // The sprite name of a background row: its first piece's picture.
  static std::string BackgroundSprite(const DressData& row);
  // Every grid cell's selection frame off.
  void HideCellFrames();

 private:
  void ShowPanels(bool slots, bool grid, bool placed);
  void SetTabLit(engine::Handle<engine::Image>& tab);

  void WireControls();
  // Installs the look the dress-up screen handed over as the current snapshot again: placing a
  // saved look or building a picture elsewhere replaces the snapshot meanwhile.
  void InstallCurrentLook();
  SendTweetParamImg currentLook_;
  bool previewing_ = false;
  bool wired_ = false;

 public:
  BOOST_DESCRIBE_CLASS(SetImageView, (ViewBase),
                       (m_ModelBtn, m_BackBtn, m_OrnBtn, m_NowBtn, m_Model, m_SetImageContent,
                        m_SetImageViewItem, m_BgImage, m_OrnContent, m_RoleItem, m_RoleItemContent,
                        m_CurrentContent, m_BuyView, BuyTipsView, m_MaskIcon, m_MaskBg, m_ModelMask,
                        m_LookMask, m_BtnList, m_DownBtnList, m_ClearBtn, m_NextBtn, m_LookBtn,
                        m_UpBtn, m_DownBtn, m_LookExitBtn),
                       (), ())
};

}  // namespace hemline::game
