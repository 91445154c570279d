/*
 * Gives the social screens their shared helpers for texts, avatars, click actions, the menu and
 * opening profiles. The screen helpers go through two shared objects, ViewManager for the menu and
 * message box and ViewContr for the social screens, and do nothing when the one they need is
 * absent. ShowServerProblem joins the two: after its box closes, it finds the front social screen
 * and points the menu at it again.
 */
#include "game/social/social_common.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/time/timer_scheduler.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/global.h"
#include "game/app/net/player_server_data.h"
#include "game/app/prompt/prompt_box_view.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/ui_sound.h"
#include "game/data/config_tables.h"
#include "game/menu/menu_view.h"
#include "game/social/user_data_view.h"
#include "game/social/view_contr.h"

namespace hemline::game {

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 1440;
constexpr std::string_view kNumberSlot = "{0}";
constexpr const char* kMenuView = "MenuView";
constexpr std::string_view kConfirm = "10037";

}  // namespace

std::string SocialText(std::string_view id) {
  if (const auto* texts = Global::GetData<LanguageConfig>()) return texts->Get_Text(id);
  return "NA";
}

std::string SocialText(std::string_view id, long long number) {
  std::string text = SocialText(id);
  // Only the first slot is filled; a text without one comes back unchanged.
  const std::size_t slot = text.find(kNumberSlot);
  if (slot != std::string::npos) text.replace(slot, kNumberSlot.size(), std::to_string(number));
  return text;
}

// Each limit belongs to the larger unit: 59 gives 59 minutes, 60 gives 1 hour, 1439 gives 23 hours
// and 1440 gives 1 day. Zero and negative input read as just now.
NumberedText TimeSince(int minutes) {
  using namespace social_text;
  if (minutes < 1) return {kJustNow, std::nullopt};
  if (minutes < kMinutesPerHour) return {kMinutesAgo, minutes};
  if (minutes < kMinutesPerDay) return {kHoursAgo, minutes / kMinutesPerHour};
  return {kDaysAgo, minutes / kMinutesPerDay};
}

std::string TimeSinceText(int minutes) {
  const NumberedText text = TimeSince(minutes);
  return text.number ? SocialText(text.id, *text.number) : SocialText(text.id);
}

std::string CountInBrackets(int count, std::string_view zero_id) {
  if (count > 0) return "(" + std::to_string(count) + ")";
  return SocialText(zero_id);
}

