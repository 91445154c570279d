/*
 * Carries a post from the choice between text and picture through cropping to the server call,
 * then back to the screen it began on. Picture data passes through the static fields of
 * RoleBoadyData: the crop step and the preview each rebuild the picture from them, Next writes the
 * vertical offset there, and BuildPost copies them into the request. Send leads by callback to
 * SendFailed or to Published and FinishPublishing, and sending_ bars a second send until one of
 * them ends it. Several exits destroy the screen first and then touch no member again, so the
 * callbacks hold handles.
 */
#include "game/social/compose/send_new_data_view.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/text/utf8_decode.h"
#include "engine/time/time.h"
#include "game/app/global.h"
#include "game/app/net/player_server_data.h"
#include "game/app/net/server_call.h"
#include "game/app/prompt/prompt_box_view.h"
#include "game/app/view/view_manager.h"
#include "game/bridges/sdk_view.h"
#include "game/data/config_tables.h"
#include "game/social/compose/compose_links.h"
#include "game/social/compose/look_data.h"
#include "game/social/compose/picture_elements.h"
#include "game/social/compose/set_image_view.h"
#include "game/studio/role/layer_sprites.h"
#include "game/studio/role/role_boady_data.h"
#include "game/studio/role/role_body.h"

namespace hemline::game {

namespace {

constexpr const char* kSendOn = "ui_btn_send_on";    // the pink small button
constexpr const char* kSendOff = "ui_btn_send_off";  // the grey small button
constexpr const char* kRatioOn = "ui_ratio_selected";
constexpr const char* kRatioOff = "ui_ratio";
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr float kTipRise = 300;
constexpr float kTipSeconds = 1;
constexpr int kPublishTask = 8;
// "Your post could not be sent. Check your connection and try again."
constexpr const char* kSendFailedText = "26000";
constexpr const char* kConfirmText = "10037";

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* target = object.Get()) target->SetActive(on);
}
// Switches the whole object that owns the component, not the component alone. A handle that
// resolves to nothing is skipped, as in the overload above.
template <class T>
void Show(const engine::Handle<T>& component, bool on) {
  if (T* target = component.Get()) target->gameObject().SetActive(on);
}
void SetSprite(engine::Image& image, const std::string& name) {
  // An unknown name shows the blank sprite, so the image does not keep the picture of an earlier
  // call.
  const auto sprite = LayerSprites::Find(name);
  image.SetSprite(sprite ? *sprite : LayerSprites::Blank());
}
std::string LanguageText(const char* id) {
  const auto* texts = Global::GetData<LanguageConfig>();
  return texts ? texts->Get_Text(id) : std::string("NA");
}
// Counts UTF-8 code points by skipping continuation bytes, whose top two bits are 10. An "é" is
// stored as C3 A9: C3 is counted, A9 is not, so the result is 1 where size() gives 2.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char byte : text)
    if ((byte & 0xC0) != 0x80) ++count;
  return count;
}
void DestroyChildren(engine::GameObject& parent) {
  // The forward walk relies on engine::Destroy leaving a child in the list for now. If children
  // left at once, each removal would shift the next one under the index and it would be skipped.
  for (std::size_t i = 0; i < parent.childCount(); ++i) engine::Destroy(parent.GetChild(i));
}

}  // namespace

// ---- Geometry ----

SendNewDataView::FrameRange SendNewDataView::CropFrameRange(float ratio, float screenW,
                                                            float screenH) {
  // On a 1080 x 1920 screen half is 960. Ratio 1 gives limit = 960 - 540 = 420 and the range -420
  // to 339; ratio 0.75 gives -555 to 474. Callers pass the range to std::clamp, which needs lowest
  // <= highest, so limit has to be at least 40.5.
  const float half = std::trunc(screenH / 2);
  const float limit = (kPictureWidth / screenW) * (half - ratio * screenW / 2);
  return {-limit, limit - kTopMargin};
}

// The picture moves opposite to the frame: a frame at 200 gives -200 and one at -300 gives 300. A
// frame at 474, reachable with ratio 0.75 on a 1080 x 1920 screen, would give -474 and is held at
// -420.
float SendNewDataView::OffsetForFrame(float frameY) { return std::max(-frameY, kHighestOffset); }

// ---- Opening ----

