/*
 * Drives the settings and profile panel. Init builds one cell per local avatar, and Open refreshes
 * the cells, switches and statistics from storage and from the login reply. Choosing an avatar has
 * two stages: a tap on a cell moves the highlight, and the confirm button saves the choice and
 * announces it. Closing sends the name, level and confirmed avatar to the server, then drops any
 * unconfirmed choice.
 */
#include "game/rewards/setting_view.h"

#include <charconv>
#include <optional>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/app/audio/audio_view.h"
#include "game/app/event_hub.h"
#include "game/app/global.h"
#include "game/app/net/player_server_data.h"
#include "game/app/pictures/texture_tool.h"
#include "game/app/widgets/button_extension.h"
#include "game/data/storage.h"
#include "game/rewards/web_pages.h"

namespace hemline::game {
namespace {

// Avatar ids run upwards from here while cells count from 0, so cell 5 is avatar 1005. Conversions
// between the two go through this constant.
constexpr int kFirstAvatar = 1000;
constexpr std::string_view kAvatarPrefix = "head_";
constexpr float kPopSeconds = 0.4f;

// The avatar id of a server avatar name ("head_1005" gives 1005); none for anything but "head_"
// and the number of an avatar the game has.
std::optional<int> KnownAvatar(std::string_view name) {
  if (!name.starts_with(kAvatarPrefix)) return std::nullopt;
  std::string_view digits = name.substr(kAvatarPrefix.size());
  int id = 0;
  auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // The whole rest of the name must be a number: "head_" has no digits, and "head_1005x" stops
  // before its end, so both are refused.
  if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size())
    return std::nullopt;
  // Keeps the id within the cells that exist; with 10 local avatars, 1000 to 1009 pass and 1010
  // does not.
  if (id < kFirstAvatar || id >= kFirstAvatar + Global::local_head_icon_num) return std::nullopt;
  return id;
}

std::string AvatarName(int id) { return std::string(kAvatarPrefix) + std::to_string(id); }

// The picture of an avatar button: the "icon" in its round mask, or its own image.
engine::Image* AvatarImage(engine::GameObject& button) {
  if (engine::GameObject* icon = button.Find("mask/icon"))
    if (auto* image = icon->GetComponent<engine::Image>()) return image;
  return button.GetComponent<engine::Image>();
}

void ShowChild(engine::GameObject& parent, const char* name, bool shown) {
  if (engine::GameObject* child = parent.Find(name)) child->SetActive(shown);
}

void PopIn(engine::GameObject& panel) {
  // Ends a pop still running from an earlier opening, which would otherwise fight over the scale.
  // The panel is shrunk before it is shown, so it does not flash at full size.
  engine::Tweens::Kill(panel);
  panel.transform().SetLocalScale(glm::vec3(0));
  panel.SetActive(true);
  engine::Tweens::Scale(panel.transform(), 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
}

}  // namespace

void SettingView::Init(ViewDataPtr data) {
  ViewBase::Init(data);
  MyInfo = Storage::GetPlayerInfoData();
  _CurrentPlayGameLevel = Storage::CurrentPlayGameLevel();
  if (AvatarListView) AvatarListView->SetActive(false);
  // Needs MyInfo loaded first, since the saved avatar decides which cell starts out highlighted.
  BuildAvatarCells();
}

void SettingView::BuildAvatarCells() {
  if (!avatarCell || !avatarParent) return;
  avatarCell->SetActive(false);
  for (int i = 0; i < Global::local_head_icon_num; ++i) {
    engine::GameObject& cell = engine::Instantiate(*avatarCell, avatarParent.Get());
    cell.SetName(std::to_string(i));
    cell.SetActive(true);
    ShowAvatar(AvatarImage(cell), kFirstAvatar + i);
    if (auto* button = cell.GetComponent<engine::Button>())
      ButtonExtension::AddListener(*button, [this, i] { SelectAvatar(i); });
    const bool selected = kFirstAvatar + i == MyInfo.playIconID;
    ShowChild(cell, "sele", selected);
    ShowChild(cell, "lock", false);
    if (selected) clickAvatarIndex = i;
    cells_.push_back(cell);
  }
}

void SettingView::RegisterButtons() {
  auto bind = [](engine::Handle<engine::Button> button, std::function<void()> action) {
    if (button) ButtonExtension::AddListener(*button, std::move(action));
  };
  bind(MyAvatar, [this] {
    if (!AvatarListView) return;
    if (RepuView) RepuView->SetActive(false);
    PopIn(*AvatarListView);
  });
  bind(closeAvatarList, [this] {
    if (AvatarListView) AvatarListView->SetActive(false);
  });
  bind(seleAvatar, [this] { ConfirmAvatar(); });
  bind(btnSound, [this] {
    // The stored setting is flipped first and the picture drawn from what storage then says, so
    // the two stay in step.
    Storage::SetSound(!Storage::Sound());
    FreshSwitch(*btnSound, Storage::Sound());
  });
  bind(btnMusic, [this] {
    Storage::SetMusic(!Storage::Music());
    FreshSwitch(*btnMusic, Storage::Music());
    // Music that is switched off is turned down to volume 0 here, not stopped.
    if (Global::A) Global::A->SetBgmVolume(Storage::Music() ? 1 : 0);
  });
  bind(btnPrivacyPolicy, [] { WebPages::OpenWebPage(WebPages::kPrivacyPage); });
  bind(btnTermsOfUse, [] { WebPages::OpenWebPage(WebPages::kTermsPage); });
  bind(btnCloseSetting, [this] { Close(); });
  if (m_IputText) {
    m_IputText->onEndEdit.Add(id(), [this](const std::string& name) { SubmitInputName(name); });
  }
}

void SettingView::Open(ViewDataPtr data) {
  ViewBase::Open(data);
  if (SettingBox) PopIn(*SettingBox);
  if (btnSound) FreshSwitch(*btnSound, Storage::Sound());
  if (btnMusic) FreshSwitch(*btnMusic, Storage::Music());

  MyInfo = Storage::GetPlayerInfoData();
  if (starNum) starNum->SetText(std::to_string(Storage::Stars()));
  // The server's avatar wins when it names one the game has; otherwise the saved one stays.
  if (std::optional<int> login = KnownAvatar(PlayerServerData::m_ResLogin.avatar))
    MyInfo.playIconID = *login;
  // MyInfo is a copy, so an avatar taken from the server is shown but not written to the saved
  // record. Remembering it here makes a close without a new choice report the avatar on display.
  confirmedAvatar_ = MyInfo.playIconID;

  _CurrentPlayGameLevel = Storage::CurrentPlayGameLevel();
  engine::log::Info("当前玩到第几关了啊{}", _CurrentPlayGameLevel);

  FreshAvatarCells();
  if (MyMatchCount) MyMatchCount->SetText(std::to_string(Storage::MyMatchCount()));
  if (MyWinMatchCount) MyWinMatchCount->SetText(std::to_string(Storage::MyWinMatchCount()));
  if (MyMatchHistoryHighScore)
    MyMatchHistoryHighScore->SetText(std::to_string(Storage::MyMatchHistoryHighScore()));

  if (m_IputText) m_IputText->SetTextWithoutNotify(PlayerServerData::m_ResLogin.name);
  if (MyAvatar) ShowAvatar(AvatarImage(MyAvatar->gameObject()), MyInfo.playIconID);
  if (AvatarListView) AvatarListView->SetActive(false);

  // The rating is offered again after exactly one opening of the rating screen, unless the last
  // answer was five stars or stars were pressed more than once. One press on three stars still
  // qualifies; a second press, here or there, ends the offers.
  const bool offer_rating = Storage::RepuOpenCount() == 1 && Storage::LastRepuSeleStar() != 5 &&
                            Storage::RepuSeleCount() <= 1;
  if (RepuView) RepuView->SetActive(offer_rating);
  if (offer_rating && repu) {
    // The box hid itself when it was last answered; each offer shows it afresh.
    repu->gameObject().SetActive(true);
    repu->ResetCurrView();
  }
}

void SettingView::FreshAvatarCells() {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    engine::GameObject* cell = cells_[i].Get();
    if (!cell) continue;
    const int avatar = kFirstAvatar + static_cast<int>(i);
    ShowChild(*cell, "sele", false);
    ShowChild(*cell, "lock", false);
    ShowAvatar(AvatarImage(*cell), avatar);
    if (i + 1 == cells_.size() && AvatarListTips) AvatarListTips->SetActive(false);
    // When no cell matches the current avatar, nothing is highlighted and the earlier index stays.
    if (avatar == MyInfo.playIconID) {
      ShowChild(*cell, "sele", true);
      clickAvatarIndex = static_cast<int>(i);
    }
  }
}

