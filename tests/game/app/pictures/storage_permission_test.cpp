/*
 * Runs an action behind the storage permission under three different answers. The test sets the
 * fake device's answer, makes the request and polls the device, then looks at the action count and
 * at the prompt box kept by the view manager. The fixture registers the box template and the
 * device with global state, and clears that state afterwards.
 */
#include "game/app/pictures/storage_permission.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene/game_object.h"
#include "game/app/global.h"
#include "game/app/prompt/prompt_box_view.h"
#include "game/app/utils.h"
#include "game/app/view/view_manager.h"
#include "platform/fakes/fake_device.h"

namespace hemline::game {
namespace {

using platform::PermissionAnswer;

class StoragePermissionTest : public engine::testing::EngineTest {
 protected:
  StoragePermissionTest() {
    Global::Begin();
    ViewManager::Begin();
    Utils::SetDevice(&device);
    auto& hub = engine::GameObject::CreateRect("Hub");
    auto& templates = engine::GameObject::CreateRect("Templates");
    templates.SetActive(false);
    auto& box = engine::GameObject::CreateRect("PromptBoxView", &templates);
    box.AddComponent<PromptBoxView>();
    ViewManager::Create(hub, {ViewConfig{box, ViewDepth::TipsUI}});
  }
  ~StoragePermissionTest() override {
    // Runs before the member device is destroyed, so Utils is not left with a dangling pointer.
    Utils::SetDevice(nullptr);
    ViewManager::Begin();
  }
  PromptBoxView* Box() const { return ViewManager::Instance()->GetView<PromptBoxView>(); }

  platform::fakes::FakeDevice device;
  int actions = 0;
};

TEST_F(StoragePermissionTest, GrantedRunsTheActionAndRefusedForGoodExplainsOnce) {
  struct Case {
    PermissionAnswer answer;
    int actions;
    bool explained;
  };
  for (const Case& c :
       {Case{PermissionAnswer::kGranted, 1, false}, Case{PermissionAnswer::kDenied, 0, false},
        Case{PermissionAnswer::kDeniedForGood, 0, true}}) {
    device.permission = c.answer;
    actions = 0;
    WithStoragePermission([this] { ++actions; });
    device.Poll();
    EXPECT_EQ(actions, c.actions);
    // The box may not exist yet, hence the null check. The case that opens it comes last, because
    // nothing in this loop closes it again.
    PromptBoxView* box = Box();
    const bool explained = box && box->GetStatu() == ViewStatu::开启;
    EXPECT_EQ(explained, c.explained);
    if (explained) {
      EXPECT_TRUE(box->data()->isOneBtn);
      EXPECT_EQ(box->data()->btn1Color, popBtnColorType::blue);
    }
  }
}

}  // namespace
}  // namespace hemline::game
