/*
 * Checks the preferences store by closing it and opening the same folder again, which shows what
 * really reached the file. Sets and deletes are visible to reads at once but stay pending until
 * Commit, which must store them as one whole. A folder admits one open store at a time, so each
 * test closes its store before opening the next. Locks, file-size limits and kills are tried in
 * forked children, because they act on a whole process.
 */
#include "platform/desktop/sqlite_preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "platform/testing/child_process.h"
#include "platform/testing/temp_folder.h"

namespace hemline::platform::desktop {
namespace {

namespace fs = std::filesystem;
using testing::RunInChild;
using testing::TempFolder;

// Uses EXPECT because ASSERT cannot return from a function with a result. When the open fails, its
// error is recorded and the result is null.
std::unique_ptr<SqlitePreferences> OpenOrFail(const fs::path& folder) {
  PreferencesOpening opening = SqlitePreferences::Open(folder);
  EXPECT_TRUE(opening.preferences) << opening.error;
  return std::move(opening.preferences);
}

TEST(SqlitePreferences, KeepsEachKindExactlyAcrossReopening) {
  TempFolder folder;
  // The length is given because the zero byte would otherwise end the string after "a". It counts
  // six single bytes up to the space and three for each of the two Chinese characters: 6 + 6 = 12.
  const std::string bytes("a\0b\xff\xfe 中文", 12);
  {
    auto prefs = OpenOrFail(folder.path());
    prefs->SetInt("HemlineCash", -42);
    prefs->SetFloat("GameData_TotalVideoPlayCount", 3.1f);
    prefs->SetString("HemlineName", bytes);
    prefs->SetString("empty", "");
    prefs->SetInt("gone", 1);
    prefs->SetString("not saved", "x");
    ASSERT_TRUE(prefs->Commit());
    prefs->DeleteKey("gone");
    prefs->SetInt("HemlineCash", 7);
    ASSERT_TRUE(prefs->Commit());
    prefs->SetString("not saved", "y");  // set after the last commit: must not reach the file
    // Also uncommitted, so the name must still be there after reopening.
    prefs->DeleteKey("HemlineName");
  }
  auto prefs = OpenOrFail(folder.path());
  EXPECT_EQ(prefs->GetInt("HemlineCash"), 7);
  // Compared for equality on purpose: the float must come back exactly, without a trip through
  // rounded text.
  EXPECT_EQ(prefs->GetFloat("GameData_TotalVideoPlayCount"), 3.1f);
  EXPECT_EQ(prefs->GetString("HemlineName"), bytes);
  EXPECT_TRUE(prefs->HasKey("empty"));
  EXPECT_FALSE(prefs->HasKey("gone"));
  EXPECT_EQ(prefs->GetString("not saved"), "x");
}

TEST(SqlitePreferences, ReadsOfAnotherKindOrMissingKeysGiveTheFallback) {
  TempFolder folder;
  auto prefs = OpenOrFail(folder.path());
  prefs->SetString("text", "12");
  prefs->SetInt("number", 12);
  // No conversion between kinds: the text "12" read as an int gives the fallback -1, not 12.
  EXPECT_EQ(prefs->GetInt("text", -1), -1);
  EXPECT_EQ(prefs->GetFloat("number", 0.5f), 0.5f);
  EXPECT_EQ(prefs->GetString("number"), "");
  EXPECT_EQ(prefs->GetString("missing"), "");
  EXPECT_EQ(prefs->GetString("missing", "default name"), "default name");
  // Tools that do not know a key's kind read it whole.
  EXPECT_EQ(prefs->Read("text"), SqlitePreferences::AnyValue(std::string("12")));
  EXPECT_EQ(prefs->Read("number"), SqlitePreferences::AnyValue(12));
  EXPECT_EQ(prefs->Read("missing"), std::nullopt);
  EXPECT_EQ(prefs->GetInt("missing", 5), 5);
}

TEST(SqlitePreferences, DeleteAllThenSetInOneFrameKeepsOnlyTheNewKeys) {
  TempFolder folder;
  {
    auto prefs = OpenOrFail(folder.path());
    prefs->SetInt("old", 1);
    ASSERT_TRUE(prefs->Commit());
    // The order of pending changes counts: if the clearing were applied after the sets at commit
    // time, "new" would be lost as well.
    prefs->DeleteAll();
    prefs->SetInt("new", 2);
    // Reads already see the clearing, though nothing has been committed yet.
    EXPECT_FALSE(prefs->HasKey("old"));
    ASSERT_TRUE(prefs->Commit());
  }
  auto prefs = OpenOrFail(folder.path());
  EXPECT_FALSE(prefs->HasKey("old"));
  EXPECT_EQ(prefs->GetInt("new"), 2);
}

TEST(SqlitePreferences, SecondProcessOnTheSameFolderIsRefusedUntilTheFirstCloses) {
  TempFolder folder;
  auto prefs = OpenOrFail(folder.path());
  // The outcome travels back as the child's exit status, so it has to be a small number.
  enum { kOpened = 0, kRefusedClearly = 1, kOtherError = 2 };
  auto try_open = [&] {
    PreferencesOpening opening = SqlitePreferences::Open(folder.path());
    if (opening.preferences) return static_cast<int>(kOpened);
    // A refusal must say who holds the folder; any other error text counts as a different failure.
    const bool clear = opening.error.find("in use by process") != std::string::npos;
    return static_cast<int>(clear ? kRefusedClearly : kOtherError);
  };
  EXPECT_EQ(RunInChild(try_open), kRefusedClearly);
  // Closing the store releases the folder, so the same attempt now succeeds.
  prefs.reset();
  EXPECT_EQ(RunInChild(try_open), kOpened);
}

// One way to spoil a database file. The name becomes part of the test's name, so it may hold only
// letters and digits.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
};

// Opening for output truncates, so the whole database is replaced by this short text.
void WriteGarbage(const fs::path& file) { std::ofstream(file) << "this is no database at all"; }

// Opened for reading as well, since output alone would empty the file. It overwrites bytes 4112 to
// 12303 and leaves the start with SQLite's header intact, so the file still looks like a database
// until its pages are read.
void OverwritePages(const fs::path& file) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekp(4096 + 16);
  const std::string junk(8192, '\x5a');
  stream.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsMovedAsideKeptWholeAndReported) {
  TempFolder folder;
  const fs::path file = folder.path() / SqlitePreferences::kFileName;
  {
    auto prefs = OpenOrFail(folder.path());
    // 400 values of 100 bytes make at least 40,000 bytes, so the overwritten range lies inside the
    // file and does not extend it.
    for (int i = 0; i < 400; ++i)
      prefs->SetString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(prefs->Commit());
  }
  // Closing the last connection folds the log into the main file, so the damage hits the only copy.
  ASSERT_FALSE(fs::exists(file.string() + "-wal"));
  GetParam().apply(file);
  // Taken after the damage, since the garbage case also changes the size; the file moved aside
  // must match it.
  const auto damaged_size = fs::file_size(file);

  PreferencesOpening opening = SqlitePreferences::Open(folder.path());
  ASSERT_TRUE(opening.preferences) << opening.error;
  ASSERT_TRUE(opening.moved_aside);
  EXPECT_EQ(fs::file_size(*opening.moved_aside), damaged_size);
  // The replacement starts empty and, as the next lines check, can be written to.
  EXPECT_FALSE(opening.preferences->HasKey("key1"));
  opening.preferences->SetInt("fresh", 1);
  EXPECT_TRUE(opening.preferences->Commit());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFile,
                         ::testing::Values(Damage{"Garbage", WriteGarbage},
                                           Damage{"OverwrittenPages", OverwritePages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePreferences, FullDiskIsReportedAndKeepsTheLastGoodStateUntilARetryWorks) {
  TempFolder folder;
  {
    auto prefs = OpenOrFail(folder.path());
    prefs->SetString("look", "saved");
    ASSERT_TRUE(prefs->Commit());
  }
  // In a child, so that the file-size limit and its signal touch nothing else.
  const int result = RunInChild([&] {
    auto prefs = OpenOrFail(folder.path());
    // By default this signal kills a process that writes past the limit. Ignored, it lets the
    // write fail with an error that Commit can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, so the process may raise it again later without special
    // rights.
    const rlimit original = limit;
    // 256 KiB cannot hold the photo of 1 MiB, so the commit has to fail partway.
    limit.rlim_cur = 256 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    prefs->SetString("look", "half");
    prefs->SetString("photo", std::string(1024 * 1024, 'p'));
    // Each return number marks the step that went wrong; 0 means that all went well.
    if (prefs->Commit()) return 1;
    // A failed commit keeps its changes pending, and reads go on showing them.
    if (!prefs->HasPending() || prefs->GetString("look") != "half") return 2;
    {
      auto reader = SqlitePreferences::Open(folder.path());  // refused: the child holds the lock
      if (reader.preferences) return 3;
    }
    // With room again, a plain Commit must store both keys without their being set anew.
    setrlimit(RLIMIT_FSIZE, &original);
    return prefs->Commit() ? 0 : 4;
  });
  ASSERT_EQ(result, 0);
  auto prefs = OpenOrFail(folder.path());
  EXPECT_EQ(prefs->GetString("look"), "half");
  EXPECT_EQ(prefs->GetString("photo").size(), 1024u * 1024u);
}

// A launch on a disk that is already full: the file beside the database that the shared open
// needs cannot be made, yet the last good save is read, saving fails, and works again with room.
TEST(SqlitePreferences, LaunchOnAFullDiskReadsTheLastGoodSave) {
  TempFolder folder;
  {
    auto prefs = OpenOrFail(folder.path());
    prefs->SetString("look", "saved");
    prefs->SetInt("HemlineCash", 500);
    ASSERT_TRUE(prefs->Commit());
  }
  // The child must find no such file left over, or it would not have to make one.
  ASSERT_FALSE(fs::exists(folder.path() / "preferences.db-shm"));
  const int result = RunInChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit original = limit;
    // The limit holds for each file separately. At the database's present size it can be read but
    // cannot grow, and no file beside it can become larger than that either.
    limit.rlim_cur = fs::file_size(folder.path() / "preferences.db");
    setrlimit(RLIMIT_FSIZE, &limit);
    PreferencesOpening opening = SqlitePreferences::Open(folder.path());
    if (!opening.preferences) return 1;
    auto& prefs = *opening.preferences;
    if (prefs.GetString("look") != "saved" || prefs.GetInt("HemlineCash") != 500) return 2;
    prefs.SetInt("HemlineCash", 900);
    // Adds far more than the limit leaves room for, so the change to the cash cannot be stored
    // alone either.
    prefs.SetString("photo", std::string(64 * 1024, 'p'));
    if (prefs.Commit()) return 3;
    setrlimit(RLIMIT_FSIZE, &original);
    return prefs.Commit() ? 0 : 4;
  });
  ASSERT_EQ(result, 0);
  auto prefs = OpenOrFail(folder.path());
  EXPECT_EQ(prefs->GetString("look"), "saved");
  EXPECT_EQ(prefs->GetInt("HemlineCash"), 900);
  EXPECT_EQ(prefs->GetString("photo").size(), 64u * 1024u);
}

