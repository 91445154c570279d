#pragma once
// A profile's following and followers panels: rows of players with avatar, name, level and a
// follow button that toggles following on the server. A row's avatar opens that player's profile.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/net/server_records.h"

namespace hemline::game {

class UserDataView;

// Asks the server to follow or unfollow a player; `done` gets whether the player is followed now.
// A failure tells the player and runs `failed`. Nothing runs once `owner` is gone.
void FollowOnServer(const engine::Component& owner, const std::string& user_id,
                    std::function<void(bool followed)> done, std::function<void()> failed);

// A row of the following or followers panel.
class ConListItem : public engine::Component {
 public:
  engine::Handle<engine::Image> m_Icon;
  engine::Handle<engine::Text> m_PlayerName;
  engine::Handle<engine::Text> m_Level;
  engine::Handle<engine::Image> m_Btn;
  engine::Handle<engine::Text> m_BtnText;

  void Refresh(FansAndConUserData data, UserDataView& view);

 protected:
  // The followers panel hides the follow button on the player's own row.
  virtual bool HidesOwnFollowButton() const { return false; }

 private:
  FansAndConUserData data_;

 public:
  BOOST_DESCRIBE_CLASS(ConListItem, (engine::Component),
                       (m_Icon, m_PlayerName, m_Level, m_Btn, m_BtnText), (), ())
};

class FansListItem : public ConListItem {
 protected:
  bool HidesOwnFollowButton() const override { return true; }

 public:
  void Refresh(FansAndConUserData data, UserDataView& view) { ConListItem::Refresh(data, view); }
  BOOST_DESCRIBE_CLASS(FansListItem, (ConListItem), (), (), ())
};

// The following panel of a profile.
class ConList : public engine::Component {
 public:
  engine::Handle<engine::GameObject> m_Item;  // the row template
  engine::Handle<engine::RectTransform> m_ItemContent;
  engine::Handle<engine::Text> m_Title;

  void Open(const std::string& userid, UserDataView& view);
  void BackBtn();

 protected:
  void OnCreate() override;
  virtual bool IsFollowers() const { return false; }

 private:
  int serial_ = 0;

 public:
  BOOST_DESCRIBE_CLASS(ConList, (engine::Component), (m_Item, m_ItemContent, m_Title), (), ())
};

// The followers panel of a profile.
class FansList : public ConList {
 protected:
  bool IsFollowers() const override { return true; }

 public:
  BOOST_DESCRIBE_CLASS(FansList, (ConList), (), (), ())
};

}  // namespace hemline::game
