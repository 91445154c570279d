#include "platform/desktop/desktop_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "platform/testing/temp_folder.h"

namespace hemline::platform::desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The returned function owns the map, so it stays valid after the caller's variables are gone. A
// name not in the map gives nullopt, which is distinct from a variable set to an empty string. The
// transparent comparator lets find take a string_view without building a string.
Environment FakeEnvironment(std::map<std::string, std::string, std::less<>> variables) {
  return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
    const auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
  };
}

// The charset after the dot is dropped. Chinese gains a script, Hant for TW and HK, Hans for CN,
// SG and no region at all. A modifier counts only if it names a script: "sr_RS@latin" becomes
// "sr-Latn-RS", while "@valencia" disappears. C, POSIX and an empty name fall back to "en-US".
TEST(LanguageTag, LocaleNamesBecomePhoneTags) {
  const std::pair<const char*, const char*> cases[] = {
      {"zh_CN.UTF-8", "zh-Hans-CN"},
      {"zh_TW", "zh-Hant-TW"},
      {"zh_HK.UTF-8", "zh-Hant-HK"},
      {"zh_SG", "zh-Hans-SG"},
      {"zh", "zh-Hans"},
      {"en_US.UTF-8", "en-US"},
      {"pt_BR", "pt-BR"},
      {"ja_JP.eucJP", "ja-JP"},
      {"de", "de"},
      {"sr_RS@latin", "sr-Latn-RS"},
      {"ca_ES@valencia", "ca-ES"},
      {"C.UTF-8", "en-US"},
      {"POSIX", "en-US"},
      {"", "en-US"},
  };
  for (const auto& [locale, tag] : cases) EXPECT_EQ(LanguageTagFromLocale(locale), tag) << locale;
}

TEST(LanguageTag, ComesFromTheOverrideThenTheLocaleVariablesInTheirOrder) {
  struct Case {
    const char* name;
    std::optional<std::string> language;
    std::map<std::string, std::string, std::less<>> variables;
    const char* tag;
  };
  // LANGUAGE is a list split by colons, and its first entry wins over LANG: "pt_BR:en" gives
  // "pt-BR". It is ignored when the locale is C, so "fr" has no effect there.
  const Case cases[] = {
      {"--lang wins", "ja", {{"LANG", "zh_CN.UTF-8"}}, "ja"},
      {"LANG", std::nullopt, {{"LANG", "zh_TW.UTF-8"}}, "zh-Hant-TW"},
      {"LC_ALL over LANG", std::nullopt, {{"LANG", "de_DE"}, {"LC_ALL", "ko_KR"}}, "ko-KR"},
      {"LANGUAGE list first", std::nullopt, {{"LANG", "de_DE"}, {"LANGUAGE", "pt_BR:en"}}, "pt-BR"},
      {"C ignores LANGUAGE", std::nullopt, {{"LANG", "C"}, {"LANGUAGE", "fr"}}, "en-US"},
      {"nothing set", std::nullopt, {}, "en-US"},
  };
  for (const Case& c : cases) {
    DesktopDevice device({.language = c.language, .environment = FakeEnvironment(c.variables)});
    EXPECT_EQ(device.LanguageTag(), c.tag) << c.name;
  }
}

TEST(DesktopDevice, PermissionAnswersFollowTheSwitchAndArriveOnTheNextPoll) {
  struct Case {
    PermissionSwitch setting;
    bool held;
    PermissionAnswer answer;
  };
  // Deny and never both leave the permission unheld; only the answer tells them apart.
  const Case cases[] = {{PermissionSwitch::kGrant, true, PermissionAnswer::kGranted},
                        {PermissionSwitch::kDeny, false, PermissionAnswer::kDenied},
                        {PermissionSwitch::kNever, false, PermissionAnswer::kDeniedForGood}};
  for (const Case& c : cases) {
    DesktopDevice device;
    device.SetPermissionSwitch(c.setting);
    EXPECT_EQ(device.HasPermission(kStoragePermission), c.held);
    std::optional<PermissionAnswer> answer;
    device.RequestPermission(kStoragePermission, Owner::Forever(),
                             [&](PermissionAnswer a) { answer = a; });
    EXPECT_FALSE(answer) << "answered inside the request";
    device.Poll();
    EXPECT_EQ(answer, c.answer);
  }
}

