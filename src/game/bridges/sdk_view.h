#pragma once
// The advert and analytics facade as a screen: opened first at start-up, kept in Global::SDK for
// the whole run and never closed. It owns the facade's logic (SdkFacade) and gives it the
// full-screen MASK that blocks input while an advert request is open. Screens call it as
// Global::SDK->ShowReward(...), ShowInterstitial(...) or one of the named events, such as
// Global::SDK->StageStart(level).

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "game/app/view/view_base.h"
#include "game/bridges/house_ad_view.h"
#include "game/bridges/sdk_facade.h"
#include "platform/owner.h"

namespace hemline::game {

class SDKView : public ViewBase {
 public:
  SDKView();

  void Init(ViewDataPtr data) override;
  void Open(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Close() override;
  using ViewBase::Open;

  void ShowReward(std::function<void(bool)> callback, std::string des) {
    facade_.ShowReward(std::move(callback), std::move(des));
  }
  void ShowInterstitial(std::function<void(IvPlayEvent)> callback, std::string des, int type) {
    facade_.ShowInterstitial(std::move(callback), std::move(des), type);
  }
  void AdjustEvent(std::string_view name, const EventPairs& pairs = {}) {
    facade_.AdjustEvent(name, pairs);
  }
  const EventPairs& commonEvent() const { return facade_.commonEvent(); }

  // The named events; see SdkFacade.
  void UnlockItem() { facade_.UnlockItem(); }
  void StageStart(int stageid) { facade_.StageStart(stageid); }
  void StageEnd(int stageid, bool iswin) { facade_.StageEnd(stageid, iswin); }
  void VIPTheme(int themeid) { facade_.VIPTheme(themeid); }
  void SwitchTopic(int themeid) { facade_.SwitchTopic(themeid); }
  void TakePhoto() { facade_.TakePhoto(); }
  void VoteCount() { facade_.VoteCount(); }
  void Dailytask() { facade_.Dailytask(); }
  void DailyReward() { facade_.DailyReward(); }
  void Turntable() { facade_.Turntable(); }
  void UnlockVIP() { facade_.UnlockVIP(); }
  void VIPDaily() { facade_.VIPDaily(); }
  void PremiumVIPDaily() { facade_.PremiumVIPDaily(); }
  void PublishPost(int type) { facade_.PublishPost(type); }
  void EnterFeed() { facade_.EnterFeed(); }
  void OpenSend(int type) { facade_.OpenSend(type); }
  void Guide(std::string name, int id) { facade_.Guide(std::move(name), id); }

  engine::Handle<engine::GameObject> MASK;  // the full-screen overlay that blocks input

 protected:
  void OnEnable() override;

 private:
  void ShowMask(bool shown);
  // Gives the platform's advert kit, where it shows adverts itself, the screen to show them on.
  void OfferHouseAdScreen();

  SdkFacade facade_;
  HouseAdScreen house_ads_;
  platform::Lifetime lifetime_;

 public:
  BOOST_DESCRIBE_CLASS(SDKView, (ViewBase), (MASK), (), ())
};

}  // namespace hemline::game
