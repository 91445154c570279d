#pragma once
// The advert and analytics facade: the one place through which the game shows adverts and sends
// analytics. It decides whether an advert is shown at all (none before the tutorial is over, no
// interstitial below level 3), covers the screen with its mask while a request is open, counts
// granted rewarded adverts toward the normal VIP tier, and adds four common parameters, read once
// at start-up, to every analytics event.
//
// A plain object so that it can be tested without screens; the facade's screen owns one and hands
// it its mask.

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "game/bridges/ad_just_manager.h"
#include "game/bridges/ad_types.h"
#include "game/bridges/app_lovin_max_sdk.h"
#include "platform/owner.h"

namespace hemline::game {

using Lumo::Runtime::IvPlayEvent;

// Interstitial placements. The member name is the placement text sent on to the ad wrapper and
// to analytics, so the names are exact.
enum class AdDes {
  Test = 0,
  Game1结算多倍奖励 = 1,                // a multiplied reward at the end of a round (unused)
  Game1复活 = 2,                        // a revive (unused)
  Game1获取金币 = 3,                    // getting gold (unused)
  换装界面返回主界面 = 4,               // dress-up screen back to the main screen
  拍立得返回主界面 = 5,                 // photo studio back to the main screen
  活动界面领取奖励 = 6,                 // claiming an online-reward unlock
  三十秒无任何操作 = 7,                 // thirty idle seconds (unused)
  化妆界面点返回 = 8,                   // back from make-up with changes made
  相册界面点返回 = 9,                   // closing the album or the photo studio
  在线奖励界面点返回 = 10,              // closing the online-reward screen
  角色总数量大于等于三时新建角色 = 11,  // a new look with three or more saved (unused)
  贴纸界面点返回 = 12,                  // back from stickers (unused)
  转盘界面返回主菜单时 = 13,            // leaving the lucky wheel
  比赛结束返回主界面 = 14,              // the contest's home button
  评审结束返回主界面 = 15,              // after the judging game's reward
};
BOOST_DESCRIBE_ENUM(AdDes, Test, Game1结算多倍奖励, Game1复活, Game1获取金币, 换装界面返回主界面,
                    拍立得返回主界面, 活动界面领取奖励, 三十秒无任何操作, 化妆界面点返回,
                    相册界面点返回, 在线奖励界面点返回, 角色总数量大于等于三时新建角色,
                    贴纸界面点返回, 转盘界面返回主菜单时, 比赛结束返回主界面, 评审结束返回主界面)

class SdkFacade {
 public:
  // Interstitials are skipped at this saved level and below.
  static constexpr int kLastLevelWithoutInterstitials = 2;
  // The analytics type every interstitial caller passes.
  static constexpr int kInterstitialType = 1;

  // `show_mask` shows (true) or hides the full-screen mask that blocks input.
  explicit SdkFacade(std::function<void(bool)> show_mask);

  // Hides the mask and takes the attribution bridge and the ad wrapper, making each on first use.
  void Init();
  // Reads the common parameters; the first call only does anything.
  void OnFirstEnable();

  // A rewarded advert for the reason `des`; `callback` gets true when the reward is to be granted.
  void ShowReward(std::function<void(bool)> callback, std::string des);
  // An interstitial at placement `des` (an AdDes member name); `callback` gets the wrapper's
  // answer, or succeed when no interstitial is to be shown.
  void ShowInterstitial(std::function<void(IvPlayEvent)> callback, std::string des, int type);

  // Sends event `name` (an AdjustEventType member name) with the common parameters; a given pair
  // replaces the common pair of the same key, and the given pairs come last in their order.
  void AdjustEvent(std::string_view name, const EventPairs& pairs = {});

  void UnlockItem();
  void StageStart(int stageid);
  void StageEnd(int stageid, bool iswin);
  void VIPTheme(int themeid);
  void SwitchTopic(int themeid);
  void TakePhoto();
  void VoteCount();
  void Dailytask();
  void DailyReward();
  void Turntable();
  void UnlockVIP();
  void VIPDaily();
  void PremiumVIPDaily();
  void PublishPost(int type);  // 1 when the post carries a look, else 0
  void EnterFeed();
  void OpenSend(int type);  // 0 a text post, 1 a picture post
  void Guide(std::string name, int id);

  const EventPairs& commonEvent() const { return commonEvent_; }

 private:
  void ShowMask(bool shown);

  std::function<void(bool)> show_mask_;
  engine::Handle<AdJustManager> adjustinstance;
  engine::Handle<Lumo::Runtime::AppLovinMaxSdk> adinstance;
  EventPairs commonEvent_;
  bool enabled_once_ = false;
  platform::Lifetime lifetime_;
};

}  // namespace hemline::game
