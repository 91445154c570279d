// The social host built from its real template: it holds the composer and the saved looks as its
// own hidden panels, and the post flow reaches them, and the new-post screen, through it.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine_fixture.h"
#include "engine/template/template_library.h"
#include "game/app/start/screen_folders.h"
#include "game/social/compose/compose_links.h"
#include "game/social/compose/set_image_view.h"
#include "game/social/view_contr.h"
#include "game/studio/role/model_list_view.h"

namespace hemline::game {
namespace {

class SocialHost : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterShellComponents();
    RegisterSocialComponents();
    RegisterComposeComponents();
    RegisterPhotoComponents();  // the selection handles of the placed elements
  }
  engine::TemplateLibrary library_ = engine::TemplateLibrary::FromFolder(
      std::filesystem::path(HEMLINE_SOURCE_DIR) / "assets/templates");
};

TEST_F(SocialHost, HoldsTheComposerAndSavedLooksAsHiddenPanels) {
  engine::GameObject& root = engine::GameObject::CreateRect("root");
  ViewContr* host = BuildSocialHost(root, &library_);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(ViewContr::Instance.Get(), host);

  SetImageView* composer = host->m_SetImageView.Get();
  ModelListView* looks = host->m_ModelListView.Get();
  ASSERT_NE(composer, nullptr);
  ASSERT_NE(looks, nullptr);
  for (engine::GameObject* panel : {&composer->gameObject(), &looks->gameObject()}) {
    EXPECT_FALSE(panel->activeSelf()) << panel->name();
    EXPECT_EQ(panel->GetComponentInParent<ViewContr>(), host) << panel->name();
  }
  // The screens copied later come after the fixed children the bottom bar skips.
  EXPECT_EQ(host->gameObject().childCount(), static_cast<std::size_t>(ViewContr::kFixedChildren));

  EXPECT_EQ(compose_links::Composer(), composer);
  EXPECT_EQ(compose_links::SavedLooks(), looks);
  EXPECT_EQ(compose_links::Host(), &host->gameObject());
  ASSERT_TRUE(host->m_SendNewDataView);
  EXPECT_EQ(host->m_SendNewDataView->name(), "SendNewDataView");
}

TEST_F(SocialHost, ComposerLinksStandDownWithoutAHost) {
  ViewContr::Instance = nullptr;
  EXPECT_EQ(compose_links::Composer(), nullptr);
  EXPECT_EQ(compose_links::SavedLooks(), nullptr);
  EXPECT_EQ(compose_links::PostStart(), nullptr);
  compose_links::OpenNewPostScreen(nullptr);  // logs, opens nothing
  compose_links::ShowLiveFeed();
}

}  // namespace
}  // namespace hemline::game
