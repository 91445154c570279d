/*
 * Fills a profile's panel with rows from a server reply and lets each row toggle following or open
 * that player's profile. ConList::Open sends the request; its reply clears the old rows, clones
 * the template for each entry and hands the entry to ConListItem::Refresh. The followers variants
 * reuse this and differ through two virtual questions, IsFollowers and HidesOwnFollowButton.
 * Replies arrive later, so the callbacks hold handles and check them before touching a panel or
 * row.
 */
#include "game/social/people_lists.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout.h"
#include "game/app/net/player_server_data.h"
#include "game/app/net/server_call.h"
#include "game/social/social_common.h"
#include "game/social/user_data_view.h"

namespace hemline::game {

namespace {
constexpr const char* kBackButton = "Top/Back";
}  // namespace

void FollowOnServer(const engine::Component& owner, const std::string& user_id,
                    std::function<void(bool followed)> done, std::function<void()> failed) {
  engine::Handle<engine::Component> self(owner);
  CallServer(
      server_routes::kFollow, ConcernParam{PlayerServerData::m_ResLogin.session_token, user_id},
      [self, done](const ResConcern& reply) {
        if (self && done) done(reply.follow_success);
      },
      [self, failed](const ServerFailure&) {
        if (!self) return;
        if (failed) failed();
        ShowServerProblem();
      });
}

// ConList calls this through ConListItem, and it is not virtual; a followers row still gets its
// own behaviour because HidesOwnFollowButton is.
void ConListItem::Refresh(FansAndConUserData data, UserDataView& view) {
  data_ = std::move(data);
  gameObject().SetActive(true);
  data_.avatar = AvatarOrDefault(data_.avatar);
  if (m_Icon) ShowAvatar(*m_Icon, data_.avatar);
  if (m_PlayerName) m_PlayerName->SetText(ShownText(data_.name, kMaxNameChars, false));
  if (m_Level) m_Level->SetText(std::to_string(data_.level));
  engine::Button* follow = m_Btn ? m_Btn->gameObject().GetComponent<engine::Button>() : nullptr;
  if (m_Btn) m_Btn->gameObject().SetActive(!(HidesOwnFollowButton() && IsOwnUser(data_.user_id)));
  ShowFollowLook(m_Btn.Get(), m_BtnText.Get(), data_.is_followed);
  engine::Handle<UserDataView> profile(view);
  if (m_Icon) {
    if (auto* avatar = m_Icon->gameObject().GetComponent<engine::Button>())
      BindClick(*avatar, *this, [this, profile] { OpenProfile(data_.user_id, profile.Get()); });
  }
  if (follow) {
    // The inner callbacks capture a bare this. That holds because the row is passed as owner, and
    // FollowOnServer checks its handle before calling them.
    BindClick(*follow, *this, [this] {
      FollowOnServer(*this, data_.user_id,
                     [this](bool followed) {
                       // Changes only once the server has answered, so a failed request leaves the
                       // row as it was.
                       data_.is_followed = followed;
                       ShowFollowLook(m_Btn.Get(), m_BtnText.Get(), followed);
                     },
                     {});
    });
  }
}

void ConList::Open(const std::string& userid, UserDataView& view) {
  gameObject().SetActive(true);
  // Numbers each opening so that a late reply cannot fill the wrong list: open player A (1), then
  // B (2), and A's reply still carries 1, differs from serial_ and is dropped.
  const int serial = ++serial_;
  engine::Handle<ConList> self(*this);
  engine::Handle<UserDataView> profile(view);
  const auto route = IsFollowers() ? server_routes::kFollowers : server_routes::kFollowing;
  CallServer(
      route, FansParam{PlayerServerData::m_ResLogin.session_token, userid},
      [self, profile, serial](const ResFansList& reply) {
        ConList* list = self.Get();
        UserDataView* owner = profile.Get();
        if (!list || !owner || serial != list->serial_) return;
        const std::string_view title =
            list->IsFollowers() ? social_text::kFollowers : social_text::kFollowingCount;
        if (list->m_Title)
          list->m_Title->SetText(SocialText(title) + "(" + std::to_string(reply.followers.size()) +
                                 ")");
        engine::RectTransform* content = list->m_ItemContent.Get();
        if (!content) return;
        engine::GameObject& rows = content->gameObject();
        // Counting upwards relies on Destroy leaving the child in place for now; immediate removal
        // would shift the rest and skip every second row.
        for (std::size_t i = 0; i < rows.childCount(); ++i) engine::Destroy(rows.GetChild(i));
        if (!list->m_Item) return;
        for (const FansAndConUserData& entry : reply.followers) {
          engine::GameObject& row = engine::Instantiate(*list->m_Item, &rows);
          if (auto* item = row.GetComponent<ConListItem>()) item->Refresh(entry, *owner);
          row.transform().SetLocalScale({1, 1, 1});
        }
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
      },
      [](const ServerFailure&) { ShowServerProblem(); });
}

void ConList::OnCreate() {
  engine::GameObject* back = gameObject().Find(kBackButton);
  if (auto* button = back ? back->GetComponent<engine::Button>() : nullptr)
    BindClick(*button, *this, [this] { BackBtn(); });
}

void ConList::BackBtn() { gameObject().SetActive(false); }

}  // namespace hemline::game
