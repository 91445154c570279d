#pragma once
// Settings and profile: sound and music switches, the avatar picker, the player's name and
// statistics, the privacy and terms pages, and sometimes the rating box. Closing it reports the
// name, level and confirmed avatar to the game server.

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/view/view_base.h"
#include "game/data/saved_records.h"
#include "game/rewards/reputation_view.h"

namespace hemline::game {

class SettingView : public ViewBase {
 public:
  using ViewBase::Open;
  void Init(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Open(ViewDataPtr data) override;
  void Close() override;

  // The name field's submit: a non-empty name becomes the saved player's name.
  void SubmitInputName(const std::string& name);

  engine::Handle<engine::Button> btnCloseSetting;
  engine::Handle<engine::Button> btnSound;  // children "on" and "off"
  engine::Handle<engine::Button> btnMusic;  // children "on" and "off"
  engine::Handle<engine::Button> MyAvatar;  // the current avatar; opens the list
  engine::Handle<engine::Button> closeAvatarList;
  engine::Handle<engine::Button> seleAvatar;  // confirms the avatar selected
  engine::Handle<engine::Button> btnPrivacyPolicy;
  engine::Handle<engine::Button> btnTermsOfUse;
  engine::Handle<engine::GameObject> SettingBox;
  engine::Handle<engine::GameObject> AvatarListView;
  engine::Handle<engine::GameObject> RepuView;  // the embedded rating box's object
  engine::Handle<repuBox> repu;
  engine::Handle<engine::GameObject> avatarCell;    // the avatar cell template
  engine::Handle<engine::GameObject> avatarParent;  // children "sele" and "lock" on each cell
  engine::Handle<engine::GameObject> AvatarListTips;
  engine::Handle<engine::Text> starNum;
  engine::Handle<engine::InputField> m_IputText;  // the shown player name
  engine::Handle<engine::Text> MyMatchCount;
  engine::Handle<engine::Text> MyWinMatchCount;
  engine::Handle<engine::Text> MyMatchHistoryHighScore;

  int clickAvatarIndex = 0;  // the cell selected, from 0
  PlayerInfoData MyInfo;
  int _CurrentPlayGameLevel = 1;

 private:
  void BuildAvatarCells();
  void FreshAvatarCells();
  void SelectAvatar(int index);
  void ConfirmAvatar();
  void ShowAvatar(engine::Image* image, int id);
  void FreshSwitch(engine::Button& button, bool on);

  std::vector<engine::Handle<engine::GameObject>> cells_;
  int confirmedAvatar_ = 1000;

 public:
  BOOST_DESCRIBE_CLASS(SettingView, (ViewBase),
                       (btnCloseSetting, btnSound, btnMusic, MyAvatar, closeAvatarList, seleAvatar,
                        btnPrivacyPolicy, btnTermsOfUse, SettingBox, AvatarListView, RepuView, repu,
                        avatarCell, avatarParent, AvatarListTips, starNum, m_IputText, MyMatchCount,
                        MyWinMatchCount, MyMatchHistoryHighScore),
                       (), ())
};

}  // namespace hemline::game
