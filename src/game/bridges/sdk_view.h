#pragma once
// The advert and analytics facade's screen, kept in Global::SDK for the whole run. It owns the
// facade and the full-screen mask that blocks every tap while an advert request is open, so the
// player cannot start a second one.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "game/app/view/view_base.h"
#include "game/bridges/sdk_facade.h"

namespace hemline::game {

class SDKView : public ViewBase {
 public:
  void Init(ViewDataPtr data) override;
  using ViewBase::Open;
  void Open(ViewDataPtr data) override;
  void RegisterButtons() override;
  void Close() override;
  void OnEnable() override;

  void ShowReward(std::function<void(bool)> callback, std::string des);
  void ShowInterstitial(std::function<void(IvPlayEvent)> callback, std::string des, int type);
  void AdjustEvent(std::string_view name, const EventPairs& pairs = {});
  // The named analytics events and everything else the facade offers.
  SdkFacade& facade();

  // The input-blocking overlay; hidden unless a request is open.
  engine::Handle<engine::GameObject> MASK;

 private:
  std::optional<SdkFacade> facade_;

 public:
  BOOST_DESCRIBE_CLASS(SDKView, (ViewBase), (MASK), (), ())
};

}  // namespace hemline::game
