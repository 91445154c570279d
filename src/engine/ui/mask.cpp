/*
 * Puts each enabled mask into the UI registry under its own slot in UiParts, and takes it out
 * again when disabled.
 */
#include "engine/ui/mask.h"

#include "engine/ui/ui_registry.h"

namespace hemline::engine {

void RectMask2D::OnEnable() { UiRegistry::Enlist<RectMask2D>(*this, &UiParts::rect_mask); }
void RectMask2D::OnDisable() { UiRegistry::Discharge<RectMask2D>(*this, &UiParts::rect_mask); }
void Mask::OnEnable() { UiRegistry::Enlist<Mask>(*this, &UiParts::mask); }
void Mask::OnDisable() { UiRegistry::Discharge<Mask>(*this, &UiParts::mask); }

}  // namespace hemline::engine