void SendNewDataView::Open(ViewDataPtr data) {
  SetSendButton(false);
  ViewBase::Open(data);
  compose_links::CloseMenu();
  m_OrnIndexDic.clear();
  m_ViewData = std::move(data);
  // The handlers capture a handle instead of relying on the raw pointer, so a click delivered
  // after the screen was destroyed does nothing.
  engine::Handle<SendNewDataView> self = this;
  const auto bind = [this, self](const engine::Handle<engine::Button>& button,
                                 void (SendNewDataView::*action)()) {
    if (engine::Button* target = button.Get())
      target->onClick.Set(id(), [self, action] {
        if (SendNewDataView* view = self.Get()) (view->*action)();
      });
  };
  bind(m_CloseBtn, &SendNewDataView::CloseView);
  bind(m_SendTextBtn, &SendNewDataView::StartTextPost);
  bind(m_SendTextBackBtn, &SendNewDataView::TextBack);
  bind(m_SendBtn, &SendNewDataView::Send);
  bind(m_SendImageBtn, &SendNewDataView::StartPicturePost);
  bind(m_SetImageNextBtn, &SendNewDataView::OnClickSetImageNextBtn);
  bind(m_SetImageBackBtn, &SendNewDataView::OnClickSetImageBack);
  // The ratio controls are held as images because SetRatio changes their faces; the button to bind
  // is looked up on the same object.
  const std::pair<engine::Handle<engine::Image>*, void (SendNewDataView::*)()> ratios[] = {
      {&m_Image11, &SendNewDataView::OnClickImage11},
      {&m_Image43, &SendNewDataView::OnClickImage43},
      {&m_Image34, &SendNewDataView::OnClickImage34}};
  for (const auto& [image, action] : ratios)
    if (engine::Image* face = image->Get())
      if (auto* button = face->gameObject().GetComponent<engine::Button>()) bind(button, action);
  if (engine::InputField* input = m_DescribeText.Get())
    input->onValueChanged.Set(id(), [self](const std::string& text) {
      if (SendNewDataView* view = self.Get()) view->ChangeTextCount(text);
    });
  Show(m_SendText, false);
  ShowPreviewPanel(false);
  Show(m_SetObj, false);
  ChangeTextCount(m_DescribeText ? m_DescribeText->text() : std::string());
  // Only the composer's Next opens the screen with this type. Otherwise no crop step runs,
  // m_SetImagePostionY keeps its 0, and BuildPost takes that as "no picture".
  if (m_ViewData && m_ViewData->DressOpenType == ViewData::DressViewOpenType::SendNewData)
    BuildCropStep();
}

void SendNewDataView::ShowPreviewPanel(bool on) {
  // The panel has no handle of its own: it is the parent of the preview image. The frame is
  // switched with it so that the text field's place follows.
  if (engine::Image* image = m_Image.Get())
    if (engine::GameObject* panel = image->gameObject().parent()) panel->SetActive(on);
  Show(m_PreviewFrame, on);
}

void SendNewDataView::SizePreviewFrame(const engine::GameObject& panel) {
  engine::GameObject* frame = m_PreviewFrame.Get();
  const engine::RectTransform* rect = panel.rectTransform();
  if (frame == nullptr || rect == nullptr || frame->rectTransform() == nullptr) return;
  const glm::vec3 scale = panel.transform().localScale();
  // A size delta does not include the object's own scale, so the scale is multiplied in here. A
  // panel of 1080 x 810 at scale 0.5 needs a frame of 540 x 405.
  frame->rectTransform()->SetSizeDelta(rect->sizeDelta() * glm::vec2(scale.x, scale.y));
}

// ---- The send button and the counter ----

void SendNewDataView::SetSendButton(bool on) {
  engine::Button* button = m_SendBtn.Get();
  if (button == nullptr) return;
  button->SetInteractable(on);
  if (auto* face = button->gameObject().GetComponent<engine::Image>())
    SetSprite(*face, on ? kSendOn : kSendOff);
}

void SendNewDataView::OnUpdate() {
  // The text is looked at about once a second, so the button can follow the typing with up to a
  // second's delay. Subtracting 1 instead of resetting keeps the remainder: 1.02 leaves 0.02 for
  // the next round.
  waittime += engine::Time::DeltaTime();
  if (waittime < 1) return;
  waittime -= 1;
  const bool typed = m_DescribeText && !m_DescribeText->text().empty();
  // While a post is on its way the button stays off, so it is sent once.
  SetSendButton(typed && !sending_);
}

