#include "game/menu/guide_view.h"

namespace hemline::game {

bool GuideMask::Play(engine::Transform&, float, std::function<void()>) { return false; }
void GuideMask::Close() { gameObject().SetActive(false); }
bool GuideMask::HitTest(glm::vec2 screen) const { return Graphic::HitTest(screen); }
void GuideMask::OnLateUpdate() {}
void GuideMask::PopulateMesh(engine::UiMesh&, const engine::Rect&, render::Rgba8) {}
void GuideMask::RefreshHole() {}

void GuideView::Close() { ViewBase::Close(); }
void GuideView::RegisterButtons() {}
void GuideView::Init(ViewDataPtr data) { ViewBase::Init(std::move(data)); }
void GuideView::Open(ViewDataPtr data) { ViewBase::Open(std::move(data)); }
void GuideView::OnSetGuideStepCallback(const std::string&, int) {}

}  // namespace hemline::game