TEST(SqlitePreferences, FailedWriteLeavesTheFileAtTheLastCommittedFrame) {
  TempFolder folder;
  const int result = RunInChild([&] {
    auto prefs = OpenOrFail(folder.path());
    prefs->SetString("look", "saved");
    if (!prefs->Commit()) return 1;
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The photo is eight times this limit.
    limit.rlim_cur = 128 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Small enough to fit by itself, but it shares a commit with the photo, so it must vanish with
    // it.
    prefs->SetString("look", "half");
    prefs->SetString("photo", std::string(1024 * 1024, 'p'));
    return prefs->Commit() ? 2 : 0;  // and the process ends without a retry
  });
  ASSERT_EQ(result, 0);
  auto prefs = OpenOrFail(folder.path());
  EXPECT_EQ(prefs->GetString("look"), "saved");
  EXPECT_FALSE(prefs->HasKey("photo"));
}

// One frame writes several keys that must agree; its number tells which frame is on disk.
void WriteFrame(Preferences& prefs, int frame) {
  const std::string text = std::to_string(frame);
  prefs.SetInt("frame", frame);
  // A large value spreads the frame over many pages, which gives a kill the chance to land in the
  // middle. Frame 27 stores 20,000 times "b", as 27 % 26 is 1, followed by "27".
  prefs.SetString("album", std::string(20000, static_cast<char>('a' + frame % 26)) + text);
  // Quarters are exact in binary, such as 27 / 4 = 6.75, so the check can compare with ==.
  prefs.SetFloat("float", static_cast<float>(frame) / 4.0f);
  // The key comes and goes with every other frame, so a lost delete is noticed as well as a lost
  // set.
  if (frame % 2 == 1) {
    prefs.SetString("odd", text);
  } else {
    prefs.DeleteKey("odd");
  }
  prefs.SetString("last", text);
}

