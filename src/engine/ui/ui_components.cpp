/*
 * Makes one Register call for each component type in a fixed list, taking the type as the template
 * argument, so a type added here also needs its header included above. Nothing is created or
 * enabled by this code itself.
 */
#include "engine/ui/ui_components.h"

#include "engine/anim/animator.h"
#include "engine/fx/line_renderer.h"
#include "engine/input/collider_2d.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_type.h"
#include "engine/ui/cached_picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace hemline::engine {

void RegisterUiComponents() {
  ComponentRegistry::Register<Canvas>();
  ComponentRegistry::Register<CanvasGroup>();
  ComponentRegistry::Register<CanvasScaler>();
  ComponentRegistry::Register<Image>();
  // Text and Toggle name Graphic and Selectable as bases in their own descriptions; those shared
  // bases get no line of their own in this list.
  ComponentRegistry::Register<Text>();
  ComponentRegistry::Register<Mask>();
  ComponentRegistry::Register<RectMask2D>();
  ComponentRegistry::Register<CachedPicture>();
  ComponentRegistry::Register<Button>();
  ComponentRegistry::Register<Toggle>();
  ComponentRegistry::Register<ToggleGroup>();
  ComponentRegistry::Register<InputField>();
  ComponentRegistry::Register<ScrollRect>();
  ComponentRegistry::Register<LayoutElement>();
  ComponentRegistry::Register<HorizontalLayoutGroup>();
  ComponentRegistry::Register<VerticalLayoutGroup>();
  ComponentRegistry::Register<GridLayoutGroup>();
  ComponentRegistry::Register<ContentSizeFitter>();
  ComponentRegistry::Register<AspectRatioFitter>();
  // From here on the types come from the fx, anim, scene and input headers rather than the
  // interface's own.
  ComponentRegistry::Register<LineRenderer>();
  ComponentRegistry::Register<TrailRenderer>();
  ComponentRegistry::Register<Animator>();
  ComponentRegistry::Register<Camera>();
  ComponentRegistry::Register<BoxCollider2D>();
  ComponentRegistry::Register<CircleCollider2D>();
}

}  // namespace hemline::engine
