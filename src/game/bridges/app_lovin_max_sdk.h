#pragma once
// The ad wrapper: the only code that talks to the advert kit. It starts the kit with the key and
// unit ids of the services' settings, keeps one rewarded and one interstitial unit loaded (with
// back-off retries), plays a rewarded advert with a short readiness wait and an interstitial
// stand-by, paces interstitials to one a minute, answers each request through its callbacks and
// sends the advert analytics. A scene singleton; its only caller is the advert facade.
//
// Pacing: an interstitial is refused within IVInterval real seconds of start-up, of the last
// interstitial closed normally, or of the last rewarded advert granted.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/mono_singleton.h"
#include "engine/time/routine.h"
#include "game/bridges/ad_types.h"
#include "game/bridges/json_data_config.h"
#include "platform/ad_kit.h"
#include "platform/owner.h"

namespace hemline::game::Lumo::Runtime {

class AppLovinMaxSdk;

// Receives every platform event of the kit; its own hooks do nothing.
class IAdPlatformListener {
 public:
  explicit IAdPlatformListener(Runtime::AppLovinMaxSdk& sdk) : instance(&sdk) {}
  Runtime::AppLovinMaxSdk* instance;
  std::function<void(const IAdInfo&)> AdImpressionEvent;

  void onAdLoaded() {}
  void AdLoadedFail() {}
  void onAdNotReady() {}
  void onAdStart() {}
  void onAdShowFailed() {}
  void onAdClosed() {}
  void onAdRewarded() {}
  void onAdEvent() {}
};

// The rewarded unit's callbacks.
class RewardedAdListener {
 public:
  // Subscribes to the kit's rewarded callbacks, then loads the unit once.
  explicit RewardedAdListener(Runtime::AppLovinMaxSdk& sdk);

  // Shows the rewarded unit; the answer comes when the showing ends.
  void ShowRV();
  void MAX_LoadRewardedAd();

  Runtime::AppLovinMaxSdk* AppLovinMaxSdk;
  int retryAttempt = 0;     // consecutive load failures
  bool PlayFinish = false;  // the kit reported the reward of the current showing

 private:
  engine::Routine MAX_DelayLoadRewardedAd(double delay);
  void Retry();
};

// The interstitial unit's callbacks.
class IntersitalAdListener {
 public:
  explicit IntersitalAdListener(Runtime::AppLovinMaxSdk& sdk);

  void ShowIV();
  void MAX_LoadInterstitial();
  engine::Routine MAX_DelayLoadInterstitialAd(double delay);

  Runtime::AppLovinMaxSdk* AppLovinMaxSdk;
  int retryAttempt = 0;

 private:
  void Retry();
};

class AppLovinMaxSdk : public engine::MonoSingleton<AppLovinMaxSdk> {
 public:
  // The key and the two working unit ids, from the settings with the saved override applied.
  static inline std::string ApplovinSDK;  // never logged
  static inline std::string MAX_RV_ID;
  static inline std::string MAX_IV_ID;

  // The saved count of rewarded adverts watched to their reward; a key of its own.
  static constexpr std::string_view kTotalVideoPlayCountKey = "GameData_TotalVideoPlayCount";

  // A rewarded advert for placement `id`. Exactly one of `success` (grant the reward) and `fail`
  // runs when the request ends.
  void PlayRv(std::function<void()> success, std::function<void()> fail, std::string id);
  // An interstitial at placement `id` with analytics type `type`; `callback` gets one answer.
  void PlayIv(std::function<void(IvPlayEvent)> callback, std::string id, int type);

  bool RVIsRead() const;
  bool IVIsRead() const;
  // Restarts the interstitial pacing clock now.
  void InitLasetIvTime();

  float TotalVideoPlayCount() const;
  void SetTotalVideoPlayCount(float count);

  ConfigManager& ProjectConfig() { return ConfigManager::getInstance(); }

  // The listeners' reports.
  void OnRewardedAdDismissed(bool finished);
  void OnRewardedAdDisplayFailed();
  void Dismissed();
  void IVFailedToDisplay();

  // The platform-event log and its bookkeeping; the shorter forms leave the rest empty.
  virtual void OnAdPlatformEvent(QAdType type, QAdEvent event, const std::string& unit);
  virtual void OnAdPlatformEvent(QAdType type, QAdEvent event, const std::string& unit,
                                 const std::string& error);
  virtual void OnAdPlatformEvent(QAdType type, QAdEvent event, const std::string& unit,
                                 const IAdInfo& info);
  virtual void OnAdPlatformEvent(QAdType type, QAdEvent event, const std::string& unit,
                                 const std::string& error, const IAdInfo& info);
  // Whether a bookkeeping load of the type's default unit began.
  bool LoadAd(QAdType type);

  // The kit this wrapper talks to, for its listeners; nullptr when there is none.
  platform::AdKit* Kit() const;
  platform::Owner Owner() const { return lifetime_.Token(); }

  std::map<QAdType, std::string> _DefaultAdUnitId;
  std::map<std::string, std::string> _userData;  // unit id to user id; nothing fills it
  std::map<std::string, engine::RoutineId> isAdRequestingDelayed;
  std::map<std::string, bool> isAdLoading;
  std::map<std::string, bool> isAdPlaying;
  float interstitialRequestDelay = 10;  // seconds
  std::unique_ptr<IAdPlatformListener> listener1;
  float IVInterval = 60;      // seconds
  double IvLastPlayTime = 0;  // real seconds since start-up of the last paced advert
  std::unique_ptr<RewardedAdListener> RVListener;
  std::unique_ptr<IntersitalAdListener> IVListener;

  std::function<void()> mRvPlaySuccess;
  std::function<void()> mRvPlayFail;
  std::function<void(IvPlayEvent)> IVPlayEvent;
  bool IsRvToIv = false;  // the interstitial now showing stands in for a rewarded advert
  std::string ad_Id;      // the current placement, sent as analytics "id"
  int ad_type = 0;        // 0 for a rewarded request, else the caller's type

 protected:
  void OnEnable() override;

 private:
  void Start();
  void OnSdkInitialized();
  void InitializeAD();
  engine::Routine WaitRvLoading();
  engine::Routine LoadAdDelayed(QAdType type, std::string unit);
  bool LoadAd(QAdType type, const std::string& unit, bool delayed);
  void LoadAdImpl(QAdType type, const std::string& unit);
  // Calls the interstitial callback once with `answer`.
  void AnswerIv(IvPlayEvent answer);
  // Takes the rewarded callbacks, so that one request is answered once.
  void RunRvSuccess();
  void RunRvFail();

  bool started_ = false;
  platform::Lifetime lifetime_;
};

}  // namespace hemline::game::Lumo::Runtime
