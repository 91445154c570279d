// Every screen the game can open loads from its template with every binding in place, so a
// misspelt field, style or component in any folder fails here rather than leaving a screen out
// of a launch.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine_fixture.h"
#include "engine/scene/component_type.h"
#include "engine/template/template_library.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/app/start/loading_view.h"
#include "game/app/start/screen_folders.h"
#include "game/bridges/service_components.h"

namespace hemline::game {
namespace {

class ScreenTemplates : public engine::testing::EngineTest {};

TEST_F(ScreenTemplates, EveryScreenOfEveryFolderLoads) {
  // What a launch registers before the folders: the services and the loading screen.
  RegisterServiceComponents();
  engine::ComponentRegistry::Register<LoadingView>();
  for (const ScreenFolder& folder : ScreenFolders()) folder.register_components();
  auto library = engine::TemplateLibrary::FromFolder(std::filesystem::path(HEMLINE_SOURCE_DIR) /
                                                     "assets/templates");
  std::vector<std::string> names{"LoadingView", "LoginFailedPanel"};
  for (const ScreenFolder& folder : ScreenFolders())
    for (const ScreenTemplate& screen : folder.templates()) names.emplace_back(screen.name);
  EXPECT_EQ(library.LoadEach(names), std::vector<std::string>{});
}

}  // namespace
}  // namespace hemline::game
