/*
 * Shows one player's profile: counts, follow button and a row per post, plus a compact header that
 * fades in as the list scrolls. Open finds the parts and asks the server for the player through
 * GetData; the reply enters ShowReply, which keeps a copy, writes the texts, binds the buttons,
 * builds the rows and then refreshes the compact header. Both headers' buttons lead back to the
 * same methods of the profile, so the follow state and follower count live in one place. Replies
 * and timers hold handles rather than pointers, because the screen can be destroyed while they are
 * pending. The datadic map links row objects to their posts, and datadicOwner tells which profile
 * filled it.
 */
#include "game/social/user_data_view.h"

#include <memory>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/time/timer_scheduler.h"
#include "engine/ui/layout.h"
#include "game/app/net/player_server_data.h"
#include "game/app/net/reply_text.h"
#include "game/app/net/server_call.h"
#include "game/app/view/view_manager.h"
#include "game/app/widgets/anim_tool.h"
#include "game/social/social_common.h"
#include "game/social/user_data_item.h"
#include "game/social/view_contr.h"

namespace hemline::game {

namespace {

constexpr const char* kContentPath = "BG/TopUI/Scroll View/Viewport/Content";
// Ends with a slash because FindParts appends the part names directly to it.
constexpr const char* kTopPath = "BG/TopUI/Scroll View/Viewport/Content/TopUIDown/";
constexpr float kSpinnerTurnSeconds = 1;
constexpr double kLayoutEvery = 0.5;
constexpr float kHeaderFadeSeconds = 0.1f;
// A scroll offset divided by this gives the compact header's alpha: an offset of 51 gives 51 / 255
// = 0.2.
constexpr float kOpaque = 255;
constexpr const char* kSettingView = "SettingView";

// Null stands both for a missing object and for an object without a T, so users of the stored
// handles test them first and a screen lacking a part still works.
template <class T>
T* FindPart(engine::GameObject& root, const std::string& path) {
  engine::GameObject* found = root.Find(path);
  return found ? found->GetComponent<T>() : nullptr;
}

// The label goes on the first line and the number below it.
std::string CountLabel(std::string_view id, int count) {
  return SocialText(id) + "\n" + std::to_string(count);
}

void OpenSettings() {
  if (ViewManager* manager = ViewManager::Instance()) manager->OpenView(kSettingView, nullptr);
}

void ShowSettingsButton(engine::Button* button, bool own) {
  if (!button) return;
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) {
    image->SetSprite(own ? social_sprite::kSettings : social_sprite::kMore);
    // The native size comes from the sprite, so this has to follow SetSprite.
    image->SetNativeSize();
  }
  button->gameObject().SetActive(own);
}

// On the player's own profile the follow button serves to write a post: it borrows the followed
// sprite and gets its own label.
void ShowPublishLook(engine::Button* button, engine::Text* label) {
  if (button) {
    if (auto* image = button->gameObject().GetComponent<engine::Image>())
      image->SetSprite(social_sprite::kFollowed);
  }
  if (label) label->SetText(SocialText(social_text::kNewPost));
}

}  // namespace

// ---- The compact header -------------------------------------------------------------------------

void UserDataTopUIUp::InitComponent(UserDataView& view) {
  engine::GameObject& root = gameObject();
  m_TopUIUpBackBtn = FindPart<engine::Button>(root, "BackBtn");
  m_TopUIUpSetBtn = FindPart<engine::Button>(root, "SetBtn");
  m_TopUIUpUserIcon = FindPart<engine::Image>(root, "UserIcon");
  m_TopUIUpUserName = FindPart<engine::Text>(root, "UserIcon/UserNameText");
  m_TopUIUpConcernBtn = FindPart<engine::Button>(root, "ConcernBtn");
  m_TopUIUpConcernBtnText = FindPart<engine::Text>(root, "ConcernBtn/ConcernBtnText");
  m_UserDataView = view;
  // The click handlers capture this handle, so a click that comes after the profile is gone does
  // nothing.
  engine::Handle<UserDataView> profile(view);
  if (m_TopUIUpBackBtn)
    BindClick(*m_TopUIUpBackBtn, *this, [profile] {
      if (profile) profile->OnClickBack();
    });
  // Open runs this again on a reopened profile; without the clearing, the children would be listed
  // twice and faded twice.
  m_ChildImageList.clear();
  m_ChildTextList.clear();
  // Direct children only: the name under UserIcon and the label under ConcernBtn do not enter the
  // lists.
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    engine::GameObject& child = root.GetChild(i);
    if (auto* image = child.GetComponent<engine::Image>()) m_ChildImageList.push_back(image);
    if (auto* text = child.GetComponent<engine::Text>()) m_ChildTextList.push_back(text);
  }
}

