// The dress-up screens and the cells they copy load from their templates with every binding in
// place.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine_fixture.h"
#include "engine/template/template_library.h"
#include "game/app/start/screen_folders.h"

namespace hemline::game {
namespace {

class DressUpTemplates : public engine::testing::EngineTest {};

TEST_F(DressUpTemplates, EveryScreenAndCellLoads) {
  RegisterShellComponents();
  RegisterDressUpComponents();
  auto library = engine::TemplateLibrary::FromFolder(std::filesystem::path(HEMLINE_SOURCE_DIR) /
                                                     "assets/templates");
  std::vector<std::string> names;
  for (const ScreenTemplate& screen : DressUpScreens()) names.emplace_back(screen.name);
  EXPECT_EQ(names.size(), 4u);
  for (const char* cell : {"DressUpBars", "TrailEffect", "CustomItem"}) names.emplace_back(cell);
  EXPECT_EQ(library.LoadEach(names), std::vector<std::string>{});
}

}  // namespace
}  // namespace hemline::game
