/*
 * Stands between the screens and the two service bridges, deciding whether an advert request goes
 * out and what an analytics event carries. A request is either answered on the spot, when the
 * rules skip it or no ad wrapper exists, or it raises the mask and gives the wrapper callbacks
 * that lower it again. Events merge the caller's pairs with the common ones, which are empty until
 * OnFirstEnable has run. Init must come before both adverts and events, because it takes the
 * handles they use.
 */
#include "game/bridges/sdk_facade.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "game/bridges/sdk_kits.h"
#include "game/data/storage.h"

namespace hemline::game {
namespace {

std::string Number(int value) { return std::to_string(value); }

}  // namespace

SdkFacade::SdkFacade(std::function<void(bool)> show_mask) : show_mask_(std::move(show_mask)) {}

void SdkFacade::Init() {
  ShowMask(false);
  adjustinstance = AdJustManager::Instance();
  adinstance = Lumo::Runtime::AppLovinMaxSdk::Instance();
}

void SdkFacade::OnFirstEnable() {
  if (enabled_once_) return;
  enabled_once_ = true;
  // These are texts fixed at this moment: gold earned later does not change g_total_coin, and
  // later events repeat the old figure unless the caller passes that key itself.
  commonEvent_ = {{"g_total_coin", Number(Storage::Gold())},
                  {"g_total_diamond", Number(Storage::Cash())},
                  {"value", fmt::format("{}", Storage::Amazon())},
                  {"install_version", std::string(kApplicationVersion)}};
}

void SdkFacade::ShowMask(bool shown) {
  if (show_mask_) show_mask_(shown);
}

void SdkFacade::ShowReward(std::function<void(bool)> callback, std::string des) {
  // During the tutorial the reward is granted without an advert, and nothing is added to the VIP
  // advert count.
  if (!Storage::IsGuideOver()) {
    if (callback) callback(true);
    return;
  }
  Lumo::Runtime::AppLovinMaxSdk* ads = adinstance.Get();
  if (!ads) {
    engine::log::Error("SdkFacade: no ad wrapper");
    if (callback) callback(false);
    return;
  }
  ShowMask(true);
  // The answers may come after the facade is gone (at the end of a launch): then they do nothing.
  ads->PlayRv(
      [this, alive = lifetime_.Token(), callback] {
        // The lambda holds a bare `this`, so this test must come before any use of a member. When
        // it fails, the caller's callback is not run either.
        if (!alive.Alive()) return;
        Storage::AddNormalVipADs(1);
        // The mask goes down before the callback runs. If the callback opens another advert, that
        // request's mask then stays up instead of being hidden by this one.
        ShowMask(false);
        if (callback) callback(true);
      },
      [this, alive = lifetime_.Token(), callback] {
        if (!alive.Alive()) return;
        ShowMask(false);
        if (callback) callback(false);
      },
      std::move(des));
}

void SdkFacade::ShowInterstitial(std::function<void(IvPlayEvent)> callback, std::string des,
                                 int type) {
  // With the limit at 2, level 2 is skipped and level 3 goes on if the tutorial is over. A skipped
  // request answers succeed, so the caller carries on as if the advert had played.
  if (Storage::CurrentPlayGameLevel() <= kLastLevelWithoutInterstitials ||
      !Storage::IsGuideOver()) {
    if (callback) callback(IvPlayEvent::succeed);
    return;
  }
  Lumo::Runtime::AppLovinMaxSdk* ads = adinstance.Get();
  if (!ads) {
    engine::log::Error("SdkFacade: no ad wrapper");
    if (callback) callback(IvPlayEvent::FailedLoading);
    return;
  }
  ShowMask(true);
  ads->PlayIv(
      [this, alive = lifetime_.Token(), callback](IvPlayEvent answer) {
        if (!alive.Alive()) return;
        ShowMask(false);
        if (callback) callback(answer);
      },
      std::move(des), type);
}

void SdkFacade::AdjustEvent(std::string_view name, const EventPairs& pairs) {
  // Works on a copy, so commonEvent_ keeps its own values for the next event. For example, passing
  // {"value", "5"} removes the common "value" and sends g_total_coin, g_total_diamond,
  // install_version and then value=5. A key given twice in `pairs` is sent twice.
  EventPairs sent = commonEvent_;
  for (const auto& [key, value] : pairs) {
    auto same = std::find_if(sent.begin(), sent.end(),
                             [&key = key](const auto& common) { return common.first == key; });
    if (same != sent.end()) sent.erase(same);
  }
  sent.insert(sent.end(), pairs.begin(), pairs.end());
  if (AdJustManager* bridge = adjustinstance.Get())
    bridge->AdjustEvent(name, sent);
  else
    engine::log::Error("SdkFacade: no attribution bridge for {}", name);
}

// The text in each call is what goes out, and it can differ from the method's name: OpenSend sends
// enter_publish, and VIPTheme sends VIPtheme. Keep spelling and case, since GetAdjustEvent finds a
// token only by an exact match.
void SdkFacade::UnlockItem() { AdjustEvent("unlockItem"); }
void SdkFacade::StageStart(int stageid) { AdjustEvent("stage_start", {{"id", Number(stageid)}}); }
void SdkFacade::StageEnd(int stageid, bool iswin) {
  AdjustEvent("stage_end", {{"id", Number(stageid)}, {"result", iswin ? "1" : "0"}});
}
void SdkFacade::VIPTheme(int themeid) {
  // The id is a label followed by the number, not a bare number: theme 3 is sent as "选择VIP主题ID=3".
  AdjustEvent("VIPtheme", {{"id", "选择VIP主题ID=" + Number(themeid)}});
}
void SdkFacade::SwitchTopic(int themeid) {
  AdjustEvent("Switchtopic", {{"id", "统计广告切换主题ID=" + Number(themeid)}});
}
void SdkFacade::TakePhoto() { AdjustEvent("takePhoto", {{"id", "拍照打点"}}); }
void SdkFacade::VoteCount() { AdjustEvent("Votecount", {{"id", "完成一轮投票后计一次"}}); }
void SdkFacade::Dailytask() { AdjustEvent("Dailytask"); }
void SdkFacade::DailyReward() { AdjustEvent("Dailyreward"); }
void SdkFacade::Turntable() { AdjustEvent("turntable"); }
void SdkFacade::UnlockVIP() { AdjustEvent("UnlockVIP"); }
void SdkFacade::VIPDaily() { AdjustEvent("VIPDaily"); }
void SdkFacade::PremiumVIPDaily() { AdjustEvent("PremiumVIPDaily"); }
void SdkFacade::PublishPost(int type) { AdjustEvent("publish_post", {{"id", Number(type)}}); }
void SdkFacade::EnterFeed() { AdjustEvent("enter_feed"); }
void SdkFacade::OpenSend(int type) { AdjustEvent("enter_publish", {{"id", Number(type)}}); }
void SdkFacade::Guide(std::string name, int id) {
  AdjustEvent("guide", {{"id", Number(id)}, {"type", std::move(name)}});
}

}  // namespace hemline::game
