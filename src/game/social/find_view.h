/*
 * Pairs a search panel with the row component it clones for each player found. The panel owns the
 * search and rebuilds the rows; a row handles its own profile and follow taps. Both reach the
 * feed's wait display through a SocialDataView handle.
 */
#pragma once
// The player search of the feed's find panel and its result rows.

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/net/server_records.h"
#include "game/social/social_data_view.h"

namespace hemline::game {

// A search result row.
class FindPlayerItem : public engine::Component {
 public:
  engine::Handle<engine::Image> m_Icon;
  engine::Handle<engine::Text> m_Level;
  engine::Handle<engine::Text> m_PlayerName;
  engine::Handle<engine::Text> m_UserId;
  engine::Handle<engine::Button> m_ConBtn;
  engine::Handle<engine::Image> m_ConBtnImage;
  engine::Handle<engine::Text> m_ContBtnText;
  engine::Handle<engine::Button> m_IconBtn;
  // Copied in by FindView before Init. While it is empty, following still works but shows no wait
  // display.
  engine::Handle<SocialDataView> m_SocialDataView;

  void Init(ResFindPlayer::FindPlayer data);
  void Refresh() {}

 private:
  // The row's own copy, because the button callbacks read it long after Init returns; a finished
  // follow call updates is_followed here.
  ResFindPlayer::FindPlayer data_;

 public:
  BOOST_DESCRIBE_CLASS(FindPlayerItem, (engine::Component),
                       (m_Icon, m_Level, m_PlayerName, m_UserId, m_ConBtn, m_ConBtnImage,
                        m_ContBtnText, m_IconBtn, m_SocialDataView),
                       (), ())
};

// The player search of the find panel.
class FindView : public engine::Component {
 public:
  engine::Handle<engine::InputField> m_InputPlayerId;
  // Template for the rows. Init activates each clone, so the template itself may stay inactive.
  engine::Handle<FindPlayerItem> m_FindPlayerItem;
  // Parent of the rows. A reply with players destroys every child first, so keep nothing else
  // under it.
  engine::Handle<engine::GameObject> m_FindPlayerContent;
  engine::Handle<engine::GameObject> m_FindPlayers;
  engine::Handle<SocialDataView> m_SocialDataView;
  engine::Handle<engine::GameObject> m_Back;
  engine::Handle<engine::GameObject> m_RandNewPlayer;
  engine::Handle<engine::GameObject> m_FindBtn;
  engine::Handle<engine::GameObject> m_PeopleList;

  void OnClickFindBtn();
  void Init() {}
  void RefreshPlayerList() {}
  void AddFindPlayerData(const ResFindPlayer& data);

 protected:
  void OnCreate() override;

 public:
  BOOST_DESCRIBE_CLASS(FindView, (engine::Component),
                       (m_InputPlayerId, m_FindPlayerItem, m_FindPlayerContent, m_FindPlayers,
                        m_SocialDataView, m_Back, m_RandNewPlayer, m_FindBtn, m_PeopleList),
                       (), ())
};

}  // namespace hemline::game