TEST(DesktopDevice, PermissionIsHeldByDefaultAndAGoneOwnerHearsNoAnswer) {
  DesktopDevice device;
  EXPECT_TRUE(device.HasPermission(kStoragePermission));
  auto screen = std::make_shared<int>(0);
  bool heard = false;
  device.RequestPermission(kStoragePermission, Owner(screen),
                           [&](PermissionAnswer) { heard = true; });
  // This drops the last reference, so the owner is gone before Poll. It works only if Owner
  // watches the pointer without keeping it alive.
  screen.reset();
  device.Poll();
  EXPECT_FALSE(heard);
}

// An opener that appends each argument it was given on a line of its own.
class RecordingOpener : public ::testing::Test {
 protected:
  RecordingOpener() {
    script_ = folder_.path() / "opener.sh";
    // printf repeats its format for each argument, giving one line apiece, and ">>" keeps the
    // lines of earlier runs. The unnamed stream closes at the end of the statement, so the script
    // is complete before it can be run.
    std::ofstream(script_) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << record_.string() << "'\n";
    fs::permissions(script_, fs::perms::owner_all);
  }

  DesktopDevice Device() { return DesktopDevice({.opener = {script_.string(), "--"}}); }

  // What the opener was given, once it has run.
  std::optional<std::string> Recorded() {
    // The opener may still be running when the call returns, so this waits up to 500 times 5 ms,
    // or 2.5 seconds. If no record appears, the nullopt returned below matches no expected text
    // and the test fails.
    for (int i = 0; i < 500 && !fs::exists(record_); ++i) std::this_thread::sleep_for(5ms);
    if (!fs::exists(record_)) return std::nullopt;
    std::this_thread::sleep_for(50ms);  // for any later run to add its lines
    std::ifstream in(record_);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(record_);
    return text;
  }

  // This must stay above record_, whose initializer uses it.
  testing::TempFolder folder_;
  fs::path script_;
  fs::path record_ = folder_.path() / "record.txt";
};

TEST_F(RecordingOpener, WebAddressReachesTheOpenerAsOneUntouchedArgument) {
  DesktopDevice device = Device();
  const fs::path witness = folder_.path() / "witness";
  // If a shell ever read this address, the $(touch ...) part would create the witness file. The
  // spaces would also split it into several arguments, and so into several recorded lines.
  const std::string url = "https://example.test/p?q=$(touch " + witness.string() + ");a|b `id`";
  ASSERT_TRUE(device.OpenUrl(url));
  EXPECT_EQ(Recorded(), "--\n" + url + "\n");
  EXPECT_FALSE(fs::exists(witness));
}

TEST_F(RecordingOpener, OnlyWebAddressesAndRealFilesAreOpened) {
  DesktopDevice device = Device();
  // The list covers other schemes, a leading dash that could pass for an option, a line break
  // inside an otherwise good address, and nothing at all.
  for (const char* refused :
       {"file:///etc/passwd", "-n http://x", "javascript:alert(1)", "http://x/\nnext", ""}) {
    EXPECT_FALSE(device.OpenUrl(refused)) << refused;
  }
  EXPECT_FALSE(device.OpenFile(folder_.path() / "missing.png"));
  // A folder exists but is no regular file, so it is refused too.
  EXPECT_FALSE(device.OpenFile(folder_.path()));

  // Only the photo's arguments are recorded: nothing refused reached the opener.
  const fs::path photo = folder_.path() / "gm1.jpg";
  std::ofstream(photo) << "png";
  ASSERT_TRUE(device.OpenFile(photo));
  EXPECT_EQ(Recorded(), "--\n" + photo.string() + "\n");
}

// The failure to start must come back from the call itself, not be lost in a child process.
TEST(DesktopDevice, AMissingOpenerIsReported) {
  DesktopDevice device({.opener = {"/nonexistent/opener"}});
  EXPECT_FALSE(device.OpenUrl("http://example.test/"));
}

}  // namespace
}  // namespace hemline::platform::desktop
