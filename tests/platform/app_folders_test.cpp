/*
 * Checks how the application picks its folders for saves, cache, logs and pictures, and how it
 * creates them. The choice is made from an environment passed in as a function, so the tests
 * supply their own variables and do not depend on the machine they run on. Temporary folders are
 * used where real files matter: a desktop's folder list, a data folder to be created, and a file
 * that blocks a folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/desktop/xdg_folders.h"
#include "platform/testing/temp_folder.h"

namespace hemline::platform::desktop {
namespace {

namespace fs = std::filesystem;

// The returned function owns the map, so it stays valid after the caller's temporary is gone. It
// keeps an unset variable (nullopt) apart from one set to an empty string.
Environment FakeEnvironment(std::map<std::string, std::string, std::less<>> variables) {
  return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
    const auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
  };
}

struct FolderCase {
  const char* name;
  std::map<std::string, std::string, std::less<>> variables;
  AppFolders expected;
};

TEST(XdgFolders, FollowTheBaseDirectoriesAndFallBackUnderHome) {
  // In the last row a relative path and an empty value are both treated as if unset, so each falls
  // back to its place under HOME.
  const std::vector<FolderCase> cases = {
      {"only home",
       {{"HOME", "/home/ann"}},
       {"/home/ann/.local/share/hemline", "/home/ann/.cache/hemline",
        "/home/ann/.local/state/hemline", "/home/ann/Pictures/Hemline"}},
      {"all set",
       {{"HOME", "/home/ann"},
        {"XDG_DATA_HOME", "/d"},
        {"XDG_CACHE_HOME", "/c"},
        {"XDG_STATE_HOME", "/s"}},
       {"/d/hemline", "/c/hemline", "/s/hemline", "/home/ann/Pictures/Hemline"}},
      {"relative ones ignored",
       {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "rel/data"}, {"XDG_CACHE_HOME", ""}},
       {"/home/ann/.local/share/hemline", "/home/ann/.cache/hemline",
        "/home/ann/.local/state/hemline", "/home/ann/Pictures/Hemline"}},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AppFolders folders = XdgFolders(FakeEnvironment(c.variables));
    EXPECT_EQ(folders.saves, c.expected.saves);
    EXPECT_EQ(folders.cache, c.expected.cache);
    EXPECT_EQ(folders.log, c.expected.log);
    EXPECT_EQ(folders.pictures, c.expected.pictures);
  }
}

TEST(XdgFolders, PicturesComeFromTheUsersOwnFolderList) {
  testing::TempFolder config;
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before XdgFolders reads it.
  std::ofstream(config.path() / "user-dirs.dirs")
      << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  const AppFolders folders = XdgFolders(
      FakeEnvironment({{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", config.path().string()}}));
  // The $HOME in the list is replaced with the HOME of the fake environment, and the application's
  // own folder name is added after it.
  EXPECT_EQ(folders.pictures, "/home/ann/Bilder/Hemline");
}

TEST(AppFolders, DataDirHoldsEverythingAndCreateMakesIt) {
  testing::TempFolder root;
  // HOME points to a path that could not be used, so a folder that wrongly came from it would show
  // in the checks. The "run" folder does not exist yet either, so Create has to make it along with
  // those inside.
  const AppFolders folders =
      ChooseFolders(root.path() / "run", FakeEnvironment({{"HOME", "/nonexistent"}}));
  EXPECT_EQ(folders.saves, root.path() / "run");
  EXPECT_EQ(folders.LogFile(), root.path() / "run" / "hemline.log");
  EXPECT_EQ(folders.cache, root.path() / "run" / "cache");
  EXPECT_EQ(folders.pictures, root.path() / "run" / "pictures");
  // Create returns an error text on failure, so nullopt means success.
  EXPECT_EQ(folders.Create(), std::nullopt);
  EXPECT_TRUE(fs::is_directory(folders.cache));
  EXPECT_TRUE(fs::is_directory(folders.pictures));
}

TEST(AppFolders, CreateNamesTheFolderAFileStandsIn) {
  testing::TempFolder root;
  // A regular file already has the name that the cache folder needs, so creating that folder must
  // fail with a message containing its path.
  std::ofstream(root.path() / "cache") << "in the way";
  const std::optional<std::string> error = FoldersUnder(root.path()).Create();
  ASSERT_TRUE(error);
  EXPECT_NE(error->find((root.path() / "cache").string()), std::string::npos) << *error;
}

}  // namespace
}  // namespace hemline::platform::desktop
