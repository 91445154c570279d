#pragma once
// The advert and analytics facade as a screen: opened first at start-up, kept in Global::SDK for
// the whole run and never closed. It owns the facade's logic (SdkFacade) and gives it the
// full-screen MASK that blocks input while an advert request is open. Screens call it as
// Global::SDK->ShowReward(...), ShowInterstitial(...) or one of the named events.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "game/app/view/view_base.h"
#include "game/bridges/sdk_facade.h"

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
  // The named events (UnlockItem, StageStart, ...); see SdkFacade.
  SdkFacade& Events() { return facade_; }

  engine::Handle<engine::GameObject> MASK;  // the full-screen overlay that blocks input

 protected:
  void OnEnable() override;

 private:
  void ShowMask(bool shown);

  SdkFacade facade_;

 public:
  BOOST_DESCRIBE_CLASS(SDKView, (ViewBase), (MASK), (), ())
};

}  // namespace hemline::game