void UserDataTopUIUp::Refresh(UserDataView& view, const GetPlayerData& data) {
  // Both buttons lose their earlier action before the own or other case is chosen. On another
  // player's profile the settings button then stays without one.
  if (m_TopUIUpSetBtn) ClearClick(*m_TopUIUpSetBtn);
  if (m_TopUIUpConcernBtn) ClearClick(*m_TopUIUpConcernBtn);
  shown_user_ = data.user_id;
  if (m_TopUIUpUserIcon) ShowAvatar(*m_TopUIUpUserIcon, data.avatar);
  if (m_TopUIUpUserName) m_TopUIUpUserName->SetText(ShownText(data.name, kMaxNameChars, false));
  const bool own = view.OpenType() == ViewData::UserDataDOpenType::MySelf;
  ShowSettingsButton(m_TopUIUpSetBtn.Get(), own);
  engine::Handle<UserDataView> profile(view);
  if (own) {
    ShowPublishLook(m_TopUIUpConcernBtn.Get(), m_TopUIUpConcernBtnText.Get());
    if (m_TopUIUpSetBtn) BindClick(*m_TopUIUpSetBtn, *this, OpenSettings);
    if (m_TopUIUpConcernBtn)
      BindClick(*m_TopUIUpConcernBtn, *this, [profile] {
        if (profile) profile->OpenSendView();
      });
    return;
  }
  SetFollowLook(data.is_followed);
  if (m_TopUIUpConcernBtn)
    BindClick(*m_TopUIUpConcernBtn, *this, [profile] {
      if (profile) profile->ToggleFollow();
    });
}

// Also called by UserDataView::SetFollowLook, so that the two headers agree after a follow.
void UserDataTopUIUp::SetFollowLook(bool followed) {
  engine::Image* image = m_TopUIUpConcernBtn
                             ? m_TopUIUpConcernBtn->gameObject().GetComponent<engine::Image>()
                             : nullptr;
  ShowFollowLook(image, m_TopUIUpConcernBtnText.Get(), followed);
}

void UserDataTopUIUp::FadeTo(float alpha, float seconds) {
  for (const auto& image : m_ChildImageList) {
    if (engine::Image* shown = image.Get()) engine::Tweens::Fade(*shown, alpha, seconds);
  }
  for (const auto& text : m_ChildTextList) {
    if (engine::Text* shown = text.Get()) engine::Tweens::Fade(*shown, alpha, seconds);
  }
}

// ---- The profile --------------------------------------------------------------------------------

void UserDataView::OnCreate() {
  // The turning starts once, here; ShowWait merely shows and hides the object around it.
  if (engine::GameObject* spinner = m_WaitImage.Get())
    SpinForever(spinner->transform(), kSpinnerTurnSeconds);
}

void UserDataView::OnDestroy() {
  // The rows go with the profile; the options screen must find none of them.
  if (datadicOwner.Get() == this || !datadicOwner) {
    datadic.clear();
    datadicOwner = nullptr;
  }
}

