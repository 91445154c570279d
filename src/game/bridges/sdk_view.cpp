#include "game/bridges/sdk_view.h"

#include "game/app/global.h"

namespace hemline::game {

void SDKView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  facade().Init();
  Global::SDK = *this;
}

void SDKView::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }

void SDKView::RegisterButtons() { ViewBase::RegisterButtons(); }

void SDKView::Close() { ViewBase::Close(); }

void SDKView::OnEnable() { facade().OnFirstEnable(); }

void SDKView::ShowReward(std::function<void(bool)> callback, std::string des) {
  facade().ShowReward(std::move(callback), std::move(des));
}

void SDKView::ShowInterstitial(std::function<void(IvPlayEvent)> callback, std::string des,
                               int type) {
  facade().ShowInterstitial(std::move(callback), std::move(des), type);
}

void SDKView::AdjustEvent(std::string_view name, const EventPairs& pairs) {
  facade().AdjustEvent(name, pairs);
}

SdkFacade& SDKView::facade() {
  if (!facade_) {
    // The mask is looked up on each change, so a screen copied with it keeps working.
    facade_.emplace([this](bool shown) {
      if (MASK) MASK->SetActive(shown);
    });
  }
  return *facade_;
}

}  // namespace hemline::game