void SendNewDataView::ChangeTextCount(const std::string& text) {
  if (engine::Text* counter = m_TextCount.Get())
    counter->SetText(std::to_string(CharacterCount(text)) + "/ " + std::to_string(kTextLimit));
}

// ---- Text post and picture post ----

ViewBase* SendNewDataView::UpView() const {
  return m_ViewData ? m_ViewData->m_UpView.Get() : nullptr;
}

void SendNewDataView::StartTextPost() {
  // A text post carries no picture, not even one composed earlier and never sent.
  RoleBoadyData::m_ImageBg.clear();
  textOnly_ = true;
  if (ViewBase* up = UpView()) up->gameObject().SetActive(false);
  if (engine::Image* image = m_Image.Get()) image->gameObject().SetActive(false);
  Show(m_SendText, true);
  if (SDKView* sdk = Global::SDK.Get()) sdk->OpenSend(0);
}

void SendNewDataView::StartPicturePost() {
  // Read before the screen is destroyed, because UpView goes through m_ViewData. From the Destroy
  // call on, only locals and static helpers are used.
  ViewBase* up = UpView();
  engine::Destroy(gameObject());
  if (up != nullptr) up->gameObject().SetActive(false);
  compose_links::OpenDressUpForPost(up);
  if (SDKView* sdk = Global::SDK.Get()) sdk->OpenSend(1);
  if (compose_links::IsProfile(up)) {
    compose_links::OpenMenuFor(up);
    // The callback runs long after this screen has gone, so it captures the profile alone, and by
    // handle in case that has been closed too.
    engine::Handle<ViewBase> profile = up;
    compose_links::SetTopBack([profile] {
      compose_links::CloseDressUp();
      compose_links::OpenMapBeneath();
      if (ViewBase* start = profile.Get()) {
        start->gameObject().SetActive(true);
        // The profile shows as it was opened, without the menu, whose top bar would cover its
        // back button.
        compose_links::CloseMenu();
      }
    });
  }
}

void SendNewDataView::TextBack() {
  // Back from the text panel returns to the crop panel only if Next led here. The mark is cleared
  // so that a later call leaves the screen, while the ratio and the frame position stay as the
  // player set them.
  if (m_Opentype && *m_Opentype == kAfterCrop) {
    m_Opentype.reset();
    Show(m_SendText, false);
    ShowPreviewPanel(false);
    Show(m_SetObj, true);
    return;
  }
  CloseView();
}

// ---- The crop step ----

void SendNewDataView::BuildCropStep() {
  // Comes before the checks on the background because it also makes m_SetImagePostionY non-zero,
  // which is what lets BuildPost include the picture.
  SetRatio(kRatio11);
  Show(m_SetObj, true);
  m_OrnIndexDic.clear();
  engine::Image* background = m_SetImageBg.Get();
  if (background == nullptr) return;
  SetSprite(*background, RoleBoadyData::m_ImageBg);
  if (background->gameObject().childCount() == 0) return;
  engine::GameObject& layer = background->gameObject().GetChild(0);
  // The layer shows this picture alone, however often the player went back and forth.
  DestroyChildren(layer);
  BuildElements(layer);
}

// Rebuilds the placed models and stickers under `parent`, for the crop step and again for the
// preview. Callers clear m_OrnIndexDic first: its keys are raw object addresses, and those of
// destroyed copies must not linger.
void SendNewDataView::BuildElements(engine::GameObject& parent) {
  std::vector<std::pair<engine::GameObject*, int>> placed;
  if (const engine::GameObject* body_template = m_RoleObj.Get()) {
    for (const NewModelList& model : RoleBoadyData::m_NewModelList) {
      engine::GameObject& copy = engine::Instantiate(*body_template, &parent);
      // The look goes through one shared snapshot, so it has to be installed right before
      // ShowSnapshot reads it. Filling the snapshot once, ahead of the loop, would dress all
      // copies alike.
      RoleBoadyData::SetRoleBoadyImageList(model.imagelist, model.objnamelist, model.objboollist);
      picture_elements::ShowSnapshot(copy);
      copy.SetActive(true);
      look_data::ApplyPlacement(copy, model.m_pos, model.m_rot, model.m_scale);
      m_OrnIndexDic[&copy] = model.index;
      placed.emplace_back(&copy, model.index);
    }
  }
  if (const engine::Image* sticker_template = m_OrnImage.Get()) {
    for (const OrnList& sticker : RoleBoadyData::m_OrnList) {
      engine::GameObject& copy = engine::Instantiate(sticker_template->gameObject(), &parent);
      if (auto* image = copy.GetComponent<engine::Image>()) SetSprite(*image, sticker.m_IconName);
      copy.SetActive(true);
      look_data::ApplyPlacement(copy, sticker.m_pos, sticker.m_rot, sticker.m_scale);
      m_OrnIndexDic[&copy] = sticker.index;
      placed.emplace_back(&copy, sticker.index);
    }
  }
  // Creation puts all models before all stickers, which loses the composer's mix. For a sticker 0,
  // a model 1 and a sticker 2 the children are created as 1, 0, 2, so the stored indexes are
  // needed to order them.
  look_data::OrderByIndex(parent, placed);
}

