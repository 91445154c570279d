#pragma once
// The options of one post: hide, delete and cancel on the player's own post; report and cancel on
// another's. A report picks one reason from the template's list; the reason "qita" (other) asks
// for the player's own words.

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/view/view_base.h"

namespace hemline::game {

class SetUserDataView : public ViewBase {
 public:
  static constexpr const char* kOtherReason = "qita";
  static constexpr int kTextLimit = 300;

  void RegisterButtons() override;
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  // Reads TweetId and UserDataId (the poster).
  void Open(ViewDataPtr data) override;

  void ChangeText();
  void OnClickHiddenBtn() {}
  // Chooses the reason whose entry is the parent of `button`.
  void ChooseReason(engine::GameObject& entry);
  void OnClickDelete();
  void OnClickReport();
  // Destroys the pop-up.
  void OnClickClose();

  engine::Handle<engine::GameObject> m_MySelf;
  engine::Handle<engine::Button> m_MySelfHiddenBtn;
  engine::Handle<engine::Button> m_MySelfDeleteBtn;
  engine::Handle<engine::Button> m_MySelfCancelBtn;
  engine::Handle<engine::GameObject> m_Other;
  engine::Handle<engine::Button> m_ComplainBtn;
  engine::Handle<engine::Button> m_CancelBtn;
  engine::Handle<engine::GameObject> m_ComplainView;
  engine::Handle<engine::GameObject> m_InputDescribe;
  engine::Handle<engine::InputField> m_Describe;
  engine::Handle<engine::Text> m_TextCount;
  engine::Handle<engine::Button> m_CloseComplainBtn;
  engine::Handle<engine::Button> m_SendComplainBtn;
  engine::Handle<engine::GameObject> m_Tips;
  engine::Handle<engine::GameObject> m_WaitMask;

  std::vector<engine::Handle<engine::GameObject>> m_BtnImageList;  // the reason marks
  std::string dataid;
  std::string re;  // the chosen reason's code
  std::string m_CurrentComplainType;

 private:
  void ShowWait(bool on);
  void OnRequestFailed();

  bool busy_ = false;

 public:
  BOOST_DESCRIBE_CLASS(SetUserDataView, (ViewBase),
                       (m_MySelf, m_MySelfHiddenBtn, m_MySelfDeleteBtn, m_MySelfCancelBtn, m_Other,
                        m_ComplainBtn, m_CancelBtn, m_ComplainView, m_InputDescribe, m_Describe,
                        m_TextCount, m_CloseComplainBtn, m_SendComplainBtn, m_Tips, m_WaitMask,
                        dataid, re, m_CurrentComplainType),
                       (), ())
};

}  // namespace hemline::game