std::optional<int> NumberInBrackets(std::string_view label) {
  const std::size_t open = label.find('(');
  // Searching from the opening bracket skips an earlier closing one: in "a)b(12)" open is 3, close
  // is 6 and "12" is read.
  const std::size_t close = label.find(')', open == std::string_view::npos ? 0 : open);
  if (open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
  int number = 0;
  const char* first = label.data() + open + 1;
  const char* last = label.data() + close;
  auto [end, error] = std::from_chars(first, last, number);
  // "()" and a number too big for int set error, while "(12a)" stops short of last; each gives
  // none.
  if (error != std::errc() || end != last) return std::nullopt;
  return number;
}

std::string AvatarOrDefault(const std::string& avatar) {
  if (avatar.empty() || avatar == "0") return social_sprite::kDefaultAvatar;
  return avatar;
}

void ShowAvatar(engine::Image& image, const std::string& avatar) {
  if (!image.SetSprite(AvatarOrDefault(avatar))) image.SetSprite(social_sprite::kDefaultAvatar);
}

std::string ShownText(std::string_view text, std::size_t max_chars, bool lines) {
  std::string shown;
  shown.reserve(std::min(text.size(), max_chars * 4));
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool starts_char = (byte & 0xC0) != 0x80;
    // Stops at the first byte of the next character rather than when the count is reached, so the
    // last character keeps its continuation bytes: with a limit of 1, both bytes of "é" stay and a
    // following "a" ends the loop.
    if (starts_char && chars == max_chars) break;
    if (starts_char) ++chars;
    if (byte < 0x20 || byte == 0x7F) {
      shown += (byte == '\n' && lines) ? '\n' : ' ';
      continue;
    }
    shown += static_cast<char>(byte);
  }
  return shown;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  // Continuation bytes have the form 10xxxxxx and add nothing, so the two bytes of "é" count as 1.
  for (char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

const std::string& OwnUserId() { return PlayerServerData::m_ResLogin.user_id; }

// The empty check keeps a missing id from matching an own id that is itself empty.
bool IsOwnUser(const std::string& user_id) { return !user_id.empty() && user_id == OwnUserId(); }

void ShowFollowLook(engine::Image* image, engine::Text* label, bool followed) {
  if (image) image->SetSprite(followed ? social_sprite::kFollowed : social_sprite::kNotFollowed);
  if (label) label->SetText(SocialText(followed ? social_text::kFollowing : social_text::kFollow));
}

void BindClick(engine::Button& button, const engine::Component& owner,
               std::function<void()> action) {
  button.onClick.Set(owner.id(), [action = std::move(action)] {
    UiSound::Play(UiSound::kClick);
    if (action) action();
  });
}

void ClearClick(engine::Button& button) { button.onClick.Clear(); }

namespace {

// The social screen in front: the last shown copy under the host.
ViewBase* FrontSocialScreen() {
  ViewContr* host = ViewContr::Instance.Get();
  if (!host) return nullptr;
  engine::GameObject& root = host->gameObject();
  // The test compares before it decrements, so the body runs from the last child down to index
  // kFixedChildren, and not at all when there are no more children than that.
  for (std::size_t i = root.childCount();
       i-- > static_cast<std::size_t>(ViewContr::kFixedChildren);) {
    engine::GameObject& child = root.GetChild(i);
    if (!child.activeSelf() || child.isDestroying()) continue;
    if (auto* view = child.GetComponent<ViewBase>()) return view;
  }
  return nullptr;
}

}  // namespace

void ShowServerProblem() {
  ViewManager* manager = ViewManager::Instance();
  if (!manager) return;
  auto data = std::make_shared<PromptBoxViewData>();
  // Closing the box makes the menu follow the screen beneath it on the back stack, which is never
  // a social one; once it has closed, the menu is pointed back at the social screen in front.
  data->Callback = [](const std::string&) {
    ViewContr* host = ViewContr::Instance.Get();
    if (!host) return;
    // The delay lets the box finish closing; the manager and the front screen are looked up only
    // then, as both may have changed.
    engine::Timers::After(host->id(), 0, [] {
      ViewManager* views = ViewManager::Instance();
      ViewBase* front = FrontSocialScreen();
      if (front && views && views->IsViewOpened<MenuView>()) FreshMenuFor(front);
    });
  };
  data->Content = SocialText(social_text::kServerProblem);
  data->btn1Text = SocialText(kConfirm);
  data->btn1Color = popBtnColorType::blue;
  data->isOneBtn = true;
  manager->OpenView<PromptBoxView>(data);
}

void CloseMenu() {
  if (ViewManager* manager = ViewManager::Instance()) manager->CloseView(kMenuView);
}

void OpenMenuFor(ViewBase* view) {
  if (ViewManager* manager = ViewManager::Instance()) manager->OpenView(kMenuView, nullptr);
  // Comes after opening, since FreshMenuFor does nothing when it finds no menu.
  FreshMenuFor(view);
}

void FreshMenuFor(ViewBase* view) {
  ViewManager* manager = ViewManager::Instance();
  if (MenuView* menu = manager ? manager->GetView<MenuView>() : nullptr) menu->OnFreshMenuUI(view);
}

bool IsViewNamed(const ViewBase* view, std::string_view name) {
  if (!view) return false;
  const std::string& object = view->gameObject().name();
  return object == name || object == std::string(name) + "(Clone)";
}

ViewBase* OpenProfile(const std::string& user_id, ViewBase* up) {
  ViewContr* host = ViewContr::Instance.Get();
  // Leaves before `up` is hidden, so without a host the calling screen stays visible.
  if (!host) return nullptr;
  auto data = std::make_shared<ViewData>();
  const bool own = IsOwnUser(user_id);
  data->OpenType = own ? ViewData::UserDataDOpenType::MySelf : ViewData::UserDataDOpenType::Other;
  data->UserDataId = own ? OwnUserId() : user_id;
  data->m_UpView = up;
  if (up) up->gameObject().SetActive(false);
  UserDataView* profile = nullptr;
  // The callback captures locals by reference and `profile` is returned below, so this counts on
  // CreateView running it before it returns.
  host->CreateView(host->m_UserDataView.Get(), [&](engine::GameObject& clone) {
    profile = clone.GetComponent<UserDataView>();
    if (profile) profile->Open(data);
  });
  CloseMenu();
  return profile;
}

}  // namespace hemline::game
