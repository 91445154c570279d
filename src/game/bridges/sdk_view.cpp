/*
 * Ties the facade to a screen: Init readies the facade and only then publishes the view in
 * Global::SDK, and enabling the view makes the facade read its common parameters.
 */
#include "game/bridges/sdk_view.h"

#include "game/app/global.h"
#include "game/app/launch_context.h"

namespace hemline::game {

// The bare `this` is sound because the facade is a member and dies with the view.
SDKView::SDKView() : facade_([this](bool shown) { ShowMask(shown); }) {}

void SDKView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  facade_.Init();
  Global::SDK = *this;
  OfferHouseAdScreen();
}

void SDKView::OfferHouseAdScreen() {
  platform::Services* services = LaunchContext::Services();
  if (services && services->present_house_ads)
    services->present_house_ads(house_ads_, lifetime_.Token());
}

void SDKView::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void SDKView::RegisterButtons() { ViewBase::RegisterButtons(); }
void SDKView::Close() { ViewBase::Close(); }

void SDKView::OnEnable() { facade_.OnFirstEnable(); }

void SDKView::ShowMask(bool shown) {
  if (engine::GameObject* mask = MASK.Get()) mask->SetActive(shown);
}

}  // namespace hemline::game
