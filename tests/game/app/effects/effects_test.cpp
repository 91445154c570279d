// The reward flight, the click ripples and the particle graphic.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/engine_fixture.h"
#include "engine/fx/line_renderer.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/template/template_library.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/app/effects/click_eff_view.h"
#include "game/app/effects/effect_view.h"
#include "game/app/effects/fly_item.h"
#include "game/app/effects/ui_particle.h"
#include "game/app/global.h"
#include "game/app/widgets/ui_sound.h"
#include "game/app/widgets/widget_components.h"
#include "game/data/config_tables.h"

namespace hemline::game {
namespace {

using engine::GameObject;

// Registers the widget components before the templates that use them are read.
engine::TemplateLibrary Library() {
  RegisterWidgetComponents();
  return engine::TemplateLibrary::FromFolder(std::filesystem::path(HEMLINE_SOURCE_DIR) /
                                             "assets/templates");
}

class EffectsTest : public engine::testing::EngineTest {
 protected:
  // The holder is switched off, so templates made under it stay dormant until Live moves them out.
  // Widget sounds go into a list in the order they were asked for.
  EffectsTest() : holder_(GameObject::CreateRect("Templates")) {
    Global::Begin();
    holder_.SetActive(false);
    UiSound::SetPlayer([this](std::string_view sound) { sounds_.emplace_back(sound); });
  }
  // The player refers to this fixture's list, so it is removed before the list is destroyed. The
  // start flag and the time scale are global, and resetting them here also covers a test that a
  // failed ASSERT ends early.
  ~EffectsTest() override {
    UiSound::SetPlayer({});
    ScreenClickEffect::IsStart = false;
    engine::Time::SetScale(1);
  }

  // A template made live, as the view manager would: moved out of the hidden holder.
  template <class View>
  View& Live(GameObject& made) {
    made.SetParent(nullptr, false);
    made.SetActive(true);
    View& view = *made.GetComponent<View>();
    view.Init(nullptr);
    view.Open();
    return view;
  }
  GameObject& Point(const char* name, glm::vec3 at) {
    GameObject& object = GameObject::CreateRect(name);
    object.transform().SetPosition(at);
    return object;
  }

