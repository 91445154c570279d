#include "game/bridges/sdk_view.h"

#include "game/app/global.h"

namespace hemline::game {

SDKView::SDKView() : facade_([this](bool shown) { ShowMask(shown); }) {}

void SDKView::Init(ViewDataPtr data) {
  ViewBase::Init(std::move(data));
  facade_.Init();
  Global::SDK = *this;
}

void SDKView::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void SDKView::RegisterButtons() { ViewBase::RegisterButtons(); }
void SDKView::Close() { ViewBase::Close(); }

void SDKView::OnEnable() { facade_.OnFirstEnable(); }

void SDKView::ShowMask(bool shown) {
  if (engine::GameObject* mask = MASK.Get()) mask->SetActive(shown);
}

}  // namespace hemline::game
