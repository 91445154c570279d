#pragma once
// The comments of one post: rows with avatar, name, age, text and an author badge when the
// commenter wrote the post, and an input panel (kept above the soft keyboard) to comment or to
// reply to a commenter.

#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/net/server_records.h"
#include "game/app/view/view_base.h"

namespace hemline::game {

class UserConmmentView;

// One comment row.
class CommentItem : public engine::Component {
 public:
  engine::Handle<engine::Image> m_Icon;  // its object carries the avatar button
  engine::Handle<engine::Text> m_PlayerName;
  engine::Handle<engine::Text> m_Description;
  engine::Handle<engine::Text> m_time;
  engine::Handle<engine::GameObject> m_Author;  // the author badge
  engine::Handle<engine::Text> m_Level;         // not written
  engine::Handle<UserConmmentView> m_UserConmmentView;
  ResComment m_ResCommentData;

  void Refresh(const ResComment& data, UserConmmentView& view, const std::string& authorId);
  // The row's reply control.
  void OnClickInputConmment();

 private:
  void OpenCommenterProfile();

 public:
  BOOST_DESCRIBE_CLASS(CommentItem, (engine::Component),
                       (m_Icon, m_PlayerName, m_Description, m_time, m_Author, m_Level,
                        m_UserConmmentView),
                       (), ())
};

class UserConmmentView : public ViewBase {
 public:
  static constexpr int kTextLimit = 300;
  static constexpr float kSendCheckSeconds = 1;
  static constexpr float kKeyboardCheckSeconds = 0.2f;

  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  // Reads TweetId, ConName and m_UpView.
  void Open(ViewDataPtr data) override;

  void OnClickInputDown();
  void CloseObj();
  void ChangeTextCount();
  void CloseBtn(bool isTrue);
  void CloseView();
  void RefreshInputDown() {}
  void RefreshInputConmment() {}
  // Opens the input to reply to `name`.
  void OpenReply(const std::string& name);
  // Leaves the screen (the back button).
  void OnClickBack();
  void OnClickSend();

  engine::Handle<engine::GameObject> m_InputObj;
  engine::Handle<engine::GameObject> m_InputBtn;
  engine::Handle<engine::InputField> m_InputField;
  engine::Handle<engine::Text> m_InputTitle;
  engine::Handle<engine::Text> m_TextCount;
  engine::Handle<engine::Button> m_BackBtn;
  engine::Handle<engine::Button> m_SendBtn;
  engine::Handle<engine::Text> m_Title;
  engine::Handle<CommentItem> m_ConmmentItem;
  engine::Handle<engine::GameObject> m_SplitImage;
  engine::Handle<engine::GameObject> m_Content;
  engine::Handle<engine::GameObject> m_Tips;
  engine::Handle<engine::GameObject> m_WaitMask;

  std::string tweet_id;
  std::string sendname;
  bool m_SendType = false;  // false: a plain comment; true: a reply
  ViewDataPtr m_ViewData;
  float time = 0;
  float waittime = 0;

 protected:
  void OnUpdate() override;

 private:
  void RequestComments();
  void ShowComments(const ResCon& reply);
  void OnRequestFailed();
  void PlaceInputAboveKeyboard();
  void ShowWait(bool on);

  bool sending_ = false;

 public:
  BOOST_DESCRIBE_CLASS(UserConmmentView, (ViewBase),
                       (m_InputObj, m_InputBtn, m_InputField, m_InputTitle, m_TextCount, m_BackBtn,
                        m_SendBtn, m_Title, m_ConmmentItem, m_SplitImage, m_Content, m_Tips,
                        m_WaitMask, tweet_id, sendname, m_SendType),
                       (), ())
};

}  // namespace hemline::game
