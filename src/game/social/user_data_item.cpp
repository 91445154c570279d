#include "game/social/user_data_item.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/time/timer_scheduler.h"
#include "engine/ui/cached_picture.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_services.h"
#include "game/app/net/player_server_data.h"
#include "game/app/net/server_call.h"
#include "game/social/look_picture.h"
#include "game/social/social_common.h"
#include "game/social/social_data_view.h"
#include "game/social/social_links.h"
#include "game/social/user_data_view.h"
#include "game/social/view_contr.h"

namespace hemline::game {

namespace {

constexpr double kLayoutDelay = 0.1;
// Shown in the picture window while the picture's pixels are read.
constexpr const char* kPlaceholderName = "Placeholder";
// How far beyond the screen, in screen heights, a card's picture starts being read.
constexpr float kReadAheadScreens = 1.5f;
constexpr double kLikeEffectSeconds = 0.5;

engine::GameObject* ContentObject(engine::GameObject& card) {
  return card.childCount() > 0 ? &card.GetChild(0) : nullptr;
}

template <class T>
T* Part(engine::GameObject* content, std::string_view path) {
  engine::GameObject* found = content ? content->Find(path) : nullptr;
  return found ? found->GetComponent<T>() : nullptr;
}

// The text child of a button: its first Text below it.
engine::Text* LabelOf(engine::Button* button) {
  return button ? button->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
}

std::vector<PlayerSendData::PlayerComments> ToPostComments(const std::vector<ResComment>& loaded) {
  std::vector<PlayerSendData::PlayerComments> comments;
  comments.reserve(loaded.size());
  for (const ResComment& c : loaded)
    comments.push_back({c.comment_id, c.user_id, c.name, c.text, c.reply_name});
  return comments;
}

engine::GameObject* PictureLayer(engine::Image* window) {
  if (!window || window->gameObject().childCount() == 0) return nullptr;
  return &window->gameObject().GetChild(0);
}

engine::GameObject* Placeholder(engine::Image* window) {
  return window ? window->gameObject().Find(kPlaceholderName) : nullptr;
}

}  // namespace

void UserDataItem::OnCreate() {
  if (!m_RoleBodyObj && ViewContr::Instance) m_RoleBodyObj = ViewContr::Instance->m_RoleBodyObj;
}

void UserDataItem::Init() {
  gameObject().SetActive(true);
  engine::GameObject* content = ContentObject(gameObject());
  m_UserIcon = Part<engine::Image>(content, "UserObj/UserIcon");
  m_UserName = Part<engine::Text>(content, "UserObj/UserNameText");
  m_UserId = Part<engine::Text>(content, "UserObj/UserIdText");
  m_ConcernBtn = Part<engine::Button>(content, "UserObj/ConcernBtn");
  m_SetBtn = Part<engine::Button>(content, "UserObj/SetBtn/Btn");
  m_DescribeText = Part<engine::Text>(content, "DescribeText");
  m_DescribeMoreBtn = Part<engine::Button>(content, "DescribeText/DescribeMoreBtn");
  m_ShowImage = Part<engine::Image>(content, "ShowImage");
  m_CommentsText = Part<engine::Text>(content, "CommentsText");
  m_CommentsText2 = Part<engine::Text>(content, "CommentsText2");
  m_LikeBtn = Part<engine::Button>(content, "Btns/LikeBtn");
  m_GiftBtn = Part<engine::Button>(content, "Btns/GiftBtn");
  m_CommentsBtn = Part<engine::Button>(content, "Btns/CommentsBtn");
  m_ShareBtn = Part<engine::Button>(content, "Btns/ShareBtn");
  m_LikeBtnText = LabelOf(m_LikeBtn.Get());
  m_GiftBtnText = LabelOf(m_GiftBtn.Get());
  m_CommentsBtnText = LabelOf(m_CommentsBtn.Get());
  m_ShareBtnText = LabelOf(m_ShareBtn.Get());
  if (!m_RoleBodyObj && ViewContr::Instance) m_RoleBodyObj = ViewContr::Instance->m_RoleBodyObj;
}

void UserDataItem::Refresh(int /*type*/, std::vector<PlayerSendData>& senddata) {
  if (m_SetBtn) ClearClick(*m_SetBtn);
  if (m_Id < 0 || m_Id >= static_cast<int>(senddata.size())) return;
  shown_list_ = &senddata;
  shown_index_ = m_Id;
  ShowPost(senddata[m_Id]);
  BindButtons(senddata, m_Id);
}

void UserDataItem::ShowPost(PlayerSendData& post) {
  m_OrnIndexDic.clear();
  m_OrnIndexType.clear();
  m_OrnIndexOrnList.clear();
  m_OrnIndexNewModelList.clear();
  gameObject().SetActive(true);
  shown_tweet_ = post.tweet_id;

  post.avatar = AvatarOrDefault(post.avatar);
  if (m_UserIcon) ShowAvatar(*m_UserIcon, post.avatar);
  ReadAvatarAhead();
  if (m_UserName) m_UserName->SetText(ShownText(post.name, kMaxNameChars, false));
  if (m_UserId) m_UserId->SetText(TimeSinceText(post.timestamp_since));
  if (m_DescribeText) m_DescribeText->SetText(ShownText(post.text, kMaxPostChars));
  if (m_DescribeText) m_DescribeText->gameObject().SetActive(!post.text.empty());
  if (m_DescribeMoreBtn) m_DescribeMoreBtn->gameObject().SetActive(false);

  ShowPicture(post.img);
  ShowLikeState(post);
  ShowCommentCount(post);

  // Lay out once the texts and the picture have settled; a later post cancels this one's turn.
  const int serial = ++show_serial_;
  engine::Timers::After(id(), kLayoutDelay, [this, serial] {
    if (serial == show_serial_) WiatRefresh();
  });
}

// A recycled card is far below the screen when it takes its post: its avatar is read in the
// background from then on, like its picture, rather than by the first frame that meets it, which
// would stop for it.
void UserDataItem::ReadAvatarAhead() {
  render::SpriteLibrary* sprites = engine::UiServices::Get().sprites;
  avatar_ahead_ = {};
  if (!m_UserIcon || !sprites || sprites->waits_for_reading()) return;
  avatar_ahead_ = m_UserIcon->sprite();
  if (avatar_ahead_) sprites->Prefetch(avatar_ahead_);
}

// No frame draws the avatar before the card comes up to the screen, a few screens after it was
// asked for; until then it is marked as wanted, or the budget would let it go first.
void UserDataItem::KeepAvatarUntilOnScreen() {
  render::SpriteLibrary* sprites = engine::UiServices::Get().sprites;
  if (!avatar_ahead_ || !sprites) return;
  if (OnScreenWithItsPost(m_UserIcon.Get())) {
    avatar_ahead_ = {};
    return;
  }
  if (sprites->IsLoaded(avatar_ahead_)) sprites->Texture(avatar_ahead_);
}

void UserDataItem::ShowLikeState(const PlayerSendData& post) {
  if (m_LikeBtn) {
    m_LikeBtn->SetInteractable(!post.is_like);
    if (auto* image = m_LikeBtn->gameObject().GetComponent<engine::Image>())
      image->SetSprite(post.is_like ? social_sprite::kLiked : social_sprite::kLike);
  }
  if (m_LikeBtnText && post.like_num >= 0)
    m_LikeBtnText->SetText(CountInBrackets(post.like_num, social_text::kLike));
  if (post.is_like && post.like_num < 1) engine::log::Info("----------");
}

void UserDataItem::ShowCommentCount(const PlayerSendData& post) {
  if (m_CommentsBtnText)
    m_CommentsBtnText->SetText(
        CountInBrackets(static_cast<int>(post.comments.size()), social_text::kComments));
}

void UserDataItem::NoteComments(const std::string& tweet_id,
                                const std::vector<ResComment>& comments) {
  if (tweet_id.empty()) return;
  for (PlayerSendData& post : PlayerServerData::m_PlayerSendDataList) {
    if (post.tweet_id == tweet_id) post.comments = ToPostComments(comments);
  }
  // The feed's cards and every profile's rows live under the social host.
  ViewContr* host = ViewContr::Instance.Get();
  if (!host) return;
  for (UserDataItem* card : host->gameObject().GetComponentsInChildren<UserDataItem>(true))
    card->TakeComments(tweet_id, comments);
}

void UserDataItem::TakeComments(const std::string& tweet_id,
                                const std::vector<ResComment>& comments) {
  if (shown_tweet_ != tweet_id || !shown_list_) return;
  if (shown_index_ < 0 || shown_index_ >= static_cast<int>(shown_list_->size())) return;
  PlayerSendData& post = (*shown_list_)[shown_index_];
  if (post.tweet_id != tweet_id) return;
  post.comments = ToPostComments(comments);
  ShowCommentCount(post);
}

void UserDataItem::ClearPicture() {
  unread_.clear();
  picture_sprites_.clear();
  picture_state_ = PictureState::kShown;
  if (engine::GameObject* layer = PictureLayer(m_ShowImage.Get())) {
    for (std::size_t i = 0; i < layer->childCount(); ++i) engine::Destroy(layer->GetChild(i));
  }
}

void UserDataItem::ShowPicture(const SendTweetParamImg& img) {
  // A card drops the picture of the post it showed before.
  ClearPicture();
  switch (KindOfLook(img)) {
    case LookKind::kOneBody:
      ShowOneBody(img);
      HoldPictureUntilRead();
      break;
    case LookKind::kElements:
      ShowElements(img);
      HoldPictureUntilRead();
      break;
    case LookKind::kNone:
      if (m_ShowImage) m_ShowImage->gameObject().SetActive(false);
      break;
  }
  RedrawLook();
}

// The window shows its look as one picture drawn from the layers; it is drawn again whenever
// what the layers show changes.
void UserDataItem::RedrawLook() {
  engine::Image* window = m_ShowImage.Get();
  if (auto* picture = window ? window->gameObject().GetComponent<engine::CachedPicture>() : nullptr)
    picture->Redraw();
}

void UserDataItem::HoldPictureUntilRead() {
  engine::GameObject* layer = PictureLayer(m_ShowImage.Get());
  render::SpriteLibrary* sprites = engine::UiServices::Get().sprites;
  // Where pictures are waited for as they are drawn, the picture shows with its frame.
  if (!layer || !sprites || sprites->waits_for_reading()) return RevealPicture();
  layer->SetActive(true);
  // The background and every shown layer and sticker; the layers the look hides are not waited for.
  for (engine::Image* image : layer->GetComponentsInChildren<engine::Image>()) {
    if (const render::Sprite sprite = image->sprite()) picture_sprites_.push_back(sprite);
  }
  const bool all_in = std::all_of(picture_sprites_.begin(), picture_sprites_.end(),
                                  [sprites](render::Sprite s) { return sprites->IsLoaded(s); });
  // Pictures in already were most likely shown by another card a while ago: they are among the
  // oldest in memory, and kept like those just read.
  if (all_in) return RevealAndKeepUntilOnScreen();
  layer->SetActive(false);
  if (engine::GameObject* placeholder = Placeholder(m_ShowImage.Get()))
    placeholder->SetActive(true);
  picture_state_ = PictureState::kWaitingForView;
}

void UserDataItem::StartReading() {
  render::SpriteLibrary* sprites = engine::UiServices::Get().sprites;
  sprites->Prefetch(picture_sprites_);
  for (render::Sprite sprite : picture_sprites_) {
    if (sprites->IsReading(sprite)) unread_.push_back(sprite);
  }
  picture_state_ = PictureState::kReading;
}

void UserDataItem::KeepPictureInMemory() {
  // Pictures that no frame draws are the first to go when memory is short; until the card is on
  // screen, asking for them marks them as wanted.
  render::SpriteLibrary* sprites = engine::UiServices::Get().sprites;
  for (render::Sprite sprite : picture_sprites_) {
    if (sprites->IsLoaded(sprite)) sprites->Texture(sprite);
  }
}

void UserDataItem::RevealPicture() {
  unread_.clear();
  picture_state_ = PictureState::kShown;
  if (engine::GameObject* layer = PictureLayer(m_ShowImage.Get())) layer->SetActive(true);
  if (engine::GameObject* placeholder = Placeholder(m_ShowImage.Get()))
    placeholder->SetActive(false);
  RedrawLook();
}

// A picture window still off the screen keeps its pixels in memory until it is on it: no frame
// draws them before then, so the budget would let them go first.
void UserDataItem::RevealAndKeepUntilOnScreen() {
  RevealPicture();
  if (!OnScreenWithItsPost(m_ShowImage.Get())) picture_state_ = PictureState::kKeeping;
}

// Whether a part of the card is on the screen. Until it is laid out for its post, a recycled card
// still stands where it showed the one before, at the edge of the list it left. A tall card's
// head is on the screen well before its picture.
bool UserDataItem::OnScreenWithItsPost(const engine::Component* part) const {
  return laid_out_index_ == m_Id && NearScreen(part ? part->gameObject() : gameObject(), 0);
}

bool UserDataItem::NearScreen(float margin) const { return NearScreen(gameObject(), margin); }

// Whether the object lies within `margin` screen heights above or below the screen.
bool UserDataItem::NearScreen(const engine::GameObject& object, float margin) {
  const engine::RectTransform* rect = object.rectTransform();
  if (!rect) return true;
  float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
  for (const glm::vec3& corner : rect->GetWorldCorners()) {
    low = std::min(low, corner.y);
    high = std::max(high, corner.y);
  }
  const float reach = margin * engine::kScreenHeight;
  return high >= -reach && low <= engine::kScreenHeight + reach;
}

void UserDataItem::OnUpdate() {
  KeepAvatarUntilOnScreen();
  if (picture_state_ == PictureState::kShown) return;
  if (!engine::UiServices::Get().sprites) return RevealPicture();
  switch (picture_state_) {
    case PictureState::kWaitingForView:
      // Cards further down are read when the list brings them near, so the memory for pictures
      // goes to those about to be seen.
      // (Its place is known once it has been laid out for this post.)
      if (laid_out_index_ == m_Id && NearScreen(kReadAheadScreens)) StartReading();
      break;
    case PictureState::kReading: {
      render::SpriteLibrary* sprites = engine::UiServices::Get().sprites;
      // A sprite no longer being read is in (or could not be read, and is not waited for).
      std::erase_if(unread_, [sprites](render::Sprite s) { return !sprites->IsReading(s); });
      KeepPictureInMemory();
      if (unread_.empty()) RevealAndKeepUntilOnScreen();
      break;
    }
    case PictureState::kKeeping:
      if (OnScreenWithItsPost(m_ShowImage.Get()))
        picture_state_ = PictureState::kShown;
      else
        KeepPictureInMemory();
      break;
    case PictureState::kShown:
      break;
  }
}

void UserDataItem::PreparePictureWindow(const SendTweetParamImg& img) {
  engine::Image* window = m_ShowImage.Get();
  if (!window) return;
  window->gameObject().SetActive(true);
  window->rectTransform()->SetSizeDelta(
      {kLookFrameWidth, PictureRatio(img.imageScreenY) * kLookFrameWidth});
  if (!window->spriteName().empty()) window->SetNativeSize();
  engine::GameObject* layer = PictureLayer(window);
  if (!layer) return;
  if (auto* background = layer->GetComponent<engine::Image>()) background->SetSprite(img.imageBg);
  layer->transform().SetLocalPosition({0, BackgroundOffset(img.imagePosY), 0});
  layer->rectTransform()->SetSizeDelta({kLookFrameWidth, kLookFrameHeight});
}

void UserDataItem::ShowOneBody(const SendTweetParamImg& img) {
  PreparePictureWindow(img);
  engine::GameObject* layer = PictureLayer(m_ShowImage.Get());
  if (!layer || !m_RoleBodyObj) return;
  engine::GameObject& body = engine::Instantiate(*m_RoleBodyObj, layer);
  ApplyLookToBody(body, img.imagelist, img.objnamelist, img.objboollist);
  body.SetActive(true);
  body.transform().SetLocalScale({1, 1, 1});
  body.transform().SetLocalPosition({0, 0, 0});
}

void UserDataItem::ShowElements(const SendTweetParamImg& img) {
  PreparePictureWindow(img);
  engine::GameObject* layer = PictureLayer(m_ShowImage.Get());
  if (!layer) return;
  for (const LookElement& element : StackedElements(img)) {
    engine::GameObject* made = nullptr;
    if (element.model) {
      if (!m_RoleBodyObj) continue;
      const NewModelList& entry = img.ornmodellist[element.entry];
      made = &engine::Instantiate(*m_RoleBodyObj, layer);
      ApplyLookToBody(*made, entry.imagelist, entry.objnamelist, entry.objboollist);
      m_OrnIndexNewModelList[made] = entry;
    } else {
      const OrnList& entry = img.ornlist[element.entry];
      if (!m_OrnImage) continue;
      engine::Image& sticker = engine::Instantiate(*m_OrnImage, layer);
      // An unknown sticker is left out rather than drawn as a blank square.
      if (!sticker.SetSprite(entry.m_IconName)) {
        engine::Destroy(sticker.gameObject());
        continue;
      }
      sticker.rectTransform()->SetSizeDelta({kStickerSize, kStickerSize});
      made = &sticker.gameObject();
      m_OrnIndexOrnList[made] = entry;
    }
    made->SetActive(true);
    ApplyPlace(made->transform(), element.place);
    m_OrnIndexDic[made] = element.index;
    m_OrnIndexType[made] = element.model;
  }
}

void UserDataItem::BindButtons(std::vector<PlayerSendData>& list, int index) {
  // Buttons keep a copy of what they open with; the like reaches the shared record through the
  // list, which its owner keeps for as long as the card shows it.
  const PlayerSendData post = list[index];
  if (m_UserIcon) {
    if (auto* avatar = m_UserIcon->gameObject().GetComponent<engine::Button>())
      BindClick(*avatar, *this, [this, post] { OpenAuthorProfile(post); });
  }
  if (m_CommentsBtn) BindClick(*m_CommentsBtn, *this, [this, post] { OpenComments(post); });
  if (m_SetBtn) BindClick(*m_SetBtn, *this, [this, post] { OpenOptions(post); });
  if (m_LikeBtn) {
    std::vector<PlayerSendData>* posts = &list;
    const std::string tweet = post.tweet_id;
    BindClick(*m_LikeBtn, *this, [this, posts, index, tweet] {
      // The list may have been reloaded since; like only the post the card still shows.
      if (index < static_cast<int>(posts->size()) && (*posts)[index].tweet_id == tweet)
        OnClickLikeBtn((*posts)[index]);
    });
  }
}

void UserDataItem::OnClickLikeBtn(PlayerSendData& senddata) {
  if (senddata.is_like) return;
  senddata.is_like = true;
  // The record keeps the count, so the like is still counted when the card shows it again.
  ++senddata.like_num;
  PlayerLikeParam request{PlayerServerData::m_ResLogin.session_token, senddata.tweet_id};
  PlayLikeEffect();
  AddLikeTaskProgress();
  ShowLikeState(senddata);
  // The button stays off once liked, as every later showing of the post draws it.
  if (m_LikeBtn) m_LikeBtn->SetInteractable(false);
  if (OwnerIsProfile()) {
    if (auto* profile = dynamic_cast<UserDataView*>(m_ViewBase.Get())) profile->RefreshPopularity();
  }
  CallServer(server_routes::kLike, request, [](const NoReply&) {});
}

void UserDataItem::PlayLikeEffect() {
  engine::Image* heart =
      m_LikeBtn ? m_LikeBtn->gameObject().GetComponent<engine::Image>() : nullptr;
  if (m_LikesE) m_LikesE->SetActive(true);
  if (heart) heart->SetEnabled(false);
  engine::Handle<engine::Image> image = heart;
  engine::Timers::After(
      id(), kLikeEffectSeconds,
      [this, image] {
        if (engine::Image* shown = image.Get()) {
          shown->SetEnabled(true);
          shown->SetSprite(social_sprite::kLiked);
        }
        if (m_LikesE) m_LikesE->SetActive(false);
      },
      engine::TimerClock::kUnscaled);
}

// On the author's own profile the avatar leads where the player already is. Another copy of the
// same profile over it would make the back button seem to do nothing, and the copies would pile
// up, one back each, between the player and the map.
void UserDataItem::OpenAuthorProfile(const PlayerSendData& post) {
  if (auto* profile = dynamic_cast<UserDataView*>(m_ViewBase.Get());
      profile && profile->ShownUserId() == post.user_id)
    return;
  OpenProfile(post.user_id, m_ViewBase.Get());
}

void UserDataItem::OpenComments(const PlayerSendData& post) {
  ViewContr* host = ViewContr::Instance.Get();
  if (!host) return;
  auto data = std::make_shared<ViewData>();
  data->TweetId = post.tweet_id;
  data->ConName = post.name;
  data->m_UpView = m_ViewBase;
  if (ViewBase* owner = m_ViewBase.Get()) owner->gameObject().SetActive(false);
  host->CreateView(host->m_ConmmentView.Get(), [&](engine::GameObject& clone) {
    if (auto* view = clone.GetComponent<ViewBase>()) view->Open(data);
  });
  CloseMenu();
}

void UserDataItem::OpenOptions(const PlayerSendData& post) {
  ViewContr* host = ViewContr::Instance.Get();
  if (!host) return;
  auto data = std::make_shared<ViewData>();
  data->UserDataId = post.user_id;
  data->TweetId = post.tweet_id;
  data->m_UpView = host->m_Social;
  host->CreateView(host->m_SetUserDataView.Get(), [&](engine::GameObject& clone) {
    if (auto* view = clone.GetComponent<ViewBase>()) view->Open(data);
  });
}

bool UserDataItem::OwnerIsFeed() const { return IsViewNamed(m_ViewBase.Get(), "SocialDataView"); }

bool UserDataItem::OwnerIsProfile() const { return IsViewNamed(m_ViewBase.Get(), "UserDataView"); }

void UserDataItem::WiatRefresh() {
  if (m_Tra) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_Tra);
  if (m_Rectran) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_Rectran);
    m_TranY = m_Rectran->rect().height;
  }
  laid_out_index_ = m_Id;
  if (OwnerIsFeed()) {
    if (auto* feed = dynamic_cast<SocialDataView*>(m_ViewBase.Get())) feed->PlaceCard(*this);
  }
}

void UserDataItem::WaitRefreshContent() {
  if (m_Tra) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_Tra);
  SocialDataView* feed = ViewContr::Instance ? ViewContr::Instance->m_Social.Get() : nullptr;
  if (!feed) return;
  feed->m_UserItemPosYDic.clear();
  for (const auto& card : feed->m_UserDataItemList) {
    if (UserDataItem* shown = card.Get()) shown->WiatRefresh();
  }
}

}  // namespace hemline::game
