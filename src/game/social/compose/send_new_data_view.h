#pragma once
// The new-post screen. Opened from the feed or the own profile it offers a text post or a picture
// post; opened by the composer's Next it is the crop step: the player picks a ratio (1:1, 4:3,
// 3:4), drags the crop frame, then types the text and sends. The request carries the text and the
// picture's look data, never an image. A clone under the social host, destroyed when it leaves;
// it returns to the screen that began the post (ViewContr::m_OpenSendView).

#include <map>
#include <optional>
#include <string>

#include "engine/input/pointer_event.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/net/server_records.h"
#include "game/app/view/view_base.h"

namespace hemline::game {

class SendNewDataView : public ViewBase {
 public:
  static constexpr int kTextLimit = 300;
  static constexpr float kRatio11 = 1.0f;
  static constexpr float kRatio43 = 0.75f;
  static constexpr float kRatio34 = 1.3333334f;
  static constexpr float kPictureWidth = 1080;
  static constexpr float kPictureHeight = 1920;
  static constexpr float kTopMargin = 81;        // the frame stops this far below the top limit
  static constexpr float kHighestOffset = -420;  // the background's offset never goes above
  static constexpr const char* kAfterCrop = "setImage";

  engine::Handle<engine::Button> m_SendTextBtn, m_SendImageBtn, m_CloseBtn, m_SendTextBackBtn,
      m_SendBtn;
  engine::Handle<engine::GameObject> m_SendText;  // the text panel
  engine::Handle<engine::InputField> m_DescribeText;
  engine::Handle<engine::Text> m_TextCount;
  engine::Handle<engine::Image> m_Image;  // the preview picture
  // The room the preview panel takes above the text field: shown and sized with the panel, so that
  // a text post's field sits right under the title.
  engine::Handle<engine::GameObject> m_PreviewFrame;
  engine::Handle<engine::GameObject> m_RoleObj;  // template of a model body
  engine::Handle<engine::Image> m_OrnImage;      // template of a sticker
  engine::Handle<engine::Image> m_Image11, m_Image43, m_Image34;
  engine::Handle<engine::GameObject> m_SetObj;  // the crop panel
  engine::Handle<engine::Image> m_SetImageBg;
  engine::Handle<engine::RectTransform> m_Rectran;         // the draggable crop frame
  engine::Handle<engine::RectTransform> m_ImageTransform;  // the crop window
  float m_SetImagePostionY = 0;  // the ratio, height / width; 0 until a crop step ran
  ViewDataPtr m_ViewData;
  std::optional<std::string> m_Opentype;
  engine::Handle<engine::GameObject> m_TipsObj, m_WaitMask;
  std::map<const engine::GameObject*, int> m_OrnIndexDic;  // picture element -> its drawing index
  // The crop step's Next and back controls.
  engine::Handle<engine::Button> m_SetImageNextBtn, m_SetImageBackBtn;
  float m_LoclPos = 0;
  bool isBool = true;
  float waittime = 0;

  using ViewBase::Open;
  void Open(ViewDataPtr data) override;
  void OnUpdate() override;

  void OnClickImage11();
  void OnClickImage43();
  void OnClickImage34();
  void OnDragStart(const engine::PointerEvent& event);
  void OnDragImage(const engine::PointerEvent& event);
  void OnDragUp(const engine::PointerEvent& event);
  void OnClickSetImageNextBtn();
  void OnClickSetImageBack();
  void ChangeTextCount(const std::string& text);
  void CloseView();

  // Leaves the post flow from anywhere in it, back to the screen that began it.
  static void LeavePostFlow();

  // The crop frame's allowed range of y for a ratio, on a screen of w x h pixels.
  struct FrameRange {
    float lowest;
    float highest;
  };
  static FrameRange CropFrameRange(float ratio, float screenW, float screenH);
  // The background's offset for a frame at local y `frameY`.
  static float OffsetForFrame(float frameY);

  // The request a send posts now.
  SendParam BuildPost() const;
  void Send();
  void StartTextPost();
  void StartPicturePost();
  void TextBack();
  void SetRatio(float ratio);

 private:
  void SetSendButton(bool on);
  void ShowPreviewPanel(bool on);
  void SizePreviewFrame(const engine::GameObject& panel);
  void BuildCropStep();
  void BuildElements(engine::GameObject& parent);
  ViewBase* UpView() const;
  void SendFailed();
  void Published(bool has_picture);
  void FinishPublishing(bool has_picture);
  void ReturnToStart();

  bool sending_ = false;
  bool textOnly_ = false;

 public:
  BOOST_DESCRIBE_CLASS(SendNewDataView, (ViewBase),
                       (m_SendTextBtn, m_SendImageBtn, m_CloseBtn, m_SendTextBackBtn, m_SendBtn,
                        m_SendText, m_DescribeText, m_TextCount, m_Image, m_PreviewFrame, m_RoleObj,
                        m_OrnImage, m_Image11, m_Image43, m_Image34, m_SetObj, m_SetImageBg,
                        m_Rectran, m_ImageTransform, m_TipsObj, m_WaitMask, isBool,
                        m_SetImageNextBtn, m_SetImageBackBtn),
                       (), ())
};

}  // namespace hemline::game
