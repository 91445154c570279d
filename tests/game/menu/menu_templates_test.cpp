// The menu's screens load from their templates with every binding in place.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine_fixture.h"
#include "engine/template/template_library.h"
#include "game/app/start/screen_folders.h"

namespace hemline::game {
namespace {

// Loads the templates of the menu's screens from the source tree, once the shell and menu
// components are registered.
class MenuTemplates : public engine::testing::EngineTest {};

TEST_F(MenuTemplates, EveryMenuScreenLoads) {
  RegisterShellComponents();
  RegisterMenuComponents();
  auto library = engine::TemplateLibrary::FromFolder(std::filesystem::path(HEMLINE_SOURCE_DIR) /
                                                     "assets/templates");
  std::vector<std::string> names;
  for (const ScreenTemplate& screen : MenuScreens()) names.emplace_back(screen.name);
  // Guards the next check: an empty list of names would load nothing and still report no problem.
  // A fifth menu screen needs this number raised.
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(library.LoadEach(names), std::vector<std::string>{});
}

}  // namespace
}  // namespace hemline::game