// Moves the highlight and remembers the index without saving anything. An index with no cell
// clears every highlight but is still stored.
void SettingView::SelectAvatar(int index) {
  for (auto& handle : cells_)
    if (engine::GameObject* cell = handle.Get()) ShowChild(*cell, "sele", false);
  if (index >= 0 && index < static_cast<int>(cells_.size()) && cells_[index])
    ShowChild(*cells_[index], "sele", true);
  clickAvatarIndex = index;
}

void SettingView::ConfirmAvatar() {
  confirmedAvatar_ = clickAvatarIndex + kFirstAvatar;
  // Reads the record afresh and changes one field, so a name submitted since the panel opened is
  // not overwritten by the older MyInfo.
  PlayerInfoData saved = Storage::GetPlayerInfoData();
  saved.playIconID = confirmedAvatar_;
  Storage::SavePlayerInfoData(saved);
  MyInfo.playIconID = confirmedAvatar_;
  if (MyAvatar) ShowAvatar(AvatarImage(MyAvatar->gameObject()), confirmedAvatar_);
  if (AvatarListView) AvatarListView->SetActive(false);
  // Raised after the save, so a listener that reads the stored profile finds the new avatar.
  EventHub::FreshRoleHead.Raise();
}

// Changes the local record; the server gets the name when the panel closes. An empty field leaves
// the saved name alone.
void SettingView::SubmitInputName(const std::string& name) {
  if (name.empty()) return;
  PlayerInfoData saved = Storage::GetPlayerInfoData();
  saved.playerName = name;
  Storage::SavePlayerInfoData(saved);
}

