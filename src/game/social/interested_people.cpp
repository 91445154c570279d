/*
 * Fills a fixed set of cards with the people the server recommends and lets a card open its
 * person's profile or follow them. Show numbers each request, and a reply reaches the cards only
 * if no newer request has started since. The refresh button simply runs Show again. A failed
 * request reports the problem and leaves the cards as they were.
 */
#include "game/social/interested_people.h"

#include "game/app/net/player_server_data.h"
#include "game/app/net/server_call.h"
#include "game/social/people_lists.h"
#include "game/social/social_common.h"
#include "game/social/view_contr.h"

namespace hemline::game {

void InterestedPeople::Show() {
  gameObject().SetActive(true);
  // If refresh is tapped while request 1 is open, serial_ becomes 2; the late reply still carries
  // 1 and is dropped, so it can't overwrite newer people.
  const int serial = ++serial_;
  if (m_RefreshBtn) BindClick(*m_RefreshBtn, *this, [this] { Show(); });
  engine::Handle<InterestedPeople> self(*this);
  CallServer(
      server_routes::kRecommendPeople,
      InterestedParam{PlayerServerData::m_ResLogin.session_token, OwnUserId()},
      [self, serial](const ResInterested& reply) {
        InterestedPeople* panel = self.Get();
        if (!panel || serial != panel->serial_) return;
        // With five cards and three people, cards 3 and 4 are hidden; a later, longer reply shows
        // them again through Init. People beyond the last card are ignored.
        for (std::size_t i = 0; i < panel->interestedPeopleItems.size(); ++i) {
          InterestedPeopleItem* card = panel->interestedPeopleItems[i].Get();
          if (!card) continue;
          // Cards beyond the reply have nobody to show.
          if (i < reply.recommend.size())
            card->Init(static_cast<int>(i), reply.recommend[i]);
          else
            card->gameObject().SetActive(false);
        }
      },
      [](const ServerFailure&) { ShowServerProblem(); });
}

void InterestedPeopleItem::Init(int index, FansAndConUserData data) {
  m_Id = index;
  data_ = std::move(data);
  gameObject().SetActive(true);
  if (m_Icon) {
    if (auto* avatar = m_Icon->gameObject().GetComponent<engine::Button>())
      BindClick(*avatar, *this, [this] {
        ViewContr* host = ViewContr::Instance.Get();
        OpenProfile(data_.user_id, host ? host->m_Social.Get() : nullptr);
      });
  }
  if (m_ConBtn) {
    BindClick(*m_ConBtn, *this, [this] {
      if (m_ConBtn) m_ConBtn->SetInteractable(false);
      // Runs on success and failure alike, otherwise a failed call would leave the button
      // disabled.
      auto settle = [this] {
        if (m_ConBtn) m_ConBtn->SetInteractable(true);
      };
      FollowOnServer(
          *this, data_.user_id,
          [this, settle](bool followed) {
            settle();
            data_.is_followed = followed;
            ShowFollowLook(m_ConBtnImage.Get(), m_ConBtnText.Get(), followed);
          },
          settle);
    });
  }
  ShowFollowLook(m_ConBtnImage.Get(), m_ConBtnText.Get(), data_.is_followed);
  data_.avatar = AvatarOrDefault(data_.avatar);
  if (m_Icon) ShowAvatar(*m_Icon, data_.avatar);
  if (m_Level) m_Level->SetText(std::to_string(data_.level));
  if (m_PlayerName) m_PlayerName->SetText(ShownText(data_.name, kMaxNameChars, false));
}

}  // namespace hemline::game
