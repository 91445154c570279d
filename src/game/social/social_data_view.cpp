/*
 * Drives a scrolling feed that shows a long list of posts on a small set of cards. Opening it or
 * picking a tab runs RefreshDataContent, which resets the scroll state, then LoadTab, whose reply
 * fills the shared list of loaded posts and the cards. From then on OnUpdate follows the content's
 * y: a pull past the top reloads the tab, while a scroll down or up lets RecycleDown or RecycleUp
 * move a card from one end to the other. PlaceCard hangs each card under its predecessor, so
 * bottoms must become known in post order.
 */
#include "game/social/social_data_view.h"

#include <algorithm>
#include <memory>

#include "engine/anim/tweens.h"
#include "engine/input/input_dispatcher.h"
#include "game/app/net/player_server_data.h"
#include "game/app/net/server_call.h"
#include "game/app/widgets/anim_tool.h"
#include "game/social/social_common.h"
#include "game/social/social_links.h"
#include "game/social/view_contr.h"

namespace hemline::game {

namespace {

constexpr float kSpinnerTurnSeconds = 2;

// A reference to one static list, not a copy: it outlives the feed, and clearing or extending it
// here changes it for every other reader.
std::vector<PlayerSendData>& LoadedPosts() { return PlayerServerData::m_PlayerSendDataList; }

// The server path of a tab, or none for a value that names no tab.
const ServerRoute<NewUserDataParam, GetNewUserData>* RouteOf(ViewData::DataDShowType tab) {
  switch (tab) {
    case ViewData::DataDShowType::ConcernBtn:
      return &server_routes::kFeedFollowing;
    case ViewData::DataDShowType::SuggestBtn:
      return &server_routes::kFeedRecommend;
    case ViewData::DataDShowType::NewBtn:
      return &server_routes::kFeedLatest;
  }
  return nullptr;
}

// Gives null both when the path leads nowhere and when the object there has no T, so a part
// missing from the screen leaves an empty handle, which is tested before use.
template <class T>
T* FindPart(engine::GameObject& root, std::string_view path) {
  engine::GameObject* found = root.Find(path);
  return found ? found->GetComponent<T>() : nullptr;
}

bool PointerHeld() { return engine::Input::TouchCount() > 0; }

// True only in a frame in which some finger first touches; PointerHeld stays true for as long as
// one is down.
bool PointerWentDown() {
  for (int i = 0; i < engine::Input::TouchCount(); ++i) {
    if (engine::Input::GetTouch(i).phase == engine::Touch::Phase::kBegan) return true;
  }
  return false;
}

}  // namespace

void SocialDataView::OnCreate() {
  if (engine::GameObject* spinner = m_WaitImage.Get())
    SpinForever(spinner->transform(), kSpinnerTurnSeconds);
}

void SocialDataView::FindParts() {
  engine::GameObject& root = gameObject();
  if (engine::GameObject* content = root.Find("BG/Scroll View/Viewport/Content"))
    m_DataContent = content->rectTransform();
  m_UserDataBtn = FindPart<engine::Button>(root, "BG/TopUI/TopUIUp/UserIcon");
  m_UserLevelText =
      FindPart<engine::Text>(root, "BG/TopUI/TopUIUp/UserIcon/UserLevel/UserLevelText");
  m_ConcernBtn = FindPart<engine::Button>(root, "BG/TopUI/TopUIUp/ConcernBtn");
  m_SuggestBtn = FindPart<engine::Button>(root, "BG/TopUI/TopUIUp/SuggestBtn");
  m_NewBtn = FindPart<engine::Button>(root, "BG/TopUI/TopUIUp/NewBtn");
  m_FindObj = root.Find("Find");
  m_FindBtn = FindPart<engine::Button>(root, "BG/TopUI/TopUIUp/FindBtn");
  m_FindBackBtn = FindPart<engine::Button>(root, "Find/BG/Top/Back");
  m_FindInterestedView = FindPart<InterestedPeople>(root, "Find/BG/InterestedPeople");
}

void SocialDataView::Open(ViewDataPtr /*data*/) {
  SendEnterFeedEvent();
  gameObject().SetActive(true);
  SetStatu(ViewStatu::开启);
  // Must come before RegisterButtons and the level text below, which skip any part whose handle is
  // still empty.
  FindParts();
  RegisterButtons();
  // Only these two marks are switched here; the recommended tab's mark keeps the state it has,
  // since SelectTab, which sets all three, is not used for opening.
  if (m_ConcernImage) m_ConcernImage->SetActive(false);
  if (m_NewImage) m_NewImage->SetActive(false);
  const ResLogin& login = PlayerServerData::m_ResLogin;
  if (m_UserLevelText) m_UserLevelText->SetText(std::to_string(login.level));
  if (m_Icon) ShowAvatar(*m_Icon, login.avatar);
  RefreshDataContent(static_cast<int>(ViewData::DataDShowType::SuggestBtn));
}

void SocialDataView::RegisterButtons() {
  using Tab = ViewData::DataDShowType;
  if (m_UserDataBtn) BindClick(*m_UserDataBtn, *this, [this] { OpenOwnProfile(); });
  if (m_ConcernBtn) BindClick(*m_ConcernBtn, *this, [this] { SelectTab(Tab::ConcernBtn); });
  if (m_SuggestBtn) BindClick(*m_SuggestBtn, *this, [this] { SelectTab(Tab::SuggestBtn); });
  if (m_NewBtn) BindClick(*m_NewBtn, *this, [this] { SelectTab(Tab::NewBtn); });
  if (m_FindBtn) BindClick(*m_FindBtn, *this, [this] { FindViewShow(); });
  if (m_FindBackBtn)
    BindClick(*m_FindBackBtn, *this, [this] {
      if (m_FindObj) m_FindObj->SetActive(false);
    });
}

void SocialDataView::SelectTab(ViewData::DataDShowType tab) {
  using Tab = ViewData::DataDShowType;
  if (m_ConcernImage) m_ConcernImage->SetActive(tab == Tab::ConcernBtn);
  if (m_SuggestImage) m_SuggestImage->SetActive(tab == Tab::SuggestBtn);
  if (m_NewImage) m_NewImage->SetActive(tab == Tab::NewBtn);
  RefreshDataContent(static_cast<int>(tab));
}

void SocialDataView::OpenOwnProfile() {
  // The menu is touched only when a profile really opened.
  if (ViewBase* profile = OpenProfile(OwnUserId(), this)) FreshMenuFor(profile);
}

void SocialDataView::FindViewShow() {
  if (m_FindObj) m_FindObj->SetActive(true);
  if (m_FindInterestedView) m_FindInterestedView->Show();
  if (m_FindPlayers) m_FindPlayers->SetActive(false);
}

float SocialDataView::ContentY() const {
  return m_DataContent ? m_DataContent->anchoredPosition().y : 0;
}

void SocialDataView::SetContentY(float y) {
  if (!m_DataContent) return;
  m_DataContent->SetAnchoredPosition({m_DataContent->anchoredPosition().x, y});
}

void SocialDataView::RefreshDataContent(int type) {
  listindex = 0;
  m_ContentY = 0;
  dataindex = 0;
  m_DataContentPosy = 0;
  // Has to equal the y set further down. With 0 here, the next OnUpdate would see -150 below 0 and
  // take the reset for an upward scroll.
  m_OffSetPosY = kLoadingContentY;
  isDown = isUp = false;
  m_UserItemPosYDic.clear();
  m_LocalPosY.clear();
  LoadedPosts().clear();
  for (std::size_t i = 0; i < m_UserDataItemList.size(); ++i) {
    UserDataItem* card = m_UserDataItemList[i].Get();
    if (!card) continue;
    card->m_ViewBase = this;
    // The position in the list becomes the post index, so the front card starts with post 0.
    // Recycling later keeps the ids ascending from front to back.
    card->m_Id = static_cast<int>(i);
    card->Init();
    // Blank cards stay out of sight until the reply fills them.
    card->gameObject().SetActive(false);
  }
  if (m_DataContent) m_DataContent->SetSizeDelta({0, 0});
  SetContentY(kLoadingContentY);
  if (m_ScrollView) {
    m_ScrollView->StopMovement();
    // The content is empty and parked at -150 during the load; a movement type that holds it to
    // its bounds would draw it away from there.
    m_ScrollView->SetMovementType(engine::MovementType::kUnrestricted);
  }
  // Set before LoadTab, which picks its route by it.
  ShowType = static_cast<ViewData::DataDShowType>(type);
  if (m_NoConTipsText) m_NoConTipsText->SetActive(false);
  LoadTab();
}

void SocialDataView::ShowWait(bool on) {
  if (m_Obj) m_Obj->SetActive(on);
}

void SocialDataView::LoadTab() {
  const auto* route = RouteOf(ShowType);
  // A value that names no tab ends here, with the list already emptied and no request sent.
  if (!route) return;
  // Taking a new number makes the replies still under way stale, those of LoadMore included, so
  // posts of the former tab cannot land in this one.
  const int serial = ++load_serial_;
  ShowWait(true);
  // The callbacks hold a handle rather than this, because the feed may be destroyed before the
  // reply comes.
  engine::Handle<SocialDataView> self(*this);
  CallServer(
      *route, NewUserDataParam{PlayerServerData::m_ResLogin.session_token},
      [self, serial](const GetNewUserData& reply) {
        // A reply of a load given up for a newer one (another tab, another pull) is dropped.
        if (SocialDataView* feed = self.Get(); feed && serial == feed->load_serial_)
          feed->ShowTabReply(reply);
      },
      [self, serial](const ServerFailure&) {
        SocialDataView* feed = self.Get();
        if (!feed || serial != feed->load_serial_) return;
        feed->OnLoadFailed();
      });
}

void SocialDataView::OnLoadFailed() {
  ShowWait(false);
  SetContentY(0);
  if (m_ScrollView) m_ScrollView->SetMovementType(engine::MovementType::kElastic);
  ShowServerProblem();
}

void SocialDataView::ShowTabReply(const GetNewUserData& reply) {
  if (m_ScrollView) m_ScrollView->SetInertia(true);
  ShowWait(false);
  // Content and remembered y go to 0 together, so that OnUpdate does not read the jump from -150
  // as a scroll down.
  SetContentY(0);
  m_OffSetPosY = 0;
  if (m_ScrollView) m_ScrollView->SetMovementType(engine::MovementType::kElastic);
  for (const auto& card : m_UserDataItemList) {
    if (card) card->gameObject().SetActive(false);
  }
  std::vector<PlayerSendData>& posts = LoadedPosts();
  posts.insert(posts.end(), reply.tweets.begin(), reply.tweets.end());
  for (const auto& card : m_UserDataItemList) {
    // Counts every card slot, filled or not. With ten cards it ends at 10, the index of the next
    // post to bring in, even if the reply held four posts; the next downward recycle then finds 10
    // >= 3 and asks for more.
    ++dataindex;
    if (card && card->m_Id < static_cast<int>(posts.size())) card->Refresh(0, posts);
  }
  if (m_NoConTipsText)
    m_NoConTipsText->SetActive(ShowType == ViewData::DataDShowType::ConcernBtn && posts.empty());
  // Enables the pull handling in OnUpdate from the first reply on; a reload does not take it back.
  ScviewBool = true;
}

void SocialDataView::RefreshContent(float contentY) {
  m_ContentY += contentY;
  if (m_DataContent) m_DataContent->SetSizeDelta({0, m_ContentY});
}

// Positions run downwards from 0, so bottoms are negative. If card 0 is 400 high, it sits at 0 and
// its bottom is noted as -400; card 1 with height 300 then sits at -400, its bottom is -700 and
// the content has grown to 700.
void SocialDataView::PlaceCard(UserDataItem& card) {
  float y = 0;
  if (card.m_Id > 0) {
    auto before = m_UserItemPosYDic.find(card.m_Id - 1);
    // Its predecessor is not placed yet: the card waits for it rather than staying where it was.
    if (before == m_UserItemPosYDic.end()) return;
    y = before->second;
  }
  if (engine::RectTransform* rect = card.gameObject().rectTransform())
    rect->SetAnchoredPosition({0, y});
  // A post placed before, such as one scrolled back to, only gets its position again. Adding its
  // height a second time would leave blank space at the end of the content.
  if (m_UserItemPosYDic.contains(card.m_Id)) return;
  m_UserItemPosYDic[card.m_Id] = y - card.m_TranY;
  RefreshContent(card.m_TranY);
  // A card recycled while this one waited for its own layout can be placed now.
  for (const auto& next : m_UserDataItemList) {
    UserDataItem* waiting = next.Get();
    // A recycled card gets its new m_Id before its new post, and until then carries the old post's
    // height. Comparing the shown index keeps such a card from being placed with the wrong height.
    // The recursion ends because each step goes to the next higher id.
    if (waiting && waiting->m_Id == card.m_Id + 1 && waiting->m_TranY > 0 &&
        waiting->ShownPostIndex() == waiting->m_Id)
      PlaceCard(*waiting);
  }
}

void SocialDataView::OnUpdate() {
  // The recycle methods take front() and back() without a test of their own, so an empty card list
  // must stop here.
  if (!m_DataContent || m_UserDataItemList.empty()) return;
  UserDataItem* first = m_UserDataItemList.front().Get();
  const bool at_top = first && first->m_Id == 0;
  if (ScviewBool && at_top && PointerWentDown() && m_ScrollView)
    m_ScrollView->SetMovementType(engine::MovementType::kUnrestricted);
  // A finger that drags the content to -230 has it put back to -200. That limits the pull but
  // still lies below -150, so the reload further down is reached.
  if (ScviewBool && at_top && PointerHeld() && ContentY() < kPullHoldLimit) SetContentY(kPullHoldY);
  if (!PointerHeld()) {
    pull_armed_ = true;
    // The list is free only while it is pulled down at the top; let go, it keeps to its posts again
    // rather than gliding past the last one.
    if (ScviewBool && m_ScrollView && ContentY() >= 0 &&
        m_ScrollView->movementType() == engine::MovementType::kUnrestricted)
      m_ScrollView->SetMovementType(engine::MovementType::kElastic);
  }
  // One pull is one reload: the next needs the finger lifted first.
  if (ContentY() < kLoadingContentY && pull_armed_) {
    pull_armed_ = false;
    if (m_ScrollView) m_ScrollView->SetInertia(false);
    // This parks the content at exactly -150, which is not below the limit, so the waiting
    // position does not start another reload. The y has changed, hence the return before the
    // scroll direction is worked out.
    RefreshDataContent(static_cast<int>(ShowType));
    return;
  }
  const float y = ContentY();
  // An unchanged y keeps the last direction. After a fast scroll down has stopped, isDown
  // therefore still recycles one card a frame until the cards have caught up.
  if (y > m_OffSetPosY) {
    isDown = true;
    isUp = false;
    m_OffSetPosY = y;
  } else if (y < m_OffSetPosY) {
    isDown = false;
    isUp = true;
    m_OffSetPosY = y;
  }
  if (isDown) RecycleDown(y);
  if (isUp) RecycleUp(y);
}

// m_DataContentPosy is the content y at which the front card begins. If that is 400 and the card
// is 300 high, nothing happens until y reaches 700; then 700 is noted for the way back and becomes
// the new start. A height of 0 or less means no layout yet, and the card stays.
void SocialDataView::RecycleDown(float y) {
  UserDataItem* first = m_UserDataItemList.front().Get();
  if (!first || first->m_TranY <= 0 || y - m_DataContentPosy < first->m_TranY) return;
  // The next card starts where this one ended, not where the list happens to be this frame: a
  // fast scroll passes that point by up to a frame's movement, and counting from there would
  // push every later recycle further down the list until the cards below ran out.
  const float next_top = m_DataContentPosy + first->m_TranY;
  m_LocalPosY.push_back(next_top);
  // The cards hold the posts from listindex to listindex + 9, so the next one is listindex + 10:
  // with listindex 3 the front card goes from post 3 to post 13. This has to be read before
  // listindex is raised.
  first->m_Id = listindex + kCardCount;
  std::rotate(m_UserDataItemList.begin(), m_UserDataItemList.begin() + 1, m_UserDataItemList.end());
  ++listindex;
  // Works on the card at the back, so the rotation has to be done by now.
  AddData("down");
  m_DataContentPosy = next_top;
}

void SocialDataView::RecycleUp(float y) {
  UserDataItem* first = m_UserDataItemList.front().Get();
  UserDataItem* last = m_UserDataItemList.back().Get();
  // Undoes the latest downward recycle once y is back above its noted point. With 400 and 700
  // noted, y = 650 drops 700 and the front card starts at 400 again. Post 0 at the front or no
  // noted point means there is nothing above.
  if (!first || !last || first->m_Id == 0 || m_LocalPosY.empty() || y >= m_LocalPosY.back()) return;
  m_LocalPosY.pop_back();
  // The card coming back to the top starts where the one before it ended.
  m_DataContentPosy = m_LocalPosY.empty() ? 0 : m_LocalPosY.back();
  last->m_Id = first->m_Id - 1;
  std::rotate(m_UserDataItemList.rbegin(), m_UserDataItemList.rbegin() + 1,
              m_UserDataItemList.rend());
  --listindex;
  AddData("up");
  // Allows one card per upward movement; OnUpdate sets the flag again when y falls further.
  isUp = false;
}

void SocialDataView::AddData(const std::string& type) {
  if (!RouteOf(ShowType) || m_UserDataItemList.empty()) return;
  std::vector<PlayerSendData>& posts = LoadedPosts();
  if (type == "up") {
    // The post was loaded earlier, as the list only moves back over posts already passed, so this
    // direction needs no request.
    if (UserDataItem* first = m_UserDataItemList.front().Get()) first->Refresh(0, posts);
    --dataindex;
    return;
  }
  // The size is made an int before 1 is taken off, so an empty list gives -1 and leads to a load
  // instead of wrapping round. With 20 posts the load starts at dataindex 19, and the card for
  // post 19 waits for the reply.
  if (dataindex >= static_cast<int>(posts.size()) - 1) {
    LoadMore();
    return;
  }
  if (UserDataItem* last = m_UserDataItemList.back().Get()) last->Refresh(0, posts);
  ++dataindex;
}

void SocialDataView::LoadMore() {
  const auto* route = RouteOf(ShowType);
  if (!route) return;
  // The current number is used without raising it: this load extends the list, and only a fresh
  // LoadTab should make it stale.
  const int serial = load_serial_;
  ShowWait(true);
  engine::Handle<SocialDataView> self(*this);
  CallServer(
      *route, NewUserDataParam{PlayerServerData::m_ResLogin.session_token},
      [self, serial](const GetNewUserData& reply) {
        SocialDataView* feed = self.Get();
        if (!feed || serial != feed->load_serial_) return;
        feed->ShowWait(false);
        std::vector<PlayerSendData>& posts = LoadedPosts();
        posts.insert(posts.end(), reply.tweets.begin(), reply.tweets.end());
        feed->ShowWaitingCards();
      },
      [self, serial](const ServerFailure&) {
        SocialDataView* feed = self.Get();
        if (!feed || serial != feed->load_serial_) return;
        feed->ShowWait(false);
        ShowServerProblem();
      });
}

void SocialDataView::ShowWaitingCards() {
  // The card that asked for more shows the last post loaded before, and every card recycled while
  // the load was under way a post of the reply: each is shown now, in order, so that each can be
  // placed under the one before it. One left out would hold every later card off the list.
  std::vector<PlayerSendData>& posts = LoadedPosts();
  for (const auto& card : m_UserDataItemList) {
    // With 20 posts before, dataindex 19 and cards 19 and 20 waiting, a reply of 10 shows both and
    // leaves dataindex at 21. Cards below dataindex already show their post; those past the new
    // end go on waiting.
    if (!card || card->m_Id < dataindex || card->m_Id >= static_cast<int>(posts.size())) continue;
    card->Refresh(0, posts);
    dataindex = std::max(dataindex, card->m_Id + 1);
  }
}

void SocialDataView::RemovePost(const std::string& tweet_id) {
  std::vector<PlayerSendData>& posts = LoadedPosts();
  auto gone = std::find_if(posts.begin(), posts.end(),
                           [&](const PlayerSendData& post) { return post.tweet_id == tweet_id; });
  if (gone == posts.end()) return;
  // Taken before the erase, which invalidates the iterator.
  const int from = static_cast<int>(gone - posts.begin());
  std::erase_if(posts, [&](const PlayerSendData& post) { return post.tweet_id == tweet_id; });
  // Cards above the removed post keep their places; those from it on are placed again.
  std::erase_if(m_UserItemPosYDic, [from](const auto& entry) { return entry.first >= from; });
  // The bottom of the card above, with its sign turned, is the height still in use. Removing post
  // 3 from posts 100 high keeps bottoms -100, -200 and -300, so the content shrinks to 300 and
  // grows again as the later cards are placed.
  m_ContentY = from == 0 ? 0 : -m_UserItemPosYDic[from - 1];
  if (m_DataContent) m_DataContent->SetSizeDelta({0, m_ContentY});
  for (const auto& card : m_UserDataItemList) {
    if (!card || card->m_Id < from) continue;
    // The ids stay and the posts move up by one, so card 3 now shows the former post 4. A card
    // whose index has run past the end is hidden.
    if (card->m_Id < static_cast<int>(posts.size()))
      card->Refresh(0, posts);
    else
      card->gameObject().SetActive(false);
  }
}

void SocialDataView::CloseView() { engine::Destroy(gameObject()); }

}  // namespace hemline::game
