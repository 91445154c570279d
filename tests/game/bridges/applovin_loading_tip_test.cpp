/*
 * Checks the loading label of an advert overlay: opening it lifts it above its siblings and cycles
 * its dots, closing it hides it and moves it to the back. The fixture places the tip between two
 * siblings and leaves it inactive, so each test first shows it, through Open or by activating its
 * object, then advances the clock and reads the label.
 */
#include "game/bridges/applovin_loading_tip.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"

namespace hemline::game::Model {
namespace {

class LoadingTipTest : public engine::testing::EngineTest {
 protected:
  LoadingTipTest() {
    parent = &engine::GameObject::CreateRect("Advert");
    engine::GameObject::CreateRect("poster", parent);
    auto& object = engine::GameObject::CreateRect("tip", parent);
    tip = &object.AddComponent<ApplovinLoadingTip>();
    tip->Text_loading = object.AddComponent<engine::Text>();
    engine::GameObject::CreateRect("close", parent);
    object.SetActive(false);
  }
  std::string Shown() const { return tip->Text_loading->text(); }

  bool At(int index) const { return &parent->GetChild(index) == &tip->gameObject(); }

  engine::GameObject* parent = nullptr;
  ApplovinLoadingTip* tip = nullptr;
};

TEST_F(LoadingTipTest, DotsCycleEveryHalfSecondOnTopOfItsSiblings) {
  tip->Open();
  EXPECT_EQ(Shown(), "Loading.");
  EXPECT_TRUE(At(2));
  // 1.6 s holds three half-second steps, from one dot to four; the step at 2 s wraps back to one.
  RunFor(1.6);
  EXPECT_EQ(Shown(), "Loading....");
  RunFor(0.5);
  EXPECT_EQ(Shown(), "Loading.");

  tip->Close();
  EXPECT_FALSE(tip->gameObject().activeSelf());
  EXPECT_TRUE(At(0));
  RunFor(1);
  EXPECT_EQ(Shown(), "Loading.");  // the dots stopped with it
}

TEST_F(LoadingTipTest, ShowingTheOverlayThatHoldsItStartsTheDotsAfresh) {
  tip->gameObject().SetActive(true);
  RunFor(1.1);
  EXPECT_EQ(Shown(), "Loading...");
  parent->SetActive(false);
  parent->SetActive(true);
  // No frame has run since the overlay came back, so activation itself resets the dots.
  EXPECT_EQ(Shown(), "Loading.");
  RunFor(0.6);
  EXPECT_EQ(Shown(), "Loading..");
}

}  // namespace
}  // namespace hemline::game::Model