void UserDataView::FindParts() {
  engine::GameObject& root = gameObject();
  const std::string top = kTopPath;
  m_TopUIDownBackBtn = FindPart<engine::Button>(root, top + "BackBtn/Btn");
  m_TopUIDownSetBtn = FindPart<engine::Button>(root, top + "SetBtn");
  m_TopUIDownUserIcon = FindPart<engine::Image>(root, top + "UserIcon");
  m_TopUIDownUserName = FindPart<engine::Text>(root, top + "UserIcon/UserNameContent/UserNameText");
  m_TopUIDownUserId = FindPart<engine::Text>(root, top + "UserIcon/UserIdContent/UserIdText");
  m_TopUIDownUserLevel = FindPart<engine::Text>(root, top + "UserIcon/UserLevel/UserLevelText");
  m_TopUIDownConcernBtn = FindPart<engine::Button>(root, top + "ConcernBtn");
  m_TopUIDownConcernBtnText = FindPart<engine::Text>(root, top + "ConcernBtn/ConcernBtnText");
  m_PopularityCountText = FindPart<engine::Text>(root, top + "BaseData/PopularityCountText");
  m_FansCountText = FindPart<engine::Text>(root, top + "BaseData/FansCountText");
  m_ConcernCountText = FindPart<engine::Text>(root, top + "BaseData/ConcernCountText");
  m_TipsText = FindPart<engine::Text>(root, top + "Tips");
  // The row template sits directly under the root, outside the scrolled content, so FillPostRows
  // can clear the content without losing it.
  m_TopUIDownItem = root.Find("DataItem");
  if (engine::GameObject* content = root.Find(kContentPath))
    m_TopUIDownObjContent = content->rectTransform();
  m_UserDataTopUIUp = FindPart<UserDataTopUIUp>(root, "BG/TopUI/TopUIUp");
}

void UserDataView::Open(ViewDataPtr data) {
  gameObject().SetActive(true);
  SetStatu(ViewStatu::开启);
  FindParts();
  if (m_UserDataTopUIUp) {
    m_UserDataTopUIUp->InitComponent(*this);
    m_UserDataTopUIUp->gameObject().SetActive(false);
  }
  // An empty record replaces a null one, so the reads below need no check.
  m_ViewData = data ? data : std::make_shared<ViewData>();
  m_OpenType = m_ViewData->OpenType;
  // The remembered offset and the content's real position are both set to zero. UpdateHeader then
  // sees no change and leaves the compact header hidden until the player scrolls.
  topUIUpObjContentY = 0;
  if (m_TopUIDownObjContent)
    m_TopUIDownObjContent->SetAnchoredPosition({m_TopUIDownObjContent->anchoredPosition().x, 0});
  CloseMenu();
  // The screen that led here is hidden while the profile is open; OnClickBack shows it again.
  if (ViewBase* up = m_ViewData->m_UpView.Get()) up->gameObject().SetActive(false);
  GetData(m_ViewData->UserDataId);
  engine::Handle<UserDataView> self(*this);
  // The list buttons keep a share in this opening's data, so they go on naming the player it was
  // opened for.
  ViewDataPtr shown = m_ViewData;
  if (m_FanBtn) BindClick(*m_FanBtn, *this, [this, shown] { OnClickFansBtn(shown); });
  if (m_ConBtn) BindClick(*m_ConBtn, *this, [this, shown] { OnClickConBtn(shown); });
  if (m_TopUIDownBackBtn) BindClick(*m_TopUIDownBackBtn, *this, [this] { OnClickBack(); });
  if (IsOwn()) {
    // This callback is shared state that outlives the screen. The handle turns it into a no-op
    // once the profile is destroyed, and the next own profile replaces it.
    PlayerServerData::RefreshProfile = [self](const std::string& user_id) {
      if (self) self->RefreshIconNameLevel(user_id);
    };
  }
}

bool UserDataView::IsOwn() const { return m_OpenType == ViewData::UserDataDOpenType::MySelf; }

void UserDataView::ShowWait(bool on) {
  if (m_WaitObj) m_WaitObj->SetActive(on);
}

void UserDataView::GetData(const std::string& userid) {
  GetPlayerDataParam request{userid, PlayerServerData::m_ResLogin.session_token};
  // The request carries the session token, which is masked before the text reaches the log.
  engine::log::Info("GetData === {}", MaskToken(WriteServerJson(request)));
  ShowWait(true);
  // Numbers the loads so that a late reply cannot overwrite a newer one. If load 1 answers after
  // load 2 has begun, it carries 1 while load_serial_ is 2: it is dropped, and the wait cover
  // stays up for load 2.
  const int serial = ++load_serial_;
  engine::Handle<UserDataView> self(*this);
  CallServer(
      server_routes::kPlayerInfo, request,
      [self, serial](const GetPlayerData& reply) {
        if (UserDataView* profile = self.Get(); profile && serial == profile->load_serial_)
          profile->ShowReply(reply);
      },
      [self, serial](const ServerFailure&) {
        UserDataView* profile = self.Get();
        if (!profile || serial != profile->load_serial_) return;
        profile->ShowWait(false);
        ShowServerProblem();
      });
}