void SendNewDataView::SetRatio(float ratio) {
  m_SetImagePostionY = ratio;
  const std::pair<engine::Handle<engine::Image>*, float> buttons[] = {
      {&m_Image11, kRatio11}, {&m_Image43, kRatio43}, {&m_Image34, kRatio34}};
  for (const auto& [handle, value] : buttons) {
    engine::Image* image = handle->Get();
    if (image == nullptr) continue;
    // Exact float comparison works because callers pass the same constants that stand in the
    // table; a ratio computed elsewhere might light no button.
    const bool chosen = value == ratio;
    SetSprite(*image, chosen ? kRatioOn : kRatioOff);
    if (image->gameObject().childCount() > 0)
      if (auto* label = image->gameObject().GetChild(0).GetComponent<engine::Text>())
        label->SetColor(chosen ? kWhite : kBlack);
  }
  // The width is fixed and the height follows the ratio: 1080 for 1:1, 810 for 4:3 and 1440 for
  // 3:4.
  if (engine::RectTransform* window = m_ImageTransform.Get())
    window->SetSizeDelta({kPictureWidth, ratio * kPictureWidth});
  // A frame left outside the new range comes back inside it.
  if (engine::RectTransform* frame = m_Rectran.Get()) {
    // On a 1080 x 1920 screen a frame at -500 is allowed for ratio 0.75, but ratio 4/3 allows only
    // -240 to 159, so the switch moves it to -240.
    const FrameRange range = CropFrameRange(ratio, engine::kScreenWidth, engine::kScreenHeight);
    const glm::vec2 at = frame->anchoredPosition();
    frame->SetAnchoredPosition({0, std::clamp(at.y, range.lowest, range.highest)});
  }
}

void SendNewDataView::OnClickImage11() { SetRatio(kRatio11); }
void SendNewDataView::OnClickImage43() { SetRatio(kRatio43); }
void SendNewDataView::OnClickImage34() { SetRatio(kRatio34); }

void SendNewDataView::OnDragStart(const engine::PointerEvent& event) {
  engine::RectTransform* frame = m_Rectran.Get();
  // isBool is true while no drag is under way. A second press during a drag is ignored, as it
  // would replace the grip distance and make the frame jump.
  if (frame == nullptr || !isBool) return;
  const float half = std::trunc(engine::kScreenHeight / 2);
  // Keeps the distance between frame and pointer, with the pointer measured from mid-screen. With
  // half = 960, a frame at 100 and a press at 1000, it is 100 - 40 = 60; a move to 1100 then puts
  // the frame at 140 + 60 = 200.
  m_LoclPos = frame->anchoredPosition().y - (event.position.y - half);
  isBool = false;
}

void SendNewDataView::OnDragUp(const engine::PointerEvent&) { isBool = true; }

void SendNewDataView::OnDragImage(const engine::PointerEvent& event) {
  engine::RectTransform* frame = m_Rectran.Get();
  if (frame == nullptr) return;
  const float half = std::trunc(engine::kScreenHeight / 2);
  const FrameRange range =
      CropFrameRange(m_SetImagePostionY, engine::kScreenWidth, engine::kScreenHeight);
  // Only the result is clamped, not the grip distance, so a pointer that overshoots the limit has
  // to come back before the frame moves again.
  const float y = std::clamp(event.position.y - half + m_LoclPos, range.lowest, range.highest);
  frame->SetAnchoredPosition({0, y});
}

