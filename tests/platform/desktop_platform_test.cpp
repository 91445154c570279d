/*
 * The whole desktop platform is opened on a temporary folder and used as the game would use it,
 * through its services and between BeginFrame and EndFrame. Answers and finished loads are
 * expected after a BeginFrame, and settings must survive closing and opening again. Opening gives
 * either a platform or an error text, so each test checks the platform before using it.
 */
#include "platform/desktop/desktop_platform.h"

#include <gtest/gtest.h>

#include "platform/testing/child_process.h"
#include "platform/testing/temp_folder.h"

namespace hemline::platform::desktop {
namespace {

namespace fs = std::filesystem;

// The environment is empty, so the variables of the machine running the tests cannot change the
// outcome.
DesktopPlatformOptions Under(const fs::path& dir) {
  return {.data_dir = dir, .environment = [](std::string_view) { return std::nullopt; }};
}

TEST(DesktopPlatform, OpensItsFoldersAndSavesWhatAFrameSet) {
  testing::TempFolder root;
  {
    // The inner block destroys this platform before the folder is opened again, so the value read
    // at the end must come from the disk and not from memory.
    DesktopPlatformOpening opening = DesktopPlatform::Open(Under(root.path() / "run"));
    ASSERT_TRUE(opening.platform) << opening.error;
    DesktopPlatform& platform = *opening.platform;
    EXPECT_TRUE(fs::is_directory(platform.folders().pictures));
    EXPECT_TRUE(fs::is_directory(platform.folders().cache));

    Services services = platform.services();
    std::optional<PermissionAnswer> answer;
    platform.BeginFrame();
    services.device.RequestPermission(kStoragePermission, Owner::Forever(),
                                      [&](PermissionAnswer a) { answer = a; });
    services.preferences.SetInt("HemlineCash", 100);
    EXPECT_TRUE(platform.EndFrame());
    // EndFrame delivers no answers; the request waits for the next BeginFrame.
    EXPECT_FALSE(answer);
    platform.BeginFrame();
    EXPECT_EQ(answer, PermissionAnswer::kGranted);
  }
  DesktopPlatformOpening again = DesktopPlatform::Open(Under(root.path() / "run"));
  ASSERT_TRUE(again.platform) << again.error;
  EXPECT_EQ(again.platform->services().preferences.GetInt("HemlineCash"), 100);
}

struct ScreenStub : HouseAdPresenter {
  int shown = 0;
  // The replies are dropped, so an advert shown here is never answered.
  void Present(const HouseAd&, HouseAdReplies) override { ++shown; }
};

TEST(DesktopPlatform, TheGamesAdvertScreenShowsTheHouseAdverts) {
  testing::TempFolder root;
  double now = 0;
  DesktopPlatformOptions options = Under(root.path());
  // The clock reads now by reference, so the test moves time by assigning to it.
  options.clock = [&] { return now; };
  DesktopPlatformOpening opening = DesktopPlatform::Open(std::move(options));
  ASSERT_TRUE(opening.platform);
  Services services = opening.platform->services();
  ScreenStub screen;
  ASSERT_TRUE(services.present_house_ads);
  services.present_house_ads(screen, Owner::Forever());
  services.ads.Load(AdFormat::kRewarded, "rv");
  // The advert gets a second of time and a new frame to finish loading before it is shown.
  now = 1;
  opening.platform->BeginFrame();
  services.ads.Show(AdFormat::kRewarded, "rv");
  EXPECT_EQ(screen.shown, 1);
}

TEST(DesktopPlatform, ASecondCopyOnTheSameFolderGetsOneClearLine) {
  testing::TempFolder root;
  DesktopPlatformOpening first = DesktopPlatform::Open(Under(root.path()));
  ASSERT_TRUE(first.platform);
  // The second copy runs in a child process, as a real one would, while the first is still open.
  // The result is 1 if it opened, 2 if the error has a line break or lacks "in use", and 0 if all
  // is well.
  const int result = testing::RunInChild([&] {
    DesktopPlatformOpening second = DesktopPlatform::Open(Under(root.path()));
    if (second.platform) return 1;
    return second.error.find('\n') == std::string::npos &&
                   second.error.find("in use") != std::string::npos
               ? 0
               : 2;
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace hemline::platform::desktop