void UserDataView::ShowReply(const GetPlayerData& reply) {
  ShowWait(false);
  shown_ = reply;
  // Filled in on the kept copy, because the compact header is refreshed from shown_ as well.
  shown_.avatar = AvatarOrDefault(reply.avatar);
  shown_user_ = reply.user_id;
  followed_ = reply.is_followed;
  if (m_TopUIDownUserName)
    m_TopUIDownUserName->SetText(ShownText(reply.name, kMaxNameChars, false));
  if (m_TopUIDownUserId)
    m_TopUIDownUserId->SetText("uid:" + ShownText(reply.user_id, kMaxNameChars, false));
  // The reply carries no level: the own one is known, another player's is on their posts.
  if (m_TopUIDownUserLevel) {
    // For another player without posts there is no level to take: 0 is written, but the badge
    // around the text is hidden.
    const bool known = IsOwn() || !reply.tweets.empty();
    const int level = IsOwn() ? PlayerServerData::m_ResLogin.level
                      : known ? reply.tweets.front().level
                              : 0;
    m_TopUIDownUserLevel->SetText(std::to_string(level));
    if (engine::GameObject* badge = m_TopUIDownUserLevel->gameObject().parent())
      badge->SetActive(known);
  }
  // The counts are kept as numbers so that a like or a follow can adjust them without loading the
  // profile again.
  likesCount = reply.likes_num;
  FansCount = reply.followers_num;
  ConCount = reply.following_num;
  if (m_PopularityCountText)
    m_PopularityCountText->SetText(CountLabel(social_text::kLikes, likesCount));
  ShowCounts(FansCount);
  if (m_ConcernCountText)
    m_ConcernCountText->SetText(CountLabel(social_text::kFollowingCount, ConCount));
  if (m_TopUIDownUserIcon) ShowAvatar(*m_TopUIDownUserIcon, shown_.avatar);
  if (IsOwn())
    ShowPublishLook(m_TopUIDownConcernBtn.Get(), m_TopUIDownConcernBtnText.Get());
  else
    SetFollowLook(followed_);
  if (m_TipsText)
    m_TipsText->SetText(SocialText(social_text::kPosts) + "(" +
                        std::to_string(reply.tweets.size()) + ")");
  BindButtons();
  FillPostRows();
  if (m_UserDataTopUIUp) m_UserDataTopUIUp->Refresh(*this, shown_);
}

void UserDataView::ShowCounts(int followers) {
  if (m_FansCountText) m_FansCountText->SetText(CountLabel(social_text::kFollowers, followers));
}

void UserDataView::SetFollowLook(bool followed) {
  engine::Image* image = m_TopUIDownConcernBtn
                             ? m_TopUIDownConcernBtn->gameObject().GetComponent<engine::Image>()
                             : nullptr;
  ShowFollowLook(image, m_TopUIDownConcernBtnText.Get(), followed);
  // The compact header may be hidden now, but it must show the same state when it fades in.
  if (m_UserDataTopUIUp && !IsOwn()) m_UserDataTopUIUp->SetFollowLook(followed);
}

void UserDataView::BindButtons() { ShowData(); }

void UserDataView::ShowData() {
  if (IsOwn())
    ShowMySelf();
  else
    ShowOther();
}

void UserDataView::ShowMySelf() {
  ShowSettingsButton(m_TopUIDownSetBtn.Get(), true);
  if (m_TopUIDownSetBtn) BindClick(*m_TopUIDownSetBtn, *this, OpenSettings);
  if (m_TopUIDownConcernBtn) BindClick(*m_TopUIDownConcernBtn, *this, [this] { OpenSendView(); });
}

void UserDataView::ShowOther() {
  ShowSettingsButton(m_TopUIDownSetBtn.Get(), false);
  if (m_TopUIDownSetBtn) ClearClick(*m_TopUIDownSetBtn);
  if (m_TopUIDownConcernBtn) BindClick(*m_TopUIDownConcernBtn, *this, [this] { ToggleFollow(); });
}

