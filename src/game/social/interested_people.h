#pragma once
// The recommended people of the feed's find panel: fixed cards refilled from the server, each
// with avatar, name, level and a follow button.

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/net/server_records.h"

namespace hemline::game {

// A recommended-person card.
class InterestedPeopleItem : public engine::Component {
 public:
  int m_Id = 0;
  engine::Handle<engine::Image> m_Icon;
  engine::Handle<engine::Text> m_PlayerName;
  engine::Handle<engine::Text> m_Level;
  engine::Handle<engine::Button> m_ConBtn;
  engine::Handle<engine::Image> m_ConBtnImage;
  engine::Handle<engine::Text> m_ConBtnText;

  void Init(int index, FansAndConUserData data);

 private:
  FansAndConUserData data_;

 public:
  BOOST_DESCRIBE_CLASS(InterestedPeopleItem, (engine::Component),
                       (m_Id, m_Icon, m_PlayerName, m_Level, m_ConBtn, m_ConBtnImage, m_ConBtnText),
                       (), ())
};

// The recommended people of the find panel.
class InterestedPeople : public engine::Component {
 public:
  std::vector<engine::Handle<InterestedPeopleItem>> interestedPeopleItems;
  engine::Handle<engine::Button> m_RefreshBtn;

  void Show();

 private:
  int serial_ = 0;

 public:
  BOOST_DESCRIBE_CLASS(InterestedPeople, (engine::Component), (interestedPeopleItems, m_RefreshBtn),
                       (), ())
};

}  // namespace hemline::game
