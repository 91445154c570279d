#pragma once
// The feed: posts of the game server in three tabs (following, recommended, latest) on ten post
// cards that are recycled while the list scrolls, with pull-to-reload at the top and more posts
// loaded at the bottom. It also holds the player's own avatar and level (the way to the own
// profile) and the find panel (player search and recommended people).

#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/view/view_base.h"
#include "game/social/interested_people.h"
#include "game/social/user_data_item.h"

namespace hemline::game {

struct GetNewUserData;

class SocialDataView : public ViewBase {
 public:
  // The recycling arithmetic counts on exactly this many cards.
  static constexpr int kCardCount = 10;
  // Where the content waits before the first reply, and the pull that reloads.
  static constexpr float kLoadingContentY = -150;
  static constexpr float kPullHoldLimit = -220;
  static constexpr float kPullHoldY = -200;

  void RegisterButtons() override;
  using ViewBase::Open;
  // Opens the feed on the recommended tab; the data is not read.
  void Open(ViewDataPtr data) override;

  // Clears everything and loads tab `type` (a DataDShowType value) from the start.
  void RefreshDataContent(int type);
  // Grows the content by `contentY` (a card placed for the first time).
  void RefreshContent(float contentY);
  // Refreshes the card just recycled ("up" or "down"), or loads more posts at the end.
  void AddData(const std::string& type);
  // Places a card whose layout has been rebuilt (its post index and height are on the card).
  void PlaceCard(UserDataItem& card);
  // Destroys the feed.
  void CloseView();
  // Opens the find panel.
  void FindViewShow();
  // Shows or hides the wait overlay.
  void ShowWait(bool on);
  // Takes a deleted post out of the loaded posts and off the cards.
  void RemovePost(const std::string& tweet_id);

  // Found by path when the feed opens.
  engine::Handle<engine::RectTransform> m_DataContent;
  engine::Handle<engine::Button> m_UserDataBtn;
  engine::Handle<engine::Text> m_UserLevelText;
  engine::Handle<engine::Button> m_ConcernBtn;
  engine::Handle<engine::Button> m_SuggestBtn;
  engine::Handle<engine::Button> m_NewBtn;
  engine::Handle<engine::GameObject> m_FindObj;
  engine::Handle<engine::Button> m_FindBtn;
  engine::Handle<engine::Button> m_FindBackBtn;
  engine::Handle<InterestedPeople> m_FindInterestedView;

  // Set in the template.
  engine::Handle<engine::GameObject> m_FindPlayers;
  engine::Handle<engine::GameObject> m_ConcernImage;
  engine::Handle<engine::GameObject> m_SuggestImage;
  engine::Handle<engine::GameObject> m_NewImage;
  engine::Handle<engine::ScrollRect> m_ScrollView;
  std::vector<engine::Handle<UserDataItem>> m_UserDataItemList;
  engine::Handle<engine::Image> m_Icon;
  engine::Handle<engine::GameObject> m_Obj;        // the wait overlay
  engine::Handle<engine::GameObject> m_WaitImage;  // its spinner
  engine::Handle<engine::GameObject> m_NoConTipsText;

  // Working state.
  ViewData::DataDShowType ShowType = ViewData::DataDShowType::SuggestBtn;
  std::map<int, float> m_UserItemPosYDic;  // post index -> y of that card's bottom edge
  std::vector<float> m_LocalPosY;          // content y at each downward recycle
  int listindex = 0;
  int dataindex = 0;
  float m_DataContentPosy = 0;
  float m_OffSetPosY = 0;
  bool isDown = false;
  bool isUp = false;
  bool ScviewBool = false;
  float m_ContentY = 0;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void FindParts();
  void LoadTab();
  void ShowTabReply(const GetNewUserData& reply);
  void LoadMore();
  // After more posts came: shows every card that waits for one of them.
  void ShowWaitingCards();
  void OnLoadFailed();
  void SelectTab(ViewData::DataDShowType tab);
  void OpenOwnProfile();
  float ContentY() const;
  void SetContentY(float y);
  void RecycleDown(float y);
  void RecycleUp(float y);

  // Each load gets a number; a reply of an older load than the last one started is dropped.
  int load_serial_ = 0;
  bool loading_ = false;
  bool pull_armed_ = true;

 public:
  BOOST_DESCRIBE_CLASS(SocialDataView, (ViewBase),
                       (m_DataContent, m_UserDataBtn, m_UserLevelText, m_ConcernBtn, m_SuggestBtn,
                        m_NewBtn, m_FindObj, m_FindBtn, m_FindBackBtn, m_FindInterestedView,
                        m_FindPlayers, m_ConcernImage, m_SuggestImage, m_NewImage, m_ScrollView,
                        m_UserDataItemList, m_Icon, m_Obj, m_WaitImage, m_NoConTipsText, ShowType,
                        listindex, dataindex, ScviewBool, m_ContentY),
                       (), ())
};

}  // namespace hemline::game
