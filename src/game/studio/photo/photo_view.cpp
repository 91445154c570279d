#include "game/studio/photo/photo_view.h"

namespace hemline::game {

void PhotoView::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }
void PhotoView::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void PhotoView::RegisterButtons() {}
void PhotoView::Close() { ViewBase::Close(); }

}  // namespace hemline::game

namespace hemline::game {
void PhotoView::FreshToggle(int, bool) {}
}  // namespace hemline::game
