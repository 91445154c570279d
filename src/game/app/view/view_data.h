#pragma once
// The records every screen shares: its status and depth, the data handed to it when it opens, and
// one registered screen template.

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"

namespace hemline::game {

class ViewBase;

// Where a screen stands in its life.
enum class ViewStatu : int {
  未知 = 0,    // unknown: never initialised
  初始化 = 1,  // initialised, hidden
  开启 = 2,    // open
  关闭 = 3,    // closed
};

// The layer a screen is drawn on; a greater value draws on top. Walked in ascending value.
enum class ViewDepth : int {
  None = 0,
  NormalUI = 1,
  PopUI = 10,
  MenuUI = 11,
  UserDataUI = 12,
  SetUserData = 13,
  TipsUI = 20,
  PreventUI = 27,
  GuideUI = 30,
  FuncUI = 40,
};

inline constexpr ViewDepth kViewDepths[] = {
    ViewDepth::None,       ViewDepth::NormalUI,    ViewDepth::PopUI,  ViewDepth::MenuUI,
    ViewDepth::UserDataUI, ViewDepth::SetUserData, ViewDepth::TipsUI, ViewDepth::PreventUI,
    ViewDepth::GuideUI,    ViewDepth::FuncUI};

// The member's own name ("PopUI"), which also names its layer object.
const char* DepthName(ViewDepth depth);

// What a screen is opened with. Screens with more to say derive their own "...Data" record.
struct ViewData {
  virtual ~ViewData() = default;

  // The feed's tab.
  enum class DataDShowType : int { ConcernBtn = 0 /* following */, SuggestBtn = 1, NewBtn = 2 };
  // Whose profile is shown.
  enum class UserDataDOpenType : int { MySelf = 0, Other = 1 };
  // What opened the dress-up screen.
  enum class DressViewOpenType : int {
    No = 0,
    SendNewData = 1,  // the new-post screen
    Level = 2,        // a contest level
    UserData = 3,     // a profile
    socialData = 4,   // the feed
  };
  // Where the new-post screen was opened from.
  enum class OpenSendViewType : int {
    No = 0,
    UserDataView = 1,
    SocialDataView = 2,
    SetImageView = 3
  };

  DataDShowType ShowType = DataDShowType::ConcernBtn;
  UserDataDOpenType OpenType = UserDataDOpenType::MySelf;
  DressViewOpenType DressOpenType = DressViewOpenType::No;
  OpenSendViewType OpenSendTpye = OpenSendViewType::No;  // "Tpye" as the callers spell it
  std::string UserDataId;                                // whose profile
  std::string TweetId;                                   // the post concerned
  std::string ConName;                                   // the post author's name, for replies
  engine::Handle<ViewBase> m_UpView;       // the screen to return to; hidden while this one shows
  engine::Handle<ViewBase> m_CurrentView;  // handed to the top bar when coming back
};

// Screens share their data: a pop-up may keep what it was opened with.
using ViewDataPtr = std::shared_ptr<ViewData>;

// One registered screen template: a scene object tree named after the screen's class.
struct ViewConfig {
  engine::Handle<engine::GameObject> _view;
  ViewDepth _depth = ViewDepth::None;
};

}  // namespace hemline::game