void UserDataView::OpenSendView() {
  ViewContr* host = ViewContr::Instance.Get();
  if (!host) return;
  auto data = std::make_shared<ViewData>();
  data->m_UpView = this;
  // The callback captures locals by reference, so it has to run before CreateView returns.
  host->CreateView(host->m_SendNewDataView.Get(), [&](engine::GameObject& clone) {
    host->m_OpenSendView = this;
    if (auto* view = clone.GetComponent<ViewBase>()) view->Open(data);
  });
}

void UserDataView::ToggleFollow() {
  // shown_user_ is empty until the first reply, and there is nobody to follow before that.
  if (IsOwn() || shown_user_.empty()) return;
  ShowWait(true);
  // Both headers can send the request, so both buttons are off until the answer; a second tap
  // meanwhile would ask for another change.
  for (engine::Button* button :
       {m_TopUIDownConcernBtn.Get(),
        m_UserDataTopUIUp ? m_UserDataTopUIUp->m_TopUIUpConcernBtn.Get() : nullptr}) {
    if (button) button->SetInteractable(false);
  }
  engine::Handle<UserDataView> self(*this);
  // The request names the player but not the wanted state. What the reply reports is taken as the
  // new state.
  CallServer(
      server_routes::kFollow, ConcernParam{PlayerServerData::m_ResLogin.session_token, shown_user_},
      [self](const ResConcern& reply) {
        if (UserDataView* profile = self.Get()) profile->OnFollowReply(reply.follow_success);
      },
      [self](const ServerFailure&) {
        UserDataView* profile = self.Get();
        if (!profile) return;
        // Passing the unchanged state goes through the usual ending: the wait cover goes, the
        // buttons come back on and the count stays.
        profile->OnFollowReply(profile->followed_);
        ShowServerProblem();
      });
}

void UserDataView::OnFollowReply(bool followed) {
  ShowWait(false);
  for (engine::Button* button :
       {m_TopUIDownConcernBtn.Get(),
        m_UserDataTopUIUp ? m_UserDataTopUIUp->m_TopUIUpConcernBtn.Get() : nullptr}) {
    if (button) button->SetInteractable(true);
  }
  // The count follows what happened, so following and then unfollowing ends where it began.
  if (followed != followed_) FansCount += followed ? 1 : -1;
  // Set after the comparison above, which needs the previous state. With 10 followers, a first
  // follow gives 11 and an unfollow 10 again, while a reply that repeats the known state changes
  // nothing.
  followed_ = followed;
  shown_.is_followed = followed;
  SetFollowLook(followed);
  ShowCounts(FansCount);
}

void UserDataView::FillPostRows() {
  engine::RectTransform* content = m_TopUIDownObjContent.Get();
  engine::GameObject* row_template = m_TopUIDownItem.Get();
  if (!content) return;
  engine::GameObject& list = content->gameObject();
  // Child 0 is kept, as the profile's header lives in this same content. The index moves on after
  // each Destroy, which relies on the children keeping their places until the loop is done.
  for (std::size_t i = 1; i < list.childCount(); ++i) engine::Destroy(list.GetChild(i));
  datadic.clear();
  datadicOwner = *this;
  // The cards keep a pointer to posts_ and an index into it, and a like is written there. Adding
  // or removing entries while rows are up would make cards point at the wrong post.
  posts_ = shown_.tweets;
  if (row_template) {
    // Rows are made from the end of the list, so the last post comes first: three posts give rows
    // for 2, 1, 0. A card's m_Id is the index in posts_, not its place on the screen.
    for (int i = static_cast<int>(posts_.size()) - 1; i >= 0; --i) {
      engine::GameObject& row = engine::Instantiate(*row_template, &list);
      row.SetActive(true);
      row.transform().SetLocalScale({1, 1, 1});
      auto* card = row.GetComponent<UserDataItem>();
      if (!card) continue;
      card->m_ViewBase = this;
      card->m_Id = i;
      // Init must come before Refresh, which writes into the parts Init finds; the owner and index
      // set above are read by Refresh too.
      card->Init();
      card->Refresh(0, posts_);
      // A copy made now, so a later like on the card does not show in it.
      datadic[&row] = posts_[i];
    }
  }
  // One repeating rebuild keeps the rows laid out while their pictures settle.
  if (layout_loop_started_) return;
  // Set once per profile: a later refill returns above and is laid out by the timer already
  // running, within half a second.
  layout_loop_started_ = true;
  engine::Handle<engine::RectTransform> rect(*content);
  auto rebuild = [rect] {
    if (engine::RectTransform* shown = rect.Get())
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*shown);
  };
  rebuild();
  engine::Timers::Every(id(), kLayoutEvery, rebuild);
}