  GameObject& holder_;
  engine::TemplateLibrary templates_ = Library();
  std::vector<std::string> sounds_;
};

TEST_F(EffectsTest, AFlightBurstsTenToNineteenIconsWhateverTheCount) {
  auto& view = Live<EffectView>(templates_.Instantiate("EffectView", &holder_));
  EXPECT_EQ(Global::E.Get(), &view);
  EXPECT_FALSE(view.mask->activeSelf());
  GameObject& start = Point("start", {540, 400, 0});
  GameObject& target = Point("target", {900, 1800, 0});
  std::set<std::size_t> sizes;
  for (int count : {0, 1, 5, 1000, 3, 7, 50, 9, 2, 100, 20, 40}) {
    // Earlier bursts are still in flight, as no frame runs inside this loop, so each burst is
    // measured as the growth of the active list.
    const std::size_t before = view.Item_pool.Active().size();
    view.FlyAnim(ItemID::Cash, start.transform(), target.transform(), count, {});
    const std::size_t burst = view.Item_pool.Active().size() - before;
    EXPECT_GE(burst, 10u);
    EXPECT_LE(burst, 19u);
    sizes.insert(burst);
  }
  EXPECT_GT(sizes.size(), 2u);  // the burst size really varies
}

TEST_F(EffectsTest, IconsScatterStreamToTheTargetAndTheCallbackFollowsEvenWhenPaused) {
  struct Case {
    ItemID id;
    const char* burst;
    const char* icon;
  };
  for (Case c :
       {Case{ItemID::Diamond, "parEndDiamond", "goDiamond"},
        Case{ItemID::Cash, "parEndCash", "goCash"}, Case{ItemID::Star, "parEndCash", ""}}) {
    sounds_.clear();
    GameObject& made = templates_.Instantiate("EffectView", &holder_);
    auto& view = Live<EffectView>(made);
    GameObject& start = Point("start", {540, 400, 0});
    GameObject& target = Point("target", {900, 1800, 0});
    // Stops scaled time, so the flight can finish only if it runs on real time.
    engine::Time::SetScale(0);
    // Negative means not yet; both times are taken from now, which counts the frames run.
    double called_at = -1;
    double landed_at = -1;
    double now = 0;
    view.FlyAnim(c.id, start.transform(), target.transform(), 10, [&] { called_at = now; });
    GameObject& first = *view.Item_pool.Active().front();
    // A star shows neither of these two icons, yet lands with the cash burst.
    EXPECT_EQ(first.Find("goCash")->activeSelf(), c.id == ItemID::Cash);
    EXPECT_EQ(first.Find("goDiamond")->activeSelf(), c.id == ItemID::Diamond);
    GameObject& burst = *made.Find(c.burst);
    // The limit of four seconds ends the wait if the callback never comes.
    while (called_at < 0 && now < 4) {
      Frame();
      now += engine::testing::kFrame;
      // This is noted after now has moved on, whereas the callback runs inside Frame and sees the
      // value before it. The measured gap is thus a frame short, which the tolerance of 0.05 below
      // allows for.
      if (landed_at < 0 && burst.activeSelf()) landed_at = now;
    }
    ASSERT_GE(landed_at, 0) << c.burst;
    EXPECT_GE(landed_at, 1.2);                      // scatter and stream take at least 0.4 + 0.8 s
    EXPECT_NEAR(called_at - landed_at, 0.2, 0.05);  // to within the frames it falls between
    EXPECT_FALSE(burst.activeSelf());
    // By the time of the callback every icon is back in the pool.
    EXPECT_TRUE(view.Item_pool.Active().empty());
    EXPECT_EQ(burst.transform().position(), target.transform().position());
    // One coin sound for the whole flight, not one for each icon.
    EXPECT_EQ(sounds_, (std::vector<std::string>{std::string(UiSound::kCoins)}));
    // Puts normal time back before the next case opens its view.
    engine::Time::SetScale(1);
  }
}

class ClickEffectTest : public EffectsTest {
 protected:
  // The base fixture is complete by now, so its templates and holder can be used here.
  ClickEffectTest() {
    overlay_ = &Live<ClickEffView>(templates_.Instantiate("ClickEffView", &holder_));
    clicks_ = overlay_->gameObject().Find("clicks")->GetComponent<ScreenClickEffect>();
  }
  // Press and release fall in separate frames, so a ripple is already up to two frames old when
  // this returns.
  void Press(glm::vec2 at) {
    engine_->input().PointerDown(0, at);
    Frame();
    engine_->input().PointerUp(0, at);
    Frame();
  }
  std::size_t Showing() const { return clicks_->clickEffPool.Active().size(); }