void SendNewDataView::OnClickSetImageNextBtn() {
  // TextBack reads this mark to know that the crop panel is the step before.
  m_Opentype = kAfterCrop;
  Show(m_SendText, true);
  engine::Image* image = m_Image.Get();
  if (image != nullptr) {
    // Next can be pressed again after a return to the crop panel, so the elements of the former
    // preview go before new ones are built.
    DestroyChildren(image->gameObject());
    SetSprite(*image, RoleBoadyData::m_ImageBg);
    if (engine::RectTransform* rect = image->gameObject().rectTransform())
      rect->SetSizeDelta({kPictureWidth, kPictureHeight});
    m_OrnIndexDic.clear();
    image->gameObject().SetActive(true);
    BuildElements(image->gameObject());
  }
  ShowPreviewPanel(true);
  if (image != nullptr)
    if (engine::GameObject* panel = image->gameObject().parent())
      if (engine::RectTransform* rect = panel->rectTransform()) {
        // The panel takes the crop's proportions at screen width, while the picture inside keeps
        // its full 1080 x 1920. The size is set first because SizePreviewFrame reads it.
        rect->SetSizeDelta({engine::kScreenWidth, m_SetImagePostionY * engine::kScreenWidth});
        SizePreviewFrame(*panel);
      }
  Show(m_SetObj, false);
  const float frame_y = m_Rectran ? m_Rectran->localPosition().y : 0;
  // Stored in the shared data as well as used for the preview, so BuildPost sends the very offset
  // the player saw.
  RoleBoadyData::m_Offsety = OffsetForFrame(frame_y);
  if (image != nullptr)
    if (engine::RectTransform* rect = image->gameObject().rectTransform())
      rect->SetAnchoredPosition({0, RoleBoadyData::m_Offsety});
}

void SendNewDataView::OnClickSetImageBack() {
  // Taken out of m_ViewData before the screen is destroyed; the callbacks below outlive it and can
  // use no member.
  engine::Handle<ViewBase> composer = m_ViewData ? m_ViewData->m_CurrentView : nullptr;
  engine::Destroy(gameObject());
  compose_links::OpenMenuFor(composer.Get());
  // The top bar's back works in two steps: the first press hides the composer and replaces the
  // callback, the second leaves the flow. LeavePostFlow is static because this screen no longer
  // exists by then.
  compose_links::SetTopBack([composer] {
    if (ViewBase* view = composer.Get()) view->gameObject().SetActive(false);
    compose_links::SetTopBack([] { LeavePostFlow(); });
  });
}

// ---- Sending ----

SendParam SendNewDataView::BuildPost() const {
  SendParam post;
  post.session_token = PlayerServerData::m_ResLogin.session_token;
  post.tweet.text = m_DescribeText ? m_DescribeText->text() : std::string();
  SendTweetParamImg& img = post.tweet.img;
  // Set ahead of the early return, so a text post carries the screen width too.
  img.imageScreenW = engine::kScreenWidth;
  // A text post carries neither the picture nor the crop of an earlier one.
  if (textOnly_ || m_SetImagePostionY == 0) return post;
  img.imageScreenY = m_SetImagePostionY;
  img.imagePosY = RoleBoadyData::m_Offsety;
  img.imageBg = RoleBoadyData::m_ImageBg;
  img.ornlist = RoleBoadyData::m_OrnList;
  img.ornmodellist = RoleBoadyData::m_NewModelList;
  return post;
}

void SendNewDataView::Send() {
  if (sending_) return;
  sending_ = true;
  const SendParam post = BuildPost();
  // Taken from the finished request and captured by value. The shared background name may change
  // before the reply comes, and the report to the SDK has to match what was sent.
  const bool has_picture = !post.tweet.img.imageBg.empty();
  Show(m_WaitMask, true);
  SetSendButton(false);
  engine::Handle<SendNewDataView> self = this;
  // Both replies may arrive after the player has left. The handle then resolves to nothing and
  // only the failure log remains.
  CallServer(
      server_routes::kPublish, post,
      [self, has_picture](const NoReply&) {
        if (SendNewDataView* view = self.Get()) view->Published(has_picture);
      },
      [self](const ServerFailure& failure) {
        engine::log::Warn("publish failed: {} {}", failure.status, failure.reason);
        if (SendNewDataView* view = self.Get()) view->SendFailed();
      });
}

