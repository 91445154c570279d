#pragma once
// Toggle cells for item pickers. CustomItem is the photo studio's sticker picker cell; TgItem is a
// general cell for a category, an item or one variant, for pickers whose template binds it. Both
// show an icon and a lock badge, play a sound by item kind, unlock a locked item for a rewarded
// advert (or send the player to the online rewards for activity items), show the reward pop-up
// after such an unlock and tell their picker through a selection callback.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/app/view/view_base.h"
#include "game/data/basic_types.h"
#include "game/data/enums.h"

namespace hemline::game {

class CustomItem;
class TgItem;

// What a picker cell stands for.
enum class CustomItemType : int { Type = 0, ShopList = 1, Dress = 2 };
BOOST_DESCRIBE_ENUM(CustomItemType, Type, ShopList, Dress)

struct CustomItemData : ViewData {
  // ShopList: a dress id; Dress: a shop-list id of the contest; Type: a category for the icon and a
  // dress id for the item's category name.
  int itemID = 0;
  int shoplistID = 0;
  CustomItemType customType = CustomItemType::Type;
  engine::Handle<engine::ToggleGroup> tgGroup;
  std::function<void(CustomItemData&, CustomItem&, bool)> selCallBack;
};

class CustomItem : public ViewBase {
 public:
  using ViewBase::Open;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void Close() override;

  void SetToggle(bool ison, bool onlyshow);
  void SetToggleGroup(engine::Handle<engine::ToggleGroup> group);
  engine::Toggle* GetToggle() const { return toggleItem.Get(); }
  const std::shared_ptr<CustomItemData>& Data() const { return _data; }
  bool IsTgOn() const { return _isTgOn; }

  void OnValueChangedCallback(bool on);
  void OnEventFresh(int id);
  void OnAutoDress(int id);
  void ByTogglePlaySound(bool on);

  engine::Handle<engine::GameObject> rectItem;
  engine::Handle<engine::Toggle> toggleItem;
  engine::Handle<engine::GameObject> goNormal;
  engine::Handle<engine::Image> imgNorSelect, imgNormalIcon;
  engine::Handle<engine::GameObject> goRectBox;
  engine::Handle<engine::Image> imgRectSelect, imgLimLine, imgRectBoxIcon, imgUnlockIcon;
  SpriteName sprVideo, sprActity;  // badges: advert items, activity items
  int lastSeleToggleId = 0;

 private:
  void Refresh();
  void Select(bool on);
  void OnAdvertUnlocked(bool on);
  void Preload() const;
  std::string TypeName() const;

  std::shared_ptr<CustomItemData> _data;
  bool _isTgOn = false;
  bool _isInit = false;
  glm::vec2 iconBox_{0};  // the room the template gives the category icon

 public:
  BOOST_DESCRIBE_CLASS(CustomItem, (ViewBase),
                       (rectItem, toggleItem, goNormal, imgNorSelect, imgNormalIcon, goRectBox,
                        imgRectSelect, imgLimLine, imgRectBoxIcon, imgUnlockIcon, sprVideo,
                        sprActity),
                       (), ())
};

struct TgItemData : ViewData {
  int typeID = 0;
  int shoplistID = 0;
  int dressID = 0;
  CustomItemType customType = CustomItemType::Type;
  engine::Handle<engine::ToggleGroup> tgGroup;
  std::function<void(TgItem&, bool)> selCallBack;
};

class TgItem : public ViewBase {
 public:
  using ViewBase::Open;
  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void Close() override;

  const std::shared_ptr<TgItemData>& Data() const { return _data; }
  void SetData(std::shared_ptr<TgItemData> data) { _data = std::move(data); }
  void SetToggle(bool ison, bool onlyshow);
  void SetToggleGroup(engine::Handle<engine::ToggleGroup> group);
  void ShowDressUp(bool on);
  void SetLimLineVisible(bool on);
  void OnShowItemUnlockDialog(int dressid);

  void OnValueChangedCallback(bool on);
  void OnEventFresh(int id);
  void OnAutoDress(int id);

  engine::Handle<engine::GameObject> rectItem;
  engine::Handle<engine::Toggle> tgItem;
  engine::Handle<engine::GameObject> goType, goShop, goColor;
  engine::Handle<engine::Image> imgDressUp, imgLimLineH;
  // One image per layout, indexed by CustomItemType.
  std::vector<engine::Handle<engine::Image>> listImgIcon, listImgSelect, listImgLockIcon,
      listImgLimLine;
  engine::Handle<engine::Text> textTime;
  engine::Handle<engine::GameObject> goItem;
  engine::Handle<engine::Image> imgIcon, imgSelect, imgLockIcon, imgLimLine;
  int lastSeleToggleId = 0;
  SpriteName sprVideo, sprActity;

 private:
  void Layout();
  void FreshIcon();
  void FreshLock();
  void ShopListStep(bool on);
  void DressStep(bool on);
  void SoundStep(bool on);

  std::shared_ptr<TgItemData> _data;
  bool _isInit = false;

 public:
  BOOST_DESCRIBE_CLASS(TgItem, (ViewBase),
                       (rectItem, tgItem, goType, goShop, goColor, imgDressUp, imgLimLineH,
                        listImgIcon, listImgSelect, listImgLockIcon, listImgLimLine, textTime,
                        sprVideo, sprActity),
                       (), ())
};

}  // namespace hemline::game
