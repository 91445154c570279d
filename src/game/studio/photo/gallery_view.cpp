#include "game/studio/photo/gallery_view.h"

namespace hemline::game {

void PhotoItem::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }
void PhotoItem::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void PhotoItem::RegisterButtons() {}
void PhotoItem::Close() { ViewBase::Close(); }
void PhotoBar::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }
void PhotoBar::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void PhotoBar::RegisterButtons() {}
void PhotoBar::Close() { ViewBase::Close(); }
void GalleryView::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }
void GalleryView::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void GalleryView::RegisterButtons() {}
void GalleryView::Close() { ViewBase::Close(); }

}  // namespace hemline::game