// Drops the row of a deleted post without a new load. posts_ keeps its entry on purpose of the
// indices: the remaining cards would otherwise be shifted by one.
void UserDataView::RemovePostRow(const std::string& tweet_id) {
  for (auto it = datadic.begin(); it != datadic.end(); ++it) {
    if (it->second.tweet_id != tweet_id) continue;
    // The row is an object of the profile that filled datadic; find it among the live rows.
    engine::RectTransform* content = m_TopUIDownObjContent.Get();
    if (content) {
      engine::GameObject& list = content->gameObject();
      for (std::size_t i = 1; i < list.childCount(); ++i) {
        // The map's key is compared as an address and not followed, so an entry whose row is
        // already gone does no harm.
        if (&list.GetChild(i) == it->first) engine::Destroy(list.GetChild(i));
      }
    }
    datadic.erase(it);
    // Counted from datadic, since posts_ still holds the removed post.
    if (m_TipsText)
      m_TipsText->SetText(SocialText(social_text::kPosts) + "(" + std::to_string(datadic.size()) +
                          ")");
    // The erase made the iterator invalid, so the loop must not advance it.
    return;
  }
}

// Called by a card when its post is liked. The number is raised locally and replaced by the
// server's at the next ShowReply.
void UserDataView::RefreshPopularity() {
  // Every like counts, so two likes on two cards add two.
  ++likesCount;
  if (m_PopularityCountText)
    m_PopularityCountText->SetText(CountLabel(social_text::kLikes, likesCount));
}

void UserDataView::OnClickBack() {
  // Read before the profile is destroyed, and null when the screen that led here no longer exists.
  ViewBase* up = m_ViewData ? m_ViewData->m_UpView.Get() : nullptr;
  engine::Destroy(gameObject());
  // Another profile, or the comments screen a commenter's avatar came from, shows without the
  // menu: the menu's top bar would cover its own back button and leave no way out of it.
  if (up &&
      (up->gameObject().name() == "UserDataView(Clone)" || IsViewNamed(up, "UserConmmentView")))
    CloseMenu();
  else
    OpenMenuFor(up);
  if (up) up->gameObject().SetActive(true);
}

void UserDataView::OnClickFansBtn(ViewDataPtr data) {
  if (m_FansList && data) m_FansList->Open(data->UserDataId, *this);
}

void UserDataView::OnClickConBtn(ViewDataPtr data) {
  if (m_ConList && data) m_ConList->Open(data->UserDataId, *this);
}

void UserDataView::UpdateHeader() {
  if (!m_TopUIDownObjContent || !m_UserDataTopUIUp) return;
  const float y = m_TopUIDownObjContent->anchoredPosition().y;
  // Runs each frame, so an unmoved list must return here, or a new fade would start every time.
  if (y == topUIUpObjContentY) return;
  if (y > kHeaderFrom && y < kHeaderTo) {
    topUIUpObjContentY = y;
    m_UserDataTopUIUp->gameObject().SetActive(true);
    m_UserDataTopUIUp->FadeTo(y / kOpaque, kHeaderFadeSeconds);
  } else if (y < kHeaderFrom) {
    topUIUpObjContentY = y;
    m_UserDataTopUIUp->gameObject().SetActive(false);
    // Pulling the list past its top can make the offset negative; the alpha is then held at 0.
    m_UserDataTopUIUp->FadeTo(std::max(0.f, y / kOpaque), kHeaderFadeSeconds);
  }
}

void UserDataView::OnUpdate() { UpdateHeader(); }

}  // namespace hemline::game
