/*
 * Sends the typed text to the server as a player search and turns the reply into result rows.
 * Starting a search raises the feed's wait display, and both the reply and the failure path lower
 * it. A reply with players replaces the old rows; each new row gets the feed handle before Init
 * fills it and binds its buttons. From then on the row makes its follow calls from its own copy of
 * the player.
 */
#include "game/social/find_view.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/app/net/player_server_data.h"
#include "game/app/net/server_call.h"
#include "game/social/people_lists.h"
#include "game/social/social_common.h"
#include "game/social/view_contr.h"

namespace hemline::game {

void FindView::OnCreate() {
  if (engine::GameObject* search = m_FindBtn.Get()) {
    if (auto* button = search->GetComponent<engine::Button>())
      BindClick(*button, *this, [this] { OnClickFindBtn(); });
  }
}

void FindView::OnClickFindBtn() {
  const std::string typed = m_InputPlayerId ? m_InputPlayerId->text() : "";
  if (SocialDataView* feed = m_SocialDataView.Get()) feed->ShowWait(true);
  // The answer comes later, so the callbacks hold a handle instead of this and do nothing once the
  // panel is gone.
  engine::Handle<FindView> self(*this);
  CallServer(
      server_routes::kFindPlayer,
      FindPlayerParam{PlayerServerData::m_ResLogin.session_token, typed, typed},
      [self](const ResFindPlayer& reply) {
        if (FindView* find = self.Get()) find->AddFindPlayerData(reply);
      },
      [self](const ServerFailure&) {
        FindView* find = self.Get();
        if (!find) return;
        if (SocialDataView* feed = find->m_SocialDataView.Get()) feed->ShowWait(false);
        ShowServerProblem();
      });
}

void FindView::AddFindPlayerData(const ResFindPlayer& data) {
  // Lowered before the empty check, so a search that finds nobody ends the wait too.
  if (SocialDataView* feed = m_SocialDataView.Get()) feed->ShowWait(false);
  // A search that finds nobody keeps the earlier results.
  if (data.user_infos.empty()) return;
  if (m_FindPlayers) m_FindPlayers->SetActive(true);
  engine::GameObject* content = m_FindPlayerContent.Get();
  if (!content || !m_FindPlayerItem) return;
  for (std::size_t i = 0; i < content->childCount(); ++i) engine::Destroy(content->GetChild(i));
  for (const ResFindPlayer::FindPlayer& player : data.user_infos) {
    FindPlayerItem& row = engine::Instantiate(*m_FindPlayerItem, content);
    row.transform().SetLocalScale({1, 1, 1});
    row.m_SocialDataView = m_SocialDataView;
    row.Init(player);
  }
}

void FindPlayerItem::Init(ResFindPlayer::FindPlayer data) {
  data_ = std::move(data);
  gameObject().SetActive(true);
  ShowFollowLook(m_ConBtnImage.Get(), m_ContBtnText.Get(), data_.is_followed);
  data_.avatar = AvatarOrDefault(data_.avatar);
  if (m_Icon) ShowAvatar(*m_Icon, data_.avatar);
  if (m_PlayerName) m_PlayerName->SetText(ShownText(data_.name, kMaxNameChars, false));
  if (m_UserId) m_UserId->SetText("ID: " + ShownText(data_.user_id, kMaxNameChars, false));
  if (m_Level) m_Level->SetText(std::to_string(data_.level));
  if (m_IconBtn)
    BindClick(*m_IconBtn, *this, [this] {
      ViewContr* host = ViewContr::Instance.Get();
      OpenProfile(data_.user_id, host ? host->m_Social.Get() : nullptr);
    });
  if (m_ConBtn) {
    BindClick(*m_ConBtn, *this, [this] {
      // Disabled until settle runs, so a second tap can't start another follow call from this row
      // while one is open.
      if (m_ConBtn) m_ConBtn->SetInteractable(false);
      if (SocialDataView* feed = m_SocialDataView.Get()) feed->ShowWait(true);
      auto settle = [this] {
        if (m_ConBtn) m_ConBtn->SetInteractable(true);
        if (SocialDataView* feed = m_SocialDataView.Get()) feed->ShowWait(false);
      };
      FollowOnServer(
          *this, data_.user_id,
          [this, settle](bool followed) {
            // The stored flag and the button's look change only here, with the state the call
            // reports; a failure runs settle alone and leaves both as they were.
            settle();
            data_.is_followed = followed;
            ShowFollowLook(m_ConBtnImage.Get(), m_ContBtnText.Get(), followed);
          },
          settle);
    });
  }
}

}  // namespace hemline::game