void SettingView::Close() {
  ViewBase::Close();
  // An emptied field falls back to the login name, so clearing it does not send a blank one.
  if (m_IputText && m_IputText->text().empty())
    m_IputText->SetTextWithoutNotify(PlayerServerData::m_ResLogin.name);
  const std::string name = m_IputText ? m_IputText->text() : PlayerServerData::m_ResLogin.name;
  // The server learns the avatar last confirmed, never a choice left unconfirmed in the list.
  PlayerServerData::ChangeNameLevelIcon(name, Storage::GetPlayerInfoData().playerLv,
                                        AvatarName(confirmedAvatar_));
  // Puts the selection back on the confirmed avatar: if 1002 is confirmed and cell 7 was tapped,
  // the index returns to 2.
  SelectAvatar(confirmedAvatar_ - kFirstAvatar);
}

void SettingView::ShowAvatar(engine::Image* image, int avatar) {
  if (!image) return;
  TextureTool::getInstance().LoadHeadIcon(
      image, avatar, [](engine::Image* shown, std::optional<render::Sprite> sprite) {
        // The picture is set in a callback, which may get no image or no sprite; without a sprite
        // the old picture stays.
        if (shown && sprite) shown->SetSprite(*sprite);
      });
}

void SettingView::FreshSwitch(engine::Button& button, bool on) {
  ShowChild(button.gameObject(), "on", on);
  ShowChild(button.gameObject(), "off", !on);
}

}  // namespace hemline::game
