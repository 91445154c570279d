/*
 * Shows the comments of one post and lets the player write a comment or answer one. Open takes the
 * post's id from the view data and requests the comments, and ShowComments rebuilds all rows from
 * the reply. A row's reply button leads back into the screen through OpenReply, which differs from
 * a plain comment only in m_SendType and sendname. OnClickSend does not add a row itself: after a
 * successful send the comments are requested again, and sending_ blocks further sends until that
 * request has ended. OnUpdate checks the send button and the input's position at intervals.
 */
#include "game/social/user_conmment_view.h"

#include <memory>

#include "engine/anim/tweens.h"
#include "engine/core/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/app/launch_context.h"
#include "game/app/net/player_server_data.h"
#include "game/app/net/server_call.h"
#include "game/social/social_common.h"
#include "game/social/user_data_item.h"
#include "platform/device.h"
#include "platform/services.h"

namespace hemline::game {

namespace {

constexpr float kTipRise = 300;
constexpr float kTipSeconds = 1;
constexpr const char* kReplyGap = "    ";

// The height the soft keyboard leaves free.
float VisibleHeight() {
  platform::Services* services = LaunchContext::Services();
  // Without platform services the keyboard counts as closed and the full height is free.
  const int covered = services ? services->device.KeyboardHeight() : 0;
  return engine::kScreenHeight - static_cast<float>(covered);
}

constexpr const char* kWriteButton = "BG/Bottom/WriteBtn";
constexpr const char* kReplyButton = "Foot/ReplyBtn";

engine::Button* FindButton(engine::GameObject& root, const char* path) {
  engine::GameObject* found = root.Find(path);
  return found ? found->GetComponent<engine::Button>() : nullptr;
}

// The 300 is fixed text, while the input is capped by kTextLimit, so a change of the limit has to
// be made in both places.
std::string CountText(std::size_t length) { return std::to_string(length) + "/ 300"; }

}  // namespace

// ---- A comment row ------------------------------------------------------------------------------

void CommentItem::Refresh(const ResComment& data, UserConmmentView& view,
                          const std::string& authorId) {
  // The row keeps its own copy, because its clicks come long after the reply has gone.
  m_ResCommentData = data;
  m_UserConmmentView = view;
  m_ResCommentData.avatar = AvatarOrDefault(data.avatar);
  if (m_Icon) ShowAvatar(*m_Icon, m_ResCommentData.avatar);
  if (m_PlayerName) m_PlayerName->SetText(ShownText(data.name, kMaxNameChars, false));
  const std::string text = ShownText(data.text, kMaxPostChars);
  if (m_Description) m_Description->SetText(text);
  if (m_time) m_time->SetText(TimeSinceText(data.timestamp_since));
  gameObject().SetActive(true);
  // The test for an empty id keeps a post without an author id from marking comments that have no
  // user id either.
  if (m_Author) m_Author->SetActive(!authorId.empty() && data.user_id == authorId);
  if (m_Icon) {
    if (auto* avatar = m_Icon->gameObject().GetComponent<engine::Button>())
      BindClick(*avatar, *this, [this] { OpenCommenterProfile(); });
  }
  if (auto* reply = FindButton(gameObject(), kReplyButton))
    BindClick(*reply, *this, [this] { OnClickInputConmment(); });
  // Replaces the text set above with the reply form, for example the reply word, a colon, the
  // name, four spaces and then the comment.
  if (!data.reply_name.empty() && m_Description)
    m_Description->SetText(SocialText(social_text::kReply) + ":" +
                           ShownText(data.reply_name, kMaxNameChars, false) + kReplyGap + text);
}

void CommentItem::OnClickInputConmment() {
  // Passes the full name, not the shortened one on the row, since it is sent to the server as the
  // reply's target.
  if (UserConmmentView* view = m_UserConmmentView.Get()) view->OpenReply(m_ResCommentData.name);
}

void CommentItem::OpenCommenterProfile() {
  OpenProfile(m_ResCommentData.user_id, m_UserConmmentView.Get());
}

// ---- The comments screen ------------------------------------------------------------------------

void UserConmmentView::Init(ViewDataPtr /*data*/) {
  if (m_BackBtn) BindClick(*m_BackBtn, *this, [this] { OnClickBack(); });
  if (m_SendBtn) BindClick(*m_SendBtn, *this, [this] { OnClickSend(); });
  if (auto* write = FindButton(gameObject(), kWriteButton))
    BindClick(*write, *this, [this] { OnClickInputDown(); });
  if (m_InputBtn) {
    if (auto* backdrop = m_InputBtn->GetComponent<engine::Button>())
      BindClick(*backdrop, *this, [this] { CloseObj(); });
  }
  if (m_InputField) {
    m_InputField->SetCharacterLimit(kTextLimit);
    m_InputField->onValueChanged.Set(id(), [this](const std::string&) { ChangeTextCount(); });
  }
}

void UserConmmentView::Open(ViewDataPtr data) {
  Init(data);
  // Nothing has been typed yet, so the button starts switched off until OnUpdate finds text.
  CloseBtn(false);
  // Missing data is replaced by an empty ViewData, so the reads below need no test.
  m_ViewData = data ? data : std::make_shared<ViewData>();
  tweet_id = m_ViewData->TweetId;
  sendname = m_ViewData->ConName;
  gameObject().SetActive(true);
  SetStatu(ViewStatu::开启);
  if (m_Title) m_Title->SetText(SocialText(social_text::kComments) + "(0)");
  ShowWait(true);
  RequestComments();
}

void UserConmmentView::RequestComments() {
  engine::Handle<UserConmmentView> self(*this);
  CallServer(
      server_routes::kComments,
      GetCommentParam{PlayerServerData::m_ResLogin.session_token, tweet_id},
      [self](const ResCon& reply) {
        if (UserConmmentView* view = self.Get()) view->ShowComments(reply);
      },
      [self](const ServerFailure&) {
        if (UserConmmentView* view = self.Get()) view->OnRequestFailed();
      });
}

void UserConmmentView::ShowComments(const ResCon& reply) {
  ShowWait(false);
  // Ends the block set by OnClickSend. It comes only with the reloaded comments, so a second send
  // is held off during the tip and the reload as well.
  sending_ = false;
  if (m_SendBtn) m_SendBtn->SetInteractable(true);
  const auto& comments = reply.tweet.comments;
  // The post's cards count what was loaded here, the player's own new comment included.
  UserDataItem::NoteComments(tweet_id, comments);
  if (m_Title)
    m_Title->SetText(SocialText(social_text::kComments) + "(" + std::to_string(comments.size()) +
                     ")");
  engine::GameObject* content = m_Content.Get();
  if (!content) return;
  // Counting up by index needs Destroy to leave the child list unchanged during the loop; if
  // children went at once, every second one would be skipped.
  for (std::size_t i = 0; i < content->childCount(); ++i) engine::Destroy(content->GetChild(i));
  if (!m_ConmmentItem) return;
  for (const ResComment& comment : comments) {
    CommentItem& row = engine::Instantiate(*m_ConmmentItem, content);
    row.transform().SetLocalScale({1, 1, 1});
    // The post's author id goes along so that the row can mark the author's own comments.
    row.Refresh(comment, *this, reply.tweet.user_id);
    if (m_SplitImage) {
      engine::GameObject& split = engine::Instantiate(*m_SplitImage, content);
      split.transform().SetLocalScale({1, 1, 1});
      split.SetActive(true);
    }
  }
}

void UserConmmentView::OnRequestFailed() {
  // The typed text stays in the input, so the player can send it again.
  ShowWait(false);
  sending_ = false;
  if (m_SendBtn) m_SendBtn->SetInteractable(true);
  ShowServerProblem();
}

void UserConmmentView::ShowWait(bool on) {
  if (m_WaitMask) m_WaitMask->SetActive(on);
}

void UserConmmentView::OnClickInputDown() {
  if (m_InputBtn) m_InputBtn->SetActive(true);
  if (m_InputObj) m_InputObj->SetActive(true);
  if (m_InputTitle) m_InputTitle->SetText(SocialText(social_text::kWriteComment));
  if (m_InputField) {
    m_InputField->SetText("");
    m_InputField->ActivateInputField();
  }
  // Goes back to a plain comment after an earlier reply; otherwise OnClickSend would still send
  // the last reply name.
  m_SendType = false;
  sendname = m_ViewData ? m_ViewData->ConName : "";
}

void UserConmmentView::OpenReply(const std::string& name) {
  // The name is kept until sending, when m_SendType decides whether it goes into the request.
  m_SendType = true;
  sendname = name;
  if (m_InputBtn) m_InputBtn->SetActive(true);
  if (m_InputObj) m_InputObj->SetActive(true);
  if (m_InputTitle) m_InputTitle->SetText(SocialText(social_text::kReply) + ":");
  if (m_InputField) {
    m_InputField->SetText("");
    m_InputField->ActivateInputField();
  }
}

void UserConmmentView::CloseObj() {
  if (m_InputBtn) m_InputBtn->SetActive(false);
  if (m_InputObj) m_InputObj->SetActive(false);
}

void UserConmmentView::ChangeTextCount() {
  // Uses CharacterCount because a string's size is in bytes: two characters of three bytes each
  // would count as 6.
  if (m_TextCount && m_InputField)
    m_TextCount->SetText(CountText(CharacterCount(m_InputField->text())));
}

// True switches the button on, despite the name. This is the enabled state, which follows the
// text; the interactable state is separate and follows a running send, so neither undoes the
// other.
void UserConmmentView::CloseBtn(bool isTrue) {
  if (!m_SendBtn) return;
  m_SendBtn->SetEnabled(isTrue);
  if (auto* image = m_SendBtn->gameObject().GetComponent<engine::Image>())
    image->SetSprite(isTrue ? social_sprite::kSendOn : social_sprite::kSendOff);
}

void UserConmmentView::OnUpdate() {
  const float dt = engine::Time::DeltaTime();
  time += dt;
  waittime += dt;
  if (waittime >= kSendCheckSeconds) {
    // Taking off one interval instead of setting 0 keeps the remainder: at 1.3 intervals, 0.3
    // counts towards the next check. Each frame does one check at most, even after a long one.
    waittime -= kSendCheckSeconds;
    CloseBtn(m_InputField && !m_InputField->text().empty());
  }
  if (time > kKeyboardCheckSeconds) {
    time -= kKeyboardCheckSeconds;
    // Asked repeatedly while the input shows, because the keyboard's height can change in the
    // meantime.
    if (m_InputObj && m_InputObj->activeInHierarchy()) PlaceInputAboveKeyboard();
  }
}

// The sum comes down to the keyboard's height minus half the screen. On a screen 1000 high with
// 400 covered, 1000 - 600 - 500 gives y = -100; with no keyboard it is -500. The caller has
// already tested m_InputObj.
void UserConmmentView::PlaceInputAboveKeyboard() {
  const float height = engine::kScreenHeight;
  const float half = static_cast<float>(static_cast<int>(height) / 2);
  m_InputObj->transform().SetLocalPosition({0, height - VisibleHeight() - half, 0});
}

void UserConmmentView::OnClickSend() {
  if (sending_ || !m_InputField || m_InputField->text().empty()) return;
  SendConParam request;
  request.session_token = PlayerServerData::m_ResLogin.session_token;
  request.tweet_id = tweet_id;
  request.comment.text = m_InputField->text();
  request.comment.reply_name = m_SendType ? sendname : "";
  // Set before the call, so that a callback which ran at once could not have its result
  // overwritten.
  sending_ = true;
  if (m_SendBtn) m_SendBtn->SetInteractable(false);
  ShowWait(true);
  engine::Handle<UserConmmentView> self(*this);
  CallServer(
      server_routes::kSendComment, request,
      [self](const NoReply&) {
        UserConmmentView* view = self.Get();
        if (!view) return;
        if (view->m_InputField) view->m_InputField->SetText("");
        view->ChangeTextCount();
        engine::GameObject* tip = view->m_Tips.Get();
        // Without a tip there is no animation to wait for, so the reload starts right away.
        if (!tip) {
          view->RequestComments();
          view->CloseObj();
          return;
        }
        tip->SetActive(true);
        // The reload waits for the tip to finish rising. The screen may be closed during that
        // second, so the handle is asked again; the tip is put back to 0 for its next rise.
        engine::Tweens::LocalMoveY(tip->transform(), kTipRise, kTipSeconds).OnComplete([self] {
          UserConmmentView* shown = self.Get();
          if (!shown) return;
          if (engine::GameObject* done = shown->m_Tips.Get()) {
            done->SetActive(false);
            done->transform().SetLocalPosition({0, 0, 0});
          }
          shown->RequestComments();
          shown->CloseObj();
        });
      },
      [self](const ServerFailure&) {
        if (UserConmmentView* view = self.Get()) view->OnRequestFailed();
      });
}

void UserConmmentView::OnClickBack() {
  // Read before Destroy, which takes this screen and its data with it.
  ViewBase* up = m_ViewData ? m_ViewData->m_UpView.Get() : nullptr;
  engine::Destroy(gameObject());
  // A profile shows without the menu, as when it was opened from a post or a comment: the menu's
  // top bar would cover its own back button and leave no way out of it.
  if (IsViewNamed(up, "UserDataView"))
    CloseMenu();
  else
    OpenMenuFor(up);
  if (up) up->gameObject().SetActive(true);
}

void UserConmmentView::CloseView() {
  // Unlike OnClickBack, this leaves the menu as it is and only brings the view underneath back.
  if (ViewBase* up = m_ViewData ? m_ViewData->m_UpView.Get() : nullptr)
    up->gameObject().SetActive(true);
  engine::Destroy(gameObject());
}

}  // namespace hemline::game
