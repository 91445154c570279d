/*
 * Passes component types, one by one, to the shared ComponentRegistry. It creates no objects; a
 * type's behaviour starts when a component of it is made and its hooks run.
 */
#include "game/app/widgets/widget_components.h"

#include "engine/fx/line_renderer.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/audio/audio_source.h"
#include "game/app/effects/click_eff_view.h"
#include "game/app/effects/effect_view.h"
#include "game/app/effects/fly_item.h"
#include "game/app/effects/text_gradient_color.h"
#include "game/app/effects/ui_hollow_out_image.h"
#include "game/app/effects/ui_particle.h"
#include "game/app/widgets/anim_tool.h"
#include "game/app/widgets/audio_tool.h"
#include "game/app/widgets/by_btn_color_change_text_color.h"
#include "game/app/widgets/cust_image.h"
#include "game/app/widgets/icon_shake.h"
#include "game/app/widgets/input_field_scaler.h"
#include "game/app/widgets/input_width_adaptive.h"
#include "game/app/widgets/load_image_mgr.h"
#include "game/app/widgets/number_scroller.h"
#include "game/app/widgets/praise_cell.h"
#include "game/app/widgets/scene_components.h"
#include "game/app/widgets/text_tool.h"
#include "game/app/widgets/touch_controller.h"
#include "game/app/widgets/typewriter_effect.h"

namespace hemline::game {

// A new widget that templates are to carry needs its include above and a line here. Since
// templates find types by class name, renaming a class also changes what they must refer to.
void RegisterWidgetComponents() {
  using engine::ComponentRegistry;
  // An engine type, registered here alongside the game's own components.
  ComponentRegistry::Register<engine::ParticleSystem>();
  ComponentRegistry::Register<AnimTool>();
  ComponentRegistry::Register<AudioTool>();
  ComponentRegistry::Register<NumberScroller>();
  ComponentRegistry::Register<TextTool>();
  // Its description lists only charsPerSecond and words, so reflection does not see the timer,
  // position or callback.
  ComponentRegistry::Register<TypewriterEffect>();
  ComponentRegistry::Register<ByBtnColorChangeTextColor>();
  ComponentRegistry::Register<inputWidthAdaptive>();
  ComponentRegistry::Register<InputFieldScaler>();
  ComponentRegistry::Register<CustImage>();
  ComponentRegistry::Register<CustomImage>();
  ComponentRegistry::Register<IconShake>();
  ComponentRegistry::Register<EffectView>();
  ComponentRegistry::Register<EffectFlyItem>();
  ComponentRegistry::Register<ClickEffView>();
  ComponentRegistry::Register<ScreenClickEffect>();
  ComponentRegistry::Register<ClickRipple>();
  ComponentRegistry::Register<FlyItem>();
  ComponentRegistry::Register<UIParticle>();
  ComponentRegistry::Register<TextGradientColor>();
  ComponentRegistry::Register<UIHollowOutImage>();
  ComponentRegistry::Register<Rotation>();
  // The lower-case class name is part of what templates rely on, so keep its spelling.
  ComponentRegistry::Register<test_mask>();
  // Nested in BridgeTool, which is itself no component; the class declares its dotted name in
  // kTypeName.
  ComponentRegistry::Register<BridgeTool::MonoStub>();
  ComponentRegistry::Register<TouchController>();
  // This and ListBar reach Component through ViewBase, so they are screens with an Open step,
  // unlike the plain components above.
  ComponentRegistry::Register<PraiseCell>();
  ComponentRegistry::Register<ListBar>();
  ComponentRegistry::Register<LoadImageHelper>();
  ComponentRegistry::Register<LoadImageTest>();
}

}  // namespace hemline::game