// Empty when the stored keys describe one whole frame, else what disagrees.
std::string CheckWholeFrame(const Preferences& prefs) {
  // No frame at all is fine before the first commit, but then the key written last must be missing
  // too.
  if (!prefs.HasKey("frame")) return prefs.HasKey("last") ? "keys without a frame" : "";
  const int frame = prefs.GetInt("frame");
  const std::string text = std::to_string(frame);
  if (prefs.GetString("last") != text) return "last differs";
  if (prefs.GetFloat("float") != static_cast<float>(frame) / 4.0f) return "float differs";
  if (prefs.GetString("album") != std::string(20000, static_cast<char>('a' + frame % 26)) + text) {
    return "album differs";
  }
  if (prefs.HasKey("odd") != (frame % 2 == 1)) return "odd key differs";
  return "";
}

TEST(SqlitePreferences, KillNineAtRandomMomentsLosesNoCommittedFrameAndLeavesNoHalfFrame) {
  TempFolder folder;
  std::random_device seed_source;
  const unsigned seed = seed_source();
  // Shown with any failure, so the same delays can be drawn again; the timing of the processes
  // still varies.
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Up to 40 ms, so a kill may hit the opening, a commit or the gap between two.
  std::uniform_int_distribution<int> delay_us(0, 40000);

  int last_seen = -1;
  for (int round = 0; round < 25; ++round) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = testing::StartChild([&] {
      close(pipe_ends[0]);
      PreferencesOpening opening = SqlitePreferences::Open(folder.path());
      if (!opening.preferences) return 1;
      auto& prefs = *opening.preferences;
      // Goes on from the frame on disk; an empty store gives -1 + 1 = 0.
      for (int frame = prefs.GetInt("frame", -1) + 1;; ++frame) {
        WriteFrame(prefs, frame);
        if (!prefs.Commit()) return 2;
        // Sent only after Commit succeeded, so every number in the pipe stands for a frame that
        // must survive.
        if (write(pipe_ends[1], &frame, sizeof frame) != sizeof frame) return 3;
      }
    });
    // The parent has to give up its writing end, or the read loop below would never see the end of
    // the pipe and would hang.
    close(pipe_ends[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    kill(child, SIGKILL);
    int frame = -1;
    // A child killed before its first commit sends nothing; the frame seen in the round before
    // must still be there.
    int committed = last_seen;
    while (read(pipe_ends[0], &frame, sizeof frame) == sizeof frame) committed = frame;
    close(pipe_ends[0]);
    // -1 means ended by the signal. Waiting also makes sure that the child is gone, and its hold
    // on the folder with it, before the store is opened here.
    ASSERT_EQ(testing::WaitChild(child), -1) << "the child stopped by itself";

    auto prefs = OpenOrFail(folder.path());
    ASSERT_TRUE(prefs);
    const int stored = prefs->GetInt("frame", -1);
    // Not an equality: a kill between Commit and the write to the pipe leaves, say, frame 42 on
    // disk with 41 as the last number sent.
    EXPECT_GE(stored, committed) << "round " << round << ": a committed frame was lost";
    EXPECT_EQ(CheckWholeFrame(*prefs), "") << "round " << round << ", frame " << stored;
    last_seen = stored;
  }
  // Guards against a test that passes because every child was killed before it stored anything.
  EXPECT_GT(last_seen, 0) << "the children never got to write";
}

}  // namespace
}  // namespace hemline::platform::desktop
