/*
 * Photos are saved into temporary folders, and the tests check both the returned path and what is
 * really on the disk. They cover a folder that must be made, names that would escape it, a folder
 * that cannot exist and a write that fails halfway. Gallery messages and shared files go to
 * callbacks that note them in vectors, so no real viewer is started.
 */
#include "platform/desktop/desktop_pictures.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <vector>

#include "platform/file_io.h"
#include "platform/testing/child_process.h"
#include "platform/testing/temp_folder.h"

namespace hemline::platform::desktop {
namespace {

namespace fs = std::filesystem;

class DesktopPicturesTest : public ::testing::Test {
 protected:
  DesktopPictures MakePictures(const fs::path& folder) {
    // The callback keeps a pointer to the fixture and reports each opening as a success.
    return DesktopPictures(folder, [this](const fs::path& file) {
      opened_.push_back(file);
      return true;
    });
  }

  testing::TempFolder root_;
  std::vector<fs::path> opened_;
};

TEST_F(DesktopPicturesTest, SavesWholePhotosIntoAFolderItMakes) {
  DesktopPictures pictures = MakePictures(root_.path() / "Pictures" / "Hemline");
  // The length is given because the bytes hold zeros: without it the string would stop after 8 of
  // the 10.
  const std::string png("\x89PNG\r\n\x1a\n\0\0", 10);
  const std::optional<fs::path> saved = pictures.Save("gm133000000000000000.jpg", png);
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, root_.path() / "Pictures" / "Hemline" / "gm133000000000000000.jpg");
  EXPECT_EQ(ReadFileWhole(*saved), png);
  EXPECT_EQ(std::distance(fs::directory_iterator(saved->parent_path()), {}), 1)
      << "a temporary file was left behind";
}

TEST_F(DesktopPicturesTest, RefusesNamesThatLeaveTheFolder) {
  DesktopPictures pictures = MakePictures(root_.path() / "pics");
  // Joining an absolute path such as "/etc/x" to a folder replaces the folder entirely, so it is
  // as dangerous as "..".
  for (const char* name : {"../outside.jpg", "a/b.jpg", "/etc/x", "..", ".", ""}) {
    EXPECT_EQ(pictures.Save(name, "x"), std::nullopt) << name;
  }
  EXPECT_FALSE(fs::exists(root_.path() / "outside.jpg"));
}

TEST_F(DesktopPicturesTest, AFolderThatCannotBeMadeMeansNoPhotos) {
  // A regular file cannot have children, so making "taken/Hemline" fails whatever rights the user
  // has.
  std::ofstream(root_.path() / "taken") << "a file where the folder should be";
  DesktopPictures pictures = MakePictures(root_.path() / "taken" / "Hemline");
  EXPECT_EQ(pictures.Folder(), std::nullopt);
  EXPECT_EQ(pictures.Save("gm1.jpg", "x"), std::nullopt);
}

TEST_F(DesktopPicturesTest, AFailedWriteKeepsTheOldPhotoWholeAndLeavesNoScraps) {
  const fs::path folder = root_.path() / "pics";
  DesktopPictures pictures = MakePictures(folder);
  ASSERT_TRUE(pictures.Save("gm1.jpg", "old"));
  // In a child, so that the file-size limit and its signal touch nothing else.
  const int result = testing::RunInChild([&] {
    // By default this signal kills a process that writes past its limit. Ignored, it lets the
    // write fail with an error that Save can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The photo is 1 << 20 bytes, or 1048576, so the write can get 4096 bytes in before it fails.
    // Only the soft limit is lowered.
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    return pictures.Save("gm1.jpg", std::string(1 << 20, 'n')) ? 1 : 0;
  });
  EXPECT_EQ(result, 0) << "the write was reported as done";
  // The old bytes survive only if the new ones are not written straight over them.
  EXPECT_EQ(ReadFileWhole(folder / "gm1.jpg"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(DesktopPicturesTest, GalleryShowsItsMessageAndShareHandsOverOnlyRealFiles) {
  DesktopPictures pictures = MakePictures(root_.path());
  std::vector<std::string> toasts;
  // A message sent without a handler is dropped, not queued: the list checked below holds just the
  // later one.
  pictures.RegisterWithGallery(root_.path() / "gm1.jpg", "ignored before a handler is set");
  pictures.SetGalleryMessageHandler([&](const std::string& message) { toasts.push_back(message); });
  const std::optional<fs::path> photo = pictures.Save("gm1.jpg", "png");
  ASSERT_TRUE(photo);
  pictures.RegisterWithGallery(*photo, "Saved to your pictures");
  EXPECT_EQ(toasts, std::vector<std::string>{"Saved to your pictures"});

  EXPECT_FALSE(pictures.Share(root_.path() / "missing.jpg"));
  EXPECT_TRUE(pictures.Share(*photo));
  EXPECT_EQ(opened_, std::vector<fs::path>{*photo});
}

}  // namespace
}  // namespace hemline::platform::desktop