  ClickEffView* overlay_ = nullptr;
  ScreenClickEffect* clicks_ = nullptr;
};

TEST_F(ClickEffectTest, PressesShowRipplesOnlyAfterLoginForAShortWhile) {
  Press({300, 300});
  EXPECT_EQ(Showing(), 0u);
  ScreenClickEffect::IsStart = true;
  Press({0, 960});
  ASSERT_EQ(Showing(), 1u);
  GameObject& ripple = *clicks_->clickEffPool.Active().front();
  EXPECT_EQ(ripple.parent(), overlay_->gameObject().Find("root"));
  // The place is measured from the middle of the 1080 by 1920 overlay: (0, 960) less (540, 960)
  // gives (-540, 0).
  EXPECT_EQ(ripple.transform().localPosition(), glm::vec3(-540, 0, 0));
  engine::Time::SetScale(0);  // ripples keep real time
  RunFor(0.35);
  EXPECT_EQ(Showing(), 0u);
}

TEST_F(ClickEffectTest, ClearingTakesEveryRippleBackAtOnce) {
  ScreenClickEffect::IsStart = true;
  Press({100, 100});
  Press({900, 1700});
  EXPECT_EQ(Showing(), 2u);
  clicks_->ClearAllClickEffObj();
  EXPECT_EQ(Showing(), 0u);
  RunFor(0.4);  // the ripples' own timers find nothing left to take back
  // Two, not four: the timers that run out after the clearing must not put the same ripples into
  // the pool again.
  EXPECT_EQ(clicks_->clickEffPool.Inactive().size(), 2u);
}

TEST(ClickPlaceTest, MapsThePointerOntoTheOverlay) {
  struct Case {
    glm::vec2 pointer;
    glm::vec3 place;
  };
  // The left edge at mid height, the top right corner and the middle of the bottom edge, each less
  // the centre (540, 960).
  for (Case c : {Case{{0, 960}, {-540, 0, 0}}, Case{{1080, 1920}, {540, 960, 0}},
                 Case{{540, 0}, {0, -960, 0}}}) {
    EXPECT_EQ(ScreenClickEffect::PlaceFor(c.pointer, {1080, 1920}, 1920), c.place);
  }
}

TEST_F(ClickEffectTest, TheMaskIsHiddenOnOpenAndShownOnRequest) {
  EXPECT_FALSE(overlay_->zhezhao->activeSelf());
  overlay_->ShowDisableClickZhezhao(true);
  EXPECT_TRUE(overlay_->zhezhao->activeSelf());
  // Opening again hides the mask even though it was left showing.
  overlay_->Open();
  EXPECT_FALSE(overlay_->zhezhao->activeSelf());
}

TEST_F(EffectsTest, ParticleGraphicGrowsATrailChildAndOnlyHidesIt) {
  GameObject& object = GameObject::CreateRect("sparks");
  // Kept off until the trail setting and the graphic are in place, so both are there when the
  // object first becomes active.
  object.SetActive(false);
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.settings().trails = true;
  auto& graphic = object.AddComponent<UIParticle>();
  object.SetActive(true);
  EXPECT_EQ(graphic.m_ParticleSystem.Get(), &system);
  GameObject* trail = object.Find(UIParticle::kTrailName);
  ASSERT_NE(trail, nullptr);
  EXPECT_TRUE(trail->activeSelf());
  EXPECT_TRUE(trail->GetComponent<UIParticle>()->m_IsTrail);
  system.settings().trails = false;
  graphic.CheckTrail();
  // The same child must still be there, only switched off, not destroyed or replaced.
  EXPECT_EQ(object.Find(UIParticle::kTrailName), trail);
  EXPECT_FALSE(trail->activeSelf());

  system.Emit(3);
  // Three sparks at four corners each make 12 vertices.
  EXPECT_EQ(graphic.Mesh().vertices.size(), 12u);  // a quad per spark
}

TEST_F(EffectsTest, AFlyingItemShowsItsIconTrailsItsColourAndRemovesItselfOnArrival) {
  auto items = std::make_unique<ItemConfig>();
  ItemData star;
  star._itemId = ItemID::Star;
  star._itemSprite = "item_star";
  items->data_cache.push_back(star);
  // The table takes over the star entry, and the item finds its sprite there by the ID in its
  // data.
  Global::config_datas.push_back(std::move(items));

  GameObject& made = templates_.Instantiate("FlyItem", &holder_);
  made.SetParent(nullptr, false);
  auto& item = *made.GetComponent<FlyItem>();
  // A place away from the origin, so the check after Open proves that Open moved the item to zero.
  made.transform().SetPosition({300, 300, 0});
  GameObject& target = Point("target", {800, 1500, 0});
  auto data = std::make_shared<FlyItemData>();
  data->ID = ItemID::Star;
  data->TargetTf = target.transform();
  data->TraiColor = {1, 0.4f, 0.7f, 1};
  FlyItem* arrived = nullptr;
  data->Callback = [&](FlyItem& flown) { arrived = &flown; };
  item.Open(data);
  EXPECT_EQ(made.transform().position(), glm::vec3(0));
  EXPECT_EQ(item.imgIcon->spriteName(), "item_star");
  EXPECT_EQ(item.trail->colour_start, data->TraiColor);
  // The ribbon starts in the given colour and fades to clear at its far end.
  EXPECT_FLOAT_EQ(item.trail->colour_end.a, 0);
  EXPECT_TRUE(item.trail->enabled());

  // A handle turns false once its object is destroyed, which a plain reference could not show.
  engine::Handle<GameObject> alive = made;
  item.ShowAnim();
  // Still on its way at 0.5 seconds, and arrived by 1.1.
  RunFor(0.5);
  EXPECT_EQ(arrived, nullptr);
  EXPECT_GT(item.trail->positionCount(), 1);  // the ribbon follows the flight
  RunFor(0.6);
  // Only the address is compared, so the item itself is not read after it has arrived.
  EXPECT_EQ(arrived, &item);
  // One more frame gives the removal time to take effect.
  Frame();
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace hemline::game
