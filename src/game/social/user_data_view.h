#pragma once
// A profile: one player's avatar, name, id and level, the counts of likes received, followers and
// following, and that player's posts as post cards. On another player's profile the big button
// follows or unfollows; on the own profile it starts a new post and a settings button shows. A
// compact header with the same buttons fades in while the content is scrolled.

#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/net/server_records.h"
#include "game/app/view/view_base.h"
#include "game/social/people_lists.h"

namespace hemline::game {

class UserDataView;

// The compact header of a profile.
class UserDataTopUIUp : public engine::Component {
 public:
  engine::Handle<engine::Button> m_TopUIUpBackBtn;
  engine::Handle<engine::Button> m_TopUIUpSetBtn;
  engine::Handle<engine::Image> m_TopUIUpUserIcon;
  engine::Handle<engine::Text> m_TopUIUpUserName;
  engine::Handle<engine::Button> m_TopUIUpConcernBtn;
  engine::Handle<engine::Text> m_TopUIUpConcernBtnText;
  engine::Handle<UserDataView> m_UserDataView;  // set in the template

  // The images and texts of the header's direct children, faded together.
  const std::vector<engine::Handle<engine::Image>>& ChildImageList() const {
    return m_ChildImageList;
  }
  void ChildImageList(std::vector<engine::Handle<engine::Image>> list) {
    m_ChildImageList = std::move(list);
  }
  const std::vector<engine::Handle<engine::Text>>& ChildTextList() const { return m_ChildTextList; }
  void ChildTextList(std::vector<engine::Handle<engine::Text>> list) {
    m_ChildTextList = std::move(list);
  }

  // Finds the header's parts, binds its back button to the profile's and gathers its children.
  void InitComponent(UserDataView& view);
  // Shows the player of `data` and binds the buttons.
  void Refresh(UserDataView& view, const GetPlayerData& data);
  // Fades every child image and text to `alpha` over `seconds`.
  void FadeTo(float alpha, float seconds);
  void SetFollowLook(bool followed);

 private:
  std::vector<engine::Handle<engine::Image>> m_ChildImageList;
  std::vector<engine::Handle<engine::Text>> m_ChildTextList;
  std::string shown_user_;

 public:
  BOOST_DESCRIBE_CLASS(UserDataTopUIUp, (engine::Component),
                       (m_TopUIUpBackBtn, m_TopUIUpSetBtn, m_TopUIUpUserIcon, m_TopUIUpUserName,
                        m_TopUIUpConcernBtn, m_TopUIUpConcernBtnText, m_UserDataView),
                       (), ())
};

class UserDataView : public ViewBase {
 public:
  // Where the header shows: the content scrolled above this and below the end.
  static constexpr float kHeaderFrom = 1;
  static constexpr float kHeaderTo = 250;

  using ViewBase::Open;
  // Reads OpenType, UserDataId and m_UpView.
  void Open(ViewDataPtr data) override;

  // Loads and shows a player.
  void GetData(const std::string& userid);
  void RefreshIconNameLevel(const std::string& userid) { GetData(userid); }
  // The popularity count plus one, after a like on one of the profile's cards.
  void RefreshPopularity();
  // Leaves the profile (both back buttons).
  void OnClickBack();
  void OnClickFansBtn(ViewDataPtr data);
  void OnClickConBtn(ViewDataPtr data);
  // Each only refreshes the buttons.
  void ShowData();
  void ShowMySelf();
  void ShowOther();
  // Opens the new-post screen over this profile (the own profile's big buttons).
  void OpenSendView();
  // Takes a deleted post's row away.
  void RemovePostRow(const std::string& tweet_id);
  // Shows or hides the wait object.
  void ShowWait(bool on);
  // Follows or unfollows the shown player (the big button and the header's).
  void ToggleFollow();

  ViewData::UserDataDOpenType OpenType() const { return m_OpenType; }
  void OpenType(ViewData::UserDataDOpenType type) { m_OpenType = type; }
  const std::string& ShownUserId() const { return shown_user_; }
  const GetPlayerData& Shown() const { return shown_; }

  // Found by path when the profile opens.
  engine::Handle<engine::Button> m_TopUIDownBackBtn;
  engine::Handle<engine::Button> m_TopUIDownSetBtn;
  engine::Handle<engine::Image> m_TopUIDownUserIcon;
  engine::Handle<engine::Text> m_TopUIDownUserName;
  engine::Handle<engine::Text> m_TopUIDownUserId;
  engine::Handle<engine::Text> m_TopUIDownUserLevel;
  engine::Handle<engine::Button> m_TopUIDownConcernBtn;
  engine::Handle<engine::Text> m_TopUIDownConcernBtnText;
  engine::Handle<engine::Text> m_PopularityCountText;
  engine::Handle<engine::Text> m_FansCountText;
  engine::Handle<engine::Text> m_ConcernCountText;
  engine::Handle<engine::Text> m_TipsText;
  engine::Handle<engine::GameObject> m_TopUIDownItem;
  engine::Handle<engine::RectTransform> m_TopUIDownObjContent;
  engine::Handle<UserDataTopUIUp> m_UserDataTopUIUp;

  // Set in the template.
  engine::Handle<FansList> m_FansList;
  engine::Handle<ConList> m_ConList;
  engine::Handle<engine::Button> m_FanBtn;
  engine::Handle<engine::Button> m_ConBtn;
  engine::Handle<engine::GameObject> m_WaitObj;
  engine::Handle<engine::GameObject> m_WaitImage;

  ViewData::UserDataDOpenType m_OpenType = ViewData::UserDataDOpenType::MySelf;
  ViewDataPtr m_ViewData;
  int likesCount = 0;
  int FansCount = 0;
  int ConCount = 0;
  float topUIUpObjContentY = 0;

  // Each post row of the profile filled last, with its post.
  static inline std::map<const engine::GameObject*, PlayerSendData> datadic;
  // The profile whose rows datadic holds.
  static inline engine::Handle<UserDataView> datadicOwner;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void ShowReply(const GetPlayerData& reply);
  void ShowCounts(int followers);
  void BindButtons();
  void FillPostRows();
  void SetFollowLook(bool followed);
  void OnFollowReply(bool followed);
  void UpdateHeader();
  bool IsOwn() const;

  GetPlayerData shown_;
  std::string shown_user_;
  std::vector<PlayerSendData> posts_;  // the shown posts, which the rows' cards point into
  bool followed_ = false;
  bool layout_loop_started_ = false;
  int load_serial_ = 0;

 public:
  BOOST_DESCRIBE_CLASS(UserDataView, (ViewBase),
                       (m_TopUIDownBackBtn, m_TopUIDownSetBtn, m_TopUIDownUserIcon,
                        m_TopUIDownUserName, m_TopUIDownUserId, m_TopUIDownUserLevel,
                        m_TopUIDownConcernBtn, m_TopUIDownConcernBtnText, m_PopularityCountText,
                        m_FansCountText, m_ConcernCountText, m_TipsText, m_TopUIDownItem,
                        m_TopUIDownObjContent, m_UserDataTopUIUp, m_FansList, m_ConList, m_FanBtn,
                        m_ConBtn, m_WaitObj, m_WaitImage, likesCount, FansCount, ConCount,
                        topUIUpObjContentY),
                       (), ())
};

}  // namespace hemline::game