void SendNewDataView::SendFailed() {
  // The typed text and the picture stay as they are, for another try.
  sending_ = false;
  Show(m_WaitMask, false);
  // Set at once, so the player need not wait for the next round of OnUpdate to try again.
  SetSendButton(m_DescribeText && !m_DescribeText->text().empty());
  if (ViewManager* manager = Global::VM) {
    auto box = std::make_shared<PromptBoxViewData>();
    box->Content = LanguageText(kSendFailedText);
    box->btn1Text = LanguageText(kConfirmText);
    box->isOneBtn = true;
    manager->PushView<PromptBoxView>(box);
  }
}

void SendNewDataView::Published(bool has_picture) {
  compose_links::AddPublishProgress();
  Show(m_WaitMask, false);
  engine::GameObject* tip = m_TipsObj.Get();
  // The tip is only decoration: without it the flow has to finish here, since no tween would call
  // FinishPublishing. With it, sending_ stays true while the tip rises, so the button remains off
  // for that second too.
  if (tip == nullptr) {
    FinishPublishing(has_picture);
    return;
  }
  tip->SetActive(true);
  engine::Handle<SendNewDataView> self = this;
  engine::Tweens::LocalMoveY(tip->transform(), kTipRise, kTipSeconds)
      .OnComplete([self, has_picture] {
        if (SendNewDataView* view = self.Get()) view->FinishPublishing(has_picture);
      });
}

void SendNewDataView::FinishPublishing(bool has_picture) {
  if (engine::GameObject* tip = m_TipsObj.Get()) {
    tip->SetActive(false);
    tip->transform().SetLocalPosition({0, 0, 0});
  }
  sending_ = false;
  if (SDKView* sdk = Global::SDK.Get()) sdk->PublishPost(has_picture ? 1 : 0);
  // The result is kept until the composer is hidden as well; the map is opened only if a dress-up
  // screen was really closed.
  const bool from_dress_up = compose_links::CloseDressUp();
  if (SetImageView* composer = compose_links::Composer()) composer->gameObject().SetActive(false);
  if (from_dress_up) compose_links::OpenMapBeneath();
  ReturnToStart();
  // Runs after ReturnToStart so that a live feed has the last word on the menu, whatever screen
  // the post started from.
  if (ViewBase* feed = compose_links::LiveFeed()) {
    compose_links::OpenMenuFor(feed);
    compose_links::ShowLiveFeed();
  }
}

// ---- Leaving ----

void SendNewDataView::ReturnToStart() {
  engine::Destroy(gameObject());
  ViewBase* start = compose_links::PostStart();
  // `start` is dereferenced in this branch only, so it relies on IsProfile being false for a null
  // pointer.
  if (compose_links::IsProfile(start)) {
    compose_links::ReloadOwnProfile(*start);
  } else {
    compose_links::OpenMenuFor(start);
  }
  if (start != nullptr) start->gameObject().SetActive(true);
}

void SendNewDataView::CloseView() {
  // From the crop step the composer and the dress-up screen are open beneath: they go too.
  const bool picture_flow =
      m_ViewData && m_ViewData->DressOpenType == ViewData::DressViewOpenType::SendNewData;
  bool map_opened = false;
  if (picture_flow) {
    if (SetImageView* composer = compose_links::Composer()) composer->gameObject().SetActive(false);
    if (compose_links::CloseDressUp()) {
      compose_links::OpenMapBeneath();
      map_opened = true;
    }
  }
  ReturnToStart();
  // Opening the map brings its own menu, so for a profile the menu is closed last; done any
  // earlier, it would be back on top.
  if (map_opened && compose_links::IsProfile(compose_links::PostStart()))
    compose_links::CloseMenu();
}

// Needs no instance and no view data, so it can serve as a back callback after the screen is gone.
// It finds the start, the composer and the dress-up screen through compose_links.
void SendNewDataView::LeavePostFlow() {
  ViewBase* start = compose_links::PostStart();
  if (compose_links::IsProfile(start)) {
    compose_links::ReloadOwnProfile(*start);
  } else {
    compose_links::OpenMenuFor(start);
  }
  if (SetImageView* composer = compose_links::Composer()) composer->gameObject().SetActive(false);
  if (compose_links::CloseDressUp()) compose_links::OpenMapBeneath();
  if (start != nullptr) {
    start->gameObject().SetActive(true);
    // The map opened beneath sets the menu for itself. A profile shows without the menu, as it
    // was opened: the menu's top bar would cover its back button and leave no way out of it.
    if (compose_links::IsProfile(start)) {
      compose_links::CloseMenu();
    } else {
      compose_links::OpenMenuFor(start);
    }
  }
}

}  // namespace hemline::game
