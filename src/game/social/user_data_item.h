#pragma once
// A post card: the author's avatar and name, how long ago the post was made, its text, its picture
// rebuilt from look data (a background, models and stickers; never a stored picture), and the
// like and comment counts, with the ways to the author's profile, the comments, the post's options
// and the like. The feed recycles ten cards; a profile makes one per post.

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

namespace hemline::game {

class UserDataItem : public engine::Component {
 public:
  int m_Id = 0;                         // index of the shown post in the owner's list
  engine::Handle<ViewBase> m_ViewBase;  // the owner screen (the feed or a profile)
  float m_TranY = 0;                    // the card's height at its last layout

  // Found under the card's content object by Init.
  engine::Handle<engine::Image> m_UserIcon;
  engine::Handle<engine::Text> m_UserName;
  engine::Handle<engine::Text> m_UserId;  // shows how long ago the post was made
  engine::Handle<engine::Button> m_ConcernBtn;
  engine::Handle<engine::Button> m_SetBtn;
  engine::Handle<engine::Text> m_DescribeText;
  engine::Handle<engine::Button> m_DescribeMoreBtn;
  engine::Handle<engine::Image> m_ShowImage;  // the picture window
  engine::Handle<engine::Text> m_CommentsText;
  engine::Handle<engine::Text> m_CommentsText2;
  engine::Handle<engine::Button> m_LikeBtn;
  engine::Handle<engine::Button> m_GiftBtn;
  engine::Handle<engine::Button> m_CommentsBtn;
  engine::Handle<engine::Button> m_ShareBtn;
  engine::Handle<engine::Text> m_LikeBtnText;
  engine::Handle<engine::Text> m_GiftBtnText;
  engine::Handle<engine::Text> m_CommentsBtnText;
  engine::Handle<engine::Text> m_ShareBtnText;

  // Set in the template.
  engine::Handle<engine::GameObject> m_RoleBodyObj;  // a model body, the composer's layer tree
  engine::Handle<engine::Image> m_OrnImage;          // a sticker
  engine::Handle<engine::RectTransform> m_Rectran;   // the card
  engine::Handle<engine::RectTransform> m_Tra;       // the card's inner layout
  engine::Handle<engine::GameObject> m_LikesE;       // the like effect

  // The elements of the shown picture, by their object (owned by the card, rebuilt per post).
  std::map<const engine::GameObject*, int> m_OrnIndexDic;
  std::map<const engine::GameObject*, bool>
      m_OrnIndexType;  // true for a model, false for a sticker
  std::map<const engine::GameObject*, OrnList> m_OrnIndexOrnList;
  std::map<const engine::GameObject*, NewModelList> m_OrnIndexNewModelList;

  // Activates the card and finds its parts.
  void Init();
  // Shows post m_Id of `senddata` and binds the buttons to it; nothing else when there is none.
  // `type` is not read. The list must outlive the card's use of it.
  void Refresh(int type, std::vector<PlayerSendData>& senddata);
  void OnClickLikeBtn(PlayerSendData& senddata);
  // Lays the card out and, in the feed, places it.
  void WiatRefresh();
  // Lays this card out again and has the live feed place all its cards afresh.
  void WaitRefreshContent();

  // A post's comments as the comments screen has just loaded them: the loaded posts and every card
  // that shows the post count them from now on, so a card shows the new count when its screen is
  // shown again.
  static void NoteComments(const std::string& tweet_id, const std::vector<ResComment>& comments);

  // The shown post's id, or empty.
  const std::string& ShownTweetId() const { return shown_tweet_; }
  // The index of the post last laid out, or -1 before the first.
  int ShownPostIndex() const { return laid_out_index_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowPost(PlayerSendData& post);
  void ReadAvatarAhead();
  void KeepAvatarUntilOnScreen();
  // The picture's pixels are read on background threads: until the last of them is in, the
  // window shows its placeholder rather than a look that fills in layer by layer (or a frame
  // that stops to read them all).
  void HoldPictureUntilRead();
  void StartReading();
  void KeepPictureInMemory();
  void RevealPicture();
  void RevealAndKeepUntilOnScreen();
  bool OnScreenWithItsPost(const engine::Component* part) const;
  bool NearScreen(float margin) const;
  static bool NearScreen(const engine::GameObject& object, float margin);
  void ShowPicture(const SendTweetParamImg& img);
  void PreparePictureWindow(const SendTweetParamImg& img);
  void ShowOneBody(const SendTweetParamImg& img);
  void ShowElements(const SendTweetParamImg& img);
  void ClearPicture();
  void RedrawLook();
  void BindButtons(std::vector<PlayerSendData>& list, int index);
  void OpenAuthorProfile(const PlayerSendData& post);
  void OpenComments(const PlayerSendData& post);
  void OpenOptions(const PlayerSendData& post);
  void ShowLikeState(const PlayerSendData& post);
  void ShowCommentCount(const PlayerSendData& post);
  void TakeComments(const std::string& tweet_id, const std::vector<ResComment>& comments);
  void PlayLikeEffect();
  bool OwnerIsFeed() const;
  bool OwnerIsProfile() const;

  std::string shown_tweet_;
  // Where the shown picture is: held behind the placeholder until the list brings the card near,
  // then while its pixels are read (unless they are all in already); shown, and its pixels kept in
  // memory until the picture itself reaches the screen.
  enum class PictureState { kShown, kWaitingForView, kReading, kKeeping };
  PictureState picture_state_ = PictureState::kShown;
  std::vector<render::Sprite> picture_sprites_;
  std::vector<render::Sprite> unread_;  // those still being read
  // The list and index of the shown post (the owner keeps the list while the card shows it).
  std::vector<PlayerSendData>* shown_list_ = nullptr;
  int shown_index_ = -1;
  int show_serial_ = 0;
  int laid_out_index_ = -1;
  render::Sprite avatar_ahead_;  // asked for before the card reaches the screen

 public:
  BOOST_DESCRIBE_CLASS(UserDataItem, (engine::Component),
                       (m_Id, m_ViewBase, m_TranY, m_UserIcon, m_UserName, m_UserId, m_ConcernBtn,
                        m_SetBtn, m_DescribeText, m_DescribeMoreBtn, m_ShowImage, m_CommentsText,
                        m_CommentsText2, m_LikeBtn, m_GiftBtn, m_CommentsBtn, m_ShareBtn,
                        m_LikeBtnText, m_GiftBtnText, m_CommentsBtnText, m_ShareBtnText,
                        m_RoleBodyObj, m_OrnImage, m_Rectran, m_Tra, m_LikesE),
                       (), ())
};

}  // namespace hemline::game
