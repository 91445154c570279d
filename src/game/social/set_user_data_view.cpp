/*
 * Runs the options pop-up for one post, from opening to its own destruction. Open wires the
 * controls through Init and RegisterButtons, keeps the post's id in dataid and shows either the
 * owner's buttons or the report ones. ChooseReason stores the code that OnClickReport later sends.
 * Delete and report share busy_ and the wait mask, so one request runs at a time; a failure
 * releases both, while success ends in OnClickClose.
 */
#include "game/social/set_user_data_view.h"

#include <memory>

#include "engine/anim/tweens.h"
#include "engine/scene/transform.h"
#include "game/app/net/player_server_data.h"
#include "game/app/net/server_call.h"
#include "game/app/view/view_manager.h"
#include "game/social/social_common.h"
#include "game/social/social_data_view.h"
#include "game/social/user_data_view.h"
#include "game/social/view_contr.h"

namespace hemline::game {

namespace {

constexpr const char* kReasonList = "ComplainList";
// Fixed child positions inside a reason entry, so reordering the template's children changes which
// object acts as mark, label or button.
constexpr std::size_t kMarkChild = 1;
constexpr std::size_t kLabelChild = 2;
constexpr std::size_t kButtonChild = 3;
constexpr std::size_t kReasonRoom = 5;
constexpr float kTipRise = 150;
constexpr float kTipSeconds = 1;

}  // namespace

void SetUserDataView::Init(ViewDataPtr /*data*/) {
  if (m_InputDescribe) m_InputDescribe->SetActive(false);
  gameObject().SetActive(true);
  // Open runs this each time, so marks gathered earlier are dropped before the entries are walked
  // again.
  m_BtnImageList.clear();
  m_BtnImageList.reserve(kReasonRoom);
  engine::GameObject* list = m_ComplainView ? m_ComplainView->Find(kReasonList) : nullptr;
  if (!list) return;
  for (std::size_t i = 0; i < list->childCount(); ++i) {
    engine::GameObject& entry = list->GetChild(i);
    // The highest index read below is 3, so an entry needs at least four children; a shorter one
    // gets neither a mark nor a click action.
    if (entry.childCount() <= kButtonChild) continue;
    m_BtnImageList.push_back(entry.GetChild(kMarkChild));
    if (auto* button = entry.GetChild(kButtonChild).GetComponent<engine::Button>()) {
      engine::Handle<engine::GameObject> reason(entry);
      BindClick(*button, *this, [this, reason] {
        if (engine::GameObject* chosen = reason.Get()) ChooseReason(*chosen);
      });
    }
  }
  if (m_Describe) {
    m_Describe->SetCharacterLimit(kTextLimit);
    m_Describe->onValueChanged.Set(id(), [this](const std::string&) { ChangeText(); });
  }
}

void SetUserDataView::RegisterButtons() {
  if (m_MySelfHiddenBtn) BindClick(*m_MySelfHiddenBtn, *this, [this] { OnClickHiddenBtn(); });
  if (m_MySelfDeleteBtn) BindClick(*m_MySelfDeleteBtn, *this, [this] { OnClickDelete(); });
  if (m_MySelfCancelBtn) BindClick(*m_MySelfCancelBtn, *this, [this] { OnClickClose(); });
  if (m_CancelBtn) BindClick(*m_CancelBtn, *this, [this] { OnClickClose(); });
  if (m_ComplainBtn)
    BindClick(*m_ComplainBtn, *this, [this] {
      if (m_ComplainView) m_ComplainView->SetActive(true);
    });
  if (m_SendComplainBtn) BindClick(*m_SendComplainBtn, *this, [this] { OnClickReport(); });
  if (m_CloseComplainBtn) BindClick(*m_CloseComplainBtn, *this, [this] { OnClickClose(); });
}

void SetUserDataView::Open(ViewDataPtr data) {
  Init(data);
  RegisterButtons();
  SetStatu(ViewStatu::开启);
  dataid = data ? data->TweetId : "";
  // Without data the post id is empty and this stays false, so the options for another player's
  // post are shown.
  const bool own = data && IsOwnUser(data->UserDataId);
  if (m_MySelf) m_MySelf->SetActive(own);
  if (m_Other) m_Other->SetActive(!own);
  if (m_ComplainView) m_ComplainView->SetActive(false);
  ChangeText();
}

void SetUserDataView::ChooseReason(engine::GameObject& entry) {
  // Hiding every mark first keeps at most one reason marked.
  for (const auto& mark : m_BtnImageList) {
    if (engine::GameObject* shown = mark.Get()) shown->SetActive(false);
  }
  if (entry.childCount() > kMarkChild) entry.GetChild(kMarkChild).SetActive(true);
  if (m_InputDescribe) m_InputDescribe->SetActive(entry.name() == kOtherReason);
  // The entry's object name doubles as the code sent to the server, so renaming an entry in the
  // template changes what a report says.
  re = entry.name();
  if (entry.childCount() > kLabelChild) {
    if (auto* label = entry.GetChild(kLabelChild).GetComponent<engine::Text>())
      m_CurrentComplainType = label->text();
  }
}

void SetUserDataView::ChangeText() {
  // The counter shows the length itself.
  const std::size_t length = m_Describe ? CharacterCount(m_Describe->text()) : 0;
  // The 300 is written out here and has to match kTextLimit. An empty field reads "0/ 300".
  if (m_TextCount) m_TextCount->SetText(std::to_string(length) + "/ 300");
}

void SetUserDataView::ShowWait(bool on) {
  if (m_WaitMask) m_WaitMask->SetActive(on);
}

void SetUserDataView::OnRequestFailed() {
  // Lets the player try again. The success paths leave busy_ set, because the pop-up is on its way
  // out.
  busy_ = false;
  ShowWait(false);
  ShowServerProblem();
}

void SetUserDataView::OnClickDelete() {
  if (busy_) return;
  busy_ = true;
  ShowWait(true);
  const std::string tweet = dataid;
  engine::Handle<SetUserDataView> self(*this);
  CallServer(
      server_routes::kDeletePost, DeleDataParam{PlayerServerData::m_ResLogin.session_token, tweet},
      [self, tweet](const NoReply&) {
        // The reply carries its own copy of the id, so the profile and the feed are still told to
        // drop the post when the pop-up is already gone.
        if (SetUserDataView* view = self.Get()) view->OnClickClose();
        if (UserDataView* profile = UserDataView::datadicOwner.Get()) profile->RemovePostRow(tweet);
        // A deleted post leaves the feed too.
        if (ViewContr* host = ViewContr::Instance.Get()) {
          if (SocialDataView* feed = host->m_Social.Get()) feed->RemovePost(tweet);
        }
      },
      [self](const ServerFailure&) {
        if (SetUserDataView* view = self.Get()) view->OnRequestFailed();
      });
}

void SetUserDataView::OnClickReport() {
  if (busy_) return;
  busy_ = true;
  ShowWait(true);
  ComplainParam request{PlayerServerData::m_ResLogin.session_token, dataid, re,
                        m_Describe ? m_Describe->text() : ""};
  engine::Handle<SetUserDataView> self(*this);
  CallServer(
      server_routes::kReport, request,
      [self](const NoReply&) {
        SetUserDataView* view = self.Get();
        if (!view) return;
        // Only the mask goes; busy_ stays set while the tip moves, so a second report cannot start
        // during that time.
        view->ShowWait(false);
        engine::GameObject* tip = view->m_Tips.Get();
        if (!tip) {
          view->OnClickClose();
          return;
        }
        tip->SetActive(true);
        engine::Tweens::LocalMoveY(tip->transform(), kTipRise, kTipSeconds).OnComplete([self] {
          // The pop-up can be closed while the tip is still moving, so the handle is checked
          // again.
          SetUserDataView* shown = self.Get();
          if (!shown) return;
          if (engine::GameObject* done = shown->m_Tips.Get()) {
            done->transform().SetLocalPosition({0, 0, 0});
            done->SetActive(false);
          }
          shown->OnClickClose();
        });
      },
      [self](const ServerFailure&) {
        if (SetUserDataView* view = self.Get()) view->OnRequestFailed();
      });
}

// The options may outlive what they were opened over (the store taken from the feed's shop tab
// and closed meanwhile): closing them onto nothing takes the player back to the map.
void SetUserDataView::OnClickClose() {
  engine::Destroy(gameObject());
  if (ViewManager* views = ViewManager::Instance()) views->ReturnHomeWhenNothingShows();
}

}  // namespace hemline::game
