/*
 * Turns requests for rewarded and interstitial adverts into calls on the advert kit, and the kit's
 * callbacks into answers and analytics. OnEnable starts the kit once; when it reports back, the
 * two unit listeners subscribe, load their units and from then on reload after a showing or a
 * failure. PlayRv and PlayIv park the caller's callbacks, placement and type in members that hold
 * one request at a time, and the listeners' reports take them out again. The event log at the end
 * keeps load and play flags through simulated loads that never reach the kit.
 */
#include "game/bridges/app_lovin_max_sdk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/serial/enum_names.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/bridges/ad_just_manager.h"
#include "game/bridges/facebook_plugin.h"
#include "game/bridges/sdk_kits.h"
#include "game/data/storage.h"

namespace hemline::game::Lumo::Runtime {
namespace {

using platform::AdFormat;

constexpr int kRewardedAnalyticsType = 1;  // "type" of "ad" and "noads" for a rewarded advert
constexpr int kInterstitialAnalyticsType = 0;
constexpr int kRvReadinessChecks = 6;  // once a second after the request
constexpr double kRvCheckSeconds = 1;
constexpr int kMaxBackOffExponent = 6;  // waits 2, 4, ... 64 seconds
// The bookkeeping counts a unit as loaded already, or a simulated load as failed, by these odds.
constexpr int kPercent = 100;
constexpr int kBookkeepingOdds = 20;

// The exponent is capped, so the wait stops growing: attempt 3 gives 2^3 = 8 seconds, while
// attempt 9 gives min(6, 9) = 6, hence 64.
double BackOffSeconds(int attempt) { return std::pow(2.0, std::min(kMaxBackOffExponent, attempt)); }

void SendAD(const std::string& id, int type) {
  if (AdJustManager* bridge = AdJustManager::Instance())
    AdJustManagerExtent::SendAD(*bridge, id, type);
}
void SendNoAD(const std::string& id, int type) {
  if (AdJustManager* bridge = AdJustManager::Instance())
    AdJustManagerExtent::SendNoAD(*bridge, id, type);
}
void SendAd_analysis(const std::string& id, std::string_view name, int type) {
  if (AdJustManager* bridge = AdJustManager::Instance())
    AdJustManagerExtent::SendAd_analysis(*bridge, id, name, type);
}

IAdInfo toAdInfo(QAdType type, const platform::AdInfo& info) {
  return IAdInfo{info.placement, std::string(serial::EnumName(type)),
                 info.network,   info.network_placement,
                 info.revenue,   "USD"};
}

// Takes the callback by value, so it stays alive while it runs even if it replaces the member it
// came from. An empty one is skipped.
void Run(std::function<void()> callback) {
  if (callback) callback();
}

}  // namespace

// ---- Rewarded unit ----

RewardedAdListener::RewardedAdListener(Runtime::AppLovinMaxSdk& sdk) : AppLovinMaxSdk(&sdk) {
  platform::AdKit* kit = sdk.Kit();
  if (!kit) return;
  platform::AdListener listener;
  // The reward and the end of the showing arrive as separate callbacks. This one only sets the
  // flag; the answer waits for hidden, which passes the flag on, so a showing closed with no
  // reward reported ends as a failure.
  listener.reward_received = [this](const std::string&, const platform::AdReward&,
                                    const platform::AdInfo&) {
    engine::log::Info("广告播放完成");
    PlayFinish = true;
  };
  listener.hidden = [this](const std::string&, const platform::AdInfo&) {
    engine::log::Info("奖励广告被解雇");
    AppLovinMaxSdk->OnRewardedAdDismissed(PlayFinish);
    MAX_LoadRewardedAd();
  };
  listener.display_failed = [this](const std::string&, const platform::AdError&,
                                   const platform::AdInfo&) {
    engine::log::Error("广告不能播放时");
    MAX_LoadRewardedAd();
    AppLovinMaxSdk->OnRewardedAdDisplayFailed();
  };
  listener.loaded = [this](const std::string&, const platform::AdInfo&) {
    engine::log::Info("RV加载成功");
    retryAttempt = 0;
  };
  listener.load_failed = [this](const std::string&, const platform::AdError&) {
    engine::log::Error("当奖励广告加载失败时被解雇");
    Retry();
  };
  // Subscribing comes before the first load, so that the load's outcome finds the listener in
  // place. The lambdas hold a raw this, so the listener object must not move or go away while the
  // kit can still call them.
  kit->AddListener(AdFormat::kRewarded, sdk.Owner(), std::move(listener));
  MAX_LoadRewardedAd();
}

void RewardedAdListener::ShowRV() {
  // Clears the flag left by the previous showing; otherwise an advert closed early would still
  // count as watched.
  PlayFinish = false;
  if (platform::AdKit* kit = AppLovinMaxSdk->Kit())
    kit->Show(AdFormat::kRewarded, Runtime::AppLovinMaxSdk::MAX_RV_ID);
}

void RewardedAdListener::MAX_LoadRewardedAd() {
  engine::log::Info("开始加载RV");
  if (platform::AdKit* kit = AppLovinMaxSdk->Kit())
    kit->Load(AdFormat::kRewarded, Runtime::AppLovinMaxSdk::MAX_RV_ID);
}

// The count goes up before the wait is worked out, so the first retry comes after 2 seconds and
// the second after 4. If that load fails too, its callback leads back here; a successful load sets
// the count to 0.
void RewardedAdListener::Retry() {
  ++retryAttempt;
  AppLovinMaxSdk->StartRoutine(MAX_DelayLoadRewardedAd(BackOffSeconds(retryAttempt)));
}

engine::Routine RewardedAdListener::MAX_DelayLoadRewardedAd(double delay) {
  co_await engine::RealSeconds(delay);
  MAX_LoadRewardedAd();
}

// ---- Interstitial unit ----

IntersitalAdListener::IntersitalAdListener(Runtime::AppLovinMaxSdk& sdk) : AppLovinMaxSdk(&sdk) {
  platform::AdKit* kit = sdk.Kit();
  if (!kit) return;
  platform::AdListener listener;
  listener.hidden = [this](const std::string&, const platform::AdInfo&) {
    engine::log::Error("当插播广告被解雇时被解雇");
    // The reload is requested before the answer goes out, the reverse of the order in the rewarded
    // listener's hidden callback.
    MAX_LoadInterstitial();
    AppLovinMaxSdk->Dismissed();
  };
  listener.display_failed = [this](const std::string&, const platform::AdError&,
                                   const platform::AdInfo&) {
    engine::log::Error("当插播视频无法显示时被触发");
    MAX_LoadInterstitial();
    AppLovinMaxSdk->IVFailedToDisplay();
  };
  listener.loaded = [this](const std::string&, const platform::AdInfo&) { retryAttempt = 0; };
  listener.load_failed = [this](const std::string&, const platform::AdError&) {
    engine::log::Error("当插播广告无法加载时触发");
    Retry();
  };
  kit->AddListener(AdFormat::kInterstitial, sdk.Owner(), std::move(listener));
  MAX_LoadInterstitial();
}

void IntersitalAdListener::ShowIV() {
  if (platform::AdKit* kit = AppLovinMaxSdk->Kit())
    kit->Show(AdFormat::kInterstitial, Runtime::AppLovinMaxSdk::MAX_IV_ID);
}

void IntersitalAdListener::MAX_LoadInterstitial() {
  engine::log::Info("开始加载IV");
  if (platform::AdKit* kit = AppLovinMaxSdk->Kit())
    kit->Load(AdFormat::kInterstitial, Runtime::AppLovinMaxSdk::MAX_IV_ID);
}

void IntersitalAdListener::Retry() {
  ++retryAttempt;
  AppLovinMaxSdk->StartRoutine(MAX_DelayLoadInterstitialAd(BackOffSeconds(retryAttempt)));
}

engine::Routine IntersitalAdListener::MAX_DelayLoadInterstitialAd(double delay) {
  co_await engine::RealSeconds(delay);
  MAX_LoadInterstitial();
}

// ---- Start ----

platform::AdKit* AppLovinMaxSdk::Kit() const { return SdkKits::Ads(); }

void AppLovinMaxSdk::OnEnable() {
  // Enabling the object again must not initialise the kit and subscribe a second time.
  if (started_) return;
  started_ = true;
  Start();
}

void AppLovinMaxSdk::Start() {
  // The default unit table comes from the asset as stored; the working ids and the key come
  // through the configuration manager, with the saved override applied.
  JsonDataConfig asset = JsonDataConfig::Load();
  const MaxData& stored = asset.ApplovinMax();
  _DefaultAdUnitId = {{QAdType::Interstitial, stored.InterstitialAdUnitId},
                      {QAdType::Rewarded, stored.RewardedAdUnitId},
                      {QAdType::Banner, stored.BannerAdUnitId},
                      {QAdType::MRec, stored.MRecAdUnitId}};
  const MaxData& working = ProjectConfig().ApplovinMax();
  ApplovinSDK = working.SdkKey;
  MAX_RV_ID = working.RewardedAdUnitId;
  MAX_IV_ID = working.InterstitialAdUnitId;

  engine::log::Info("开始初始化广告");
  engine::log::Info("MAX_RV_ID:{}", MAX_RV_ID);
  engine::log::Info("MAX_IV_ID:{}", MAX_IV_ID);
  if (platform::AdKit* kit = Kit()) {
    // The key is set before Initialize. The unit listeners are made only in the callback, so until
    // then both readiness checks answer false.
    kit->SetSdkKey(ApplovinSDK);
    kit->Initialize(Owner(), [this] { OnSdkInitialized(); });
  } else {
    engine::log::Error("AppLovinMaxSdk: no advert kit");
  }
  FacebookPlugin::Instance().OnInit();
}

void AppLovinMaxSdk::OnSdkInitialized() {
  engine::log::Info("广告SDK初始化完成");
  RVListener = std::make_unique<RewardedAdListener>(*this);
  IVListener = std::make_unique<IntersitalAdListener>(*this);
  listener1 = std::make_unique<IAdPlatformListener>(*this);
  InitializeAD();
}

void AppLovinMaxSdk::InitializeAD() {
  platform::AdKit* kit = Kit();
  if (!kit) return;
  // Builds a callback that logs one kind of event. The inner lambda copies type and event, because
  // it outlives both this call and the loop variables.
  auto plain = [this](QAdType type, QAdEvent event) {
    return [this, type, event](const std::string& unit, const platform::AdInfo& info) {
      OnAdPlatformEvent(type, event, unit, toAdInfo(type, info));
    };
  };
  auto load_failed = [this](QAdType type) {
    return [this, type](const std::string& unit, const platform::AdError& error) {
      OnAdPlatformEvent(type, QAdEvent::AdLoadedFail, unit, error.message);
    };
  };
  // Banner and medium rectangle: loaded, load failed, clicked, revenue paid.
  for (auto [format, type] :
       {std::pair{AdFormat::kBanner, QAdType::Banner}, std::pair{AdFormat::kMRec, QAdType::MRec}}) {
    platform::AdListener listener;
    listener.loaded = plain(type, QAdEvent::AdLoaded);
    listener.load_failed = load_failed(type);
    listener.clicked = plain(type, QAdEvent::AdClick);
    listener.revenue_paid = plain(type, QAdEvent::AdRevenuePaid);
    kit->AddListener(format, Owner(), std::move(listener));
  }
  // Interstitial and rewarded: those four, displayed, display failed and hidden; the rewarded
  // display failure carries its error text, and its reward is an event of its own.
  for (auto [format, ad_type] : {std::pair{AdFormat::kInterstitial, QAdType::Interstitial},
                                 std::pair{AdFormat::kRewarded, QAdType::Rewarded}}) {
    const QAdType type = ad_type;  // a plain variable, which every compiler lets lambdas capture
    platform::AdListener listener;
    listener.loaded = plain(type, QAdEvent::AdLoaded);
    listener.load_failed = load_failed(type);
    listener.displayed = plain(type, QAdEvent::AdStart);
    listener.display_failed = [this, type](const std::string& unit, const platform::AdError& error,
                                           const platform::AdInfo& info) {
      const std::string text = type == QAdType::Rewarded ? error.message : std::string();
      OnAdPlatformEvent(type, QAdEvent::AdShowFailed, unit, text, toAdInfo(type, info));
    };
    listener.clicked = plain(type, QAdEvent::AdClick);
    listener.revenue_paid = plain(type, QAdEvent::AdRevenuePaid);
    listener.hidden = plain(type, QAdEvent::AdClose);
    if (type == QAdType::Rewarded) {
      listener.reward_received = [this](const std::string& unit, const platform::AdReward&,
                                        const platform::AdInfo& info) {
        OnAdPlatformEvent(QAdType::Rewarded, QAdEvent::AdReward, unit,
                          toAdInfo(QAdType::Rewarded, info));
      };
    }
    kit->AddListener(format, Owner(), std::move(listener));
  }
}

// ---- Requests ----

bool AppLovinMaxSdk::RVIsRead() const {
  platform::AdKit* kit = Kit();
  // RVListener is null until the kit has started, so a request made earlier counts as not ready
  // and takes the waiting path of PlayRv.
  return kit && RVListener && kit->IsReady(AdFormat::kRewarded, MAX_RV_ID);
}

bool AppLovinMaxSdk::IVIsRead() const {
  platform::AdKit* kit = Kit();
  return kit && IVListener && kit->IsReady(AdFormat::kInterstitial, MAX_IV_ID);
}

void AppLovinMaxSdk::InitLasetIvTime() { IvLastPlayTime = engine::Time::RealNow(); }

float AppLovinMaxSdk::TotalVideoPlayCount() const {
  return Storage::Prefs().GetFloat(kTotalVideoPlayCountKey, 0);
}

void AppLovinMaxSdk::SetTotalVideoPlayCount(float count) {
  Storage::Prefs().SetFloat(kTotalVideoPlayCountKey, count);
}

void AppLovinMaxSdk::PlayRv(std::function<void()> success, std::function<void()> fail,
                            std::string id) {
  ad_Id = std::move(id);
  ad_type = 0;
  // The caller's callback is wrapped so that a granted reward also restarts the interstitial
  // pacing, after the caller has run. The stand-by interstitial ends through this wrapper too, so
  // it restarts the clock in the same way. A failed request leaves the clock alone.
  mRvPlaySuccess = [this, success = std::move(success)] {
    Run(success);
    InitLasetIvTime();
  };
  mRvPlayFail = std::move(fail);
  if (RVIsRead())
    RVListener->ShowRV();
  else
    StartRoutine(WaitRvLoading());
}

engine::Routine AppLovinMaxSdk::WaitRvLoading() {
  IsRvToIv = false;
  // PlayRv has just found the unit not ready, so each check follows a wait, at about 1, 2 and so
  // on up to 6 seconds. The first that succeeds shows the advert and ends the routine, leaving the
  // answer to the listener.
  for (int countdown = kRvReadinessChecks; countdown > 0; --countdown) {
    co_await engine::RealSeconds(kRvCheckSeconds);
    if (RVIsRead()) {
      RVListener->ShowRV();
      co_return;
    }
  }
  if (IVIsRead()) {
    // The stand-by: an interstitial in place of the rewarded advert grants the reward however
    // it ends, and is not held to the pacing interval.
    engine::log::Error("Iv读取成功");
    // Dismissed reads this flag to choose the answer and the analytics name.
    IsRvToIv = true;
    IVPlayEvent = [this](IvPlayEvent) { RunRvSuccess(); };
    IVListener->ShowIV();
    co_return;
  }
  engine::log::Error("替代IV播放失败");
  // Copied because the fail callback may start a new request, which would overwrite ad_Id before
  // SendNoAD runs. The report methods below copy it for the same reason.
  const std::string id = ad_Id;
  SendAd_analysis(id, "NoRv", 0);
  RunRvFail();
  SendNoAD(id, kRewardedAnalyticsType);
}

void AppLovinMaxSdk::OnRewardedAdDismissed(bool finished) {
  const std::string id = ad_Id;
  if (finished) {
    // The count is saved before the callback runs, so the callback already reads the new total. A
    // stand-by interstitial grants the reward without passing here, and so does not raise the
    // count.
    SetTotalVideoPlayCount(TotalVideoPlayCount() + 1);
    RunRvSuccess();
    SendAD(id, kRewardedAnalyticsType);
    SendAd_analysis(id, "RV", 0);
  } else {
    RunRvFail();
    SendNoAD(id, kRewardedAnalyticsType);
  }
}

void AppLovinMaxSdk::OnRewardedAdDisplayFailed() {
  const std::string id = ad_Id;
  RunRvFail();
  SendNoAD(id, kRewardedAnalyticsType);
}

void AppLovinMaxSdk::PlayIv(std::function<void(IvPlayEvent)> callback, std::string id, int type) {
  ad_Id = std::move(id);
  ad_type = type;
  IsRvToIv = false;
  // Only a normally closed interstitial restarts the pacing clock. A refusal or a failure leaves
  // it, so repeated requests cannot push the next advert further away.
  IVPlayEvent = [this, callback = std::move(callback)](IvPlayEvent answer) {
    if (callback) callback(answer);
    if (answer == IvPlayEvent::succeed) InitLasetIvTime();
  };
  const std::string placement = ad_Id;
  // Pacing is checked before readiness, so a request inside the interval gets InTheClearance even
  // with no advert loaded. With the last play at 100 and an interval of 60, a request at 159 is
  // refused and one at 160 goes on, since 60 < 60 is false.
  if (engine::Time::RealNow() - IvLastPlayTime < IVInterval) {
    engine::log::Info("广告弹出时间不够");
    AnswerIv(IvPlayEvent::InTheClearance);
    SendNoAD(placement, kInterstitialAnalyticsType);
    SendAd_analysis(placement, "Ivincd", type);
  } else if (IVIsRead()) {
    IVListener->ShowIV();
  } else {
    SendNoAD(placement, kInterstitialAnalyticsType);
    AnswerIv(IvPlayEvent::FailedLoading);
    SendAd_analysis(placement, "NoIv", type);
  }
}

void AppLovinMaxSdk::Dismissed() {
  const std::string id = ad_Id;
  const int type = ad_type;
  if (IsRvToIv) {
    // This answer reaches the lambda set in WaitRvLoading, which runs the rewarded success. SendAD
    // below still reports an interstitial, because that is what was shown.
    AnswerIv(IvPlayEvent::IvToRv);
    SendAd_analysis(id, "replaceRv", 0);
  } else {
    AnswerIv(IvPlayEvent::succeed);
    SendAd_analysis(id, "Iv", type);
  }
  SendAD(id, kInterstitialAnalyticsType);
}

void AppLovinMaxSdk::IVFailedToDisplay() {
  const std::string id = ad_Id;
  AnswerIv(IvPlayEvent::FailedLoading);
  SendNoAD(id, kInterstitialAnalyticsType);
}

// Empties the member before calling, so a second report for the same showing finds nothing to
// call, and a callback that starts a new request keeps the one it has just stored. Assigning {} is
// needed because a moved-from std::function is not guaranteed to be empty.
void AppLovinMaxSdk::AnswerIv(IvPlayEvent answer) {
  std::function<void(IvPlayEvent)> callback = std::move(IVPlayEvent);
  IVPlayEvent = {};
  if (callback) callback(answer);
}

// Clears both callbacks before running one, so a later report for the same request finds neither.
// RunRvFail mirrors it.
void AppLovinMaxSdk::RunRvSuccess() {
  std::function<void()> success = std::move(mRvPlaySuccess);
  mRvPlaySuccess = {};
  mRvPlayFail = {};
  Run(std::move(success));
}

void AppLovinMaxSdk::RunRvFail() {
  std::function<void()> fail = std::move(mRvPlayFail);
  mRvPlaySuccess = {};
  mRvPlayFail = {};
  Run(std::move(fail));
}

// ---- Platform-event log ----

void AppLovinMaxSdk::OnAdPlatformEvent(QAdType type, QAdEvent event, const std::string& unit) {
  OnAdPlatformEvent(type, event, unit, std::string(), IAdInfo{});
}

void AppLovinMaxSdk::OnAdPlatformEvent(QAdType type, QAdEvent event, const std::string& unit,
                                       const std::string& error) {
  OnAdPlatformEvent(type, event, unit, error, IAdInfo{});
}

void AppLovinMaxSdk::OnAdPlatformEvent(QAdType type, QAdEvent event, const std::string& unit,
                                       const IAdInfo& info) {
  OnAdPlatformEvent(type, event, unit, std::string(), info);
}

void AppLovinMaxSdk::OnAdPlatformEvent(QAdType type, QAdEvent event, const std::string& unit,
                                       const std::string& error, const IAdInfo& info) {
  const std::string user = _userData.contains(unit) ? _userData[unit] : std::string();
  engine::log::Info("OnAdPlatformEvent: adType:{}, adEvent:{}, adUnitId:{}, adUserId:{}",
                    serial::EnumName(type), serial::EnumName(event), unit, user);
  switch (event) {
    case QAdEvent::AdLoaded:
      isAdLoading[unit] = false;
      break;
    case QAdEvent::AdLoadedFail:
      // The flag is cleared before LoadAd, which turns down a unit still marked as loading. The
      // retry is a delayed one, so a run of failures does not recurse through LoadAdImpl.
      isAdLoading[unit] = false;
      LoadAd(type, unit, /*delayed=*/true);
      break;
    case QAdEvent::AdStart:
      isAdPlaying[unit] = true;
      break;
    case QAdEvent::AdShowFailed:
    case QAdEvent::AdExpired:
      LoadAd(type, unit, /*delayed=*/false);
      break;
    case QAdEvent::AdClose:
      isAdPlaying[unit] = false;
      LoadAd(type, unit, /*delayed=*/false);
      break;
    case QAdEvent::AdReward:
      _userData.erase(unit);
      break;
    case QAdEvent::AdNotReady:
    case QAdEvent::AdClick:
    case QAdEvent::AdRevenuePaid:
      break;
  }
  // Described for completeness; nothing consumes it.
  [[maybe_unused]] IAdEvent described{std::string(serial::EnumName(type)),
                                      std::string(serial::EnumName(event)),
                                      unit,
                                      user,
                                      error,
                                      info};
}

bool AppLovinMaxSdk::LoadAd(QAdType type) { return LoadAd(type, _DefaultAdUnitId[type], false); }

bool AppLovinMaxSdk::LoadAd(QAdType type, const std::string& unit, bool delayed) {
  // Loads here are simulated; the real ones are made by the unit listeners. Banners are turned
  // down before any draw. For the rest a draw of 21 or more ends the call, while 20 goes on.
  if (type == QAdType::Banner || engine::Random::Int(0, kPercent) > kBookkeepingOdds) return false;
  if (isAdLoading[unit]) return false;
  if (delayed) {
    if (isAdRequestingDelayed.contains(unit)) return false;
    isAdRequestingDelayed[unit] = 0;
    isAdRequestingDelayed[unit] = StartRoutine(LoadAdDelayed(type, unit));
    return true;
  }
  // An immediate load replaces a waiting one, so the unit is not loaded a second time when the
  // delay runs out.
  if (auto pending = isAdRequestingDelayed.find(unit); pending != isAdRequestingDelayed.end()) {
    StopRoutine(pending->second);
    isAdRequestingDelayed.erase(pending);
  }
  // The flag goes up first, since LoadAdImpl reports its result before returning and that report
  // lowers it again.
  isAdLoading[unit] = true;
  LoadAdImpl(type, unit);
  return true;
}

// The unit is taken by value because the routine outlives the caller's string.
engine::Routine AppLovinMaxSdk::LoadAdDelayed(QAdType type, std::string unit) {
  co_await engine::RealSeconds(interstitialRequestDelay);
  // Its own entry goes first; otherwise LoadAd would find it and stop the routine that is making
  // the call.
  isAdRequestingDelayed.erase(unit);
  LoadAd(type, unit, /*delayed=*/false);
}

void AppLovinMaxSdk::LoadAdImpl(QAdType type, const std::string& unit) {
  if (engine::Random::Int(0, kPercent) <= kBookkeepingOdds)
    OnAdPlatformEvent(type, QAdEvent::AdLoadedFail, unit);
  else
    OnAdPlatformEvent(type, QAdEvent::AdLoaded, unit);
}

}  // namespace hemline::game::Lumo::Runtime
