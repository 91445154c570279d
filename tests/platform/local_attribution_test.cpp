/*
 * Tracks events through LocalAttribution and reads its file back as one JSON value per line. Two
 * kits are opened in turn on the same folder to show that a later run appends to the file. The
 * second test points the kit at a folder that does not exist, which makes its writes fail.
 */
#include "platform/desktop/local_attribution.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/file_io.h"
#include "platform/testing/temp_folder.h"

namespace hemline::platform::desktop {
namespace {

using Json = nlohmann::ordered_json;

// Parsing throws on a malformed line, which fails the test. A file that cannot be opened gives an
// empty list.
std::vector<Json> Lines(const std::filesystem::path& file) {
  std::vector<Json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

TEST(LocalAttribution, AppendsEachEventAsAJsonLineWithItsParametersInOrder) {
  testing::TempFolder folder;
  std::vector<std::string> log, tracked;
  {
    LocalAttribution kit(folder.path());
    kit.TrackEvent("early", {});  // before the start: kept all the same
    kit.Start({.app_token = "secret-app-token",
               .environment = AttributionEnvironment::kSandbox,
               .log = [&](const std::string& m) { log.push_back(m); },
               .event_tracked = [&](const std::string& m) { tracked.push_back(m); }});
    // The parameters are a list of pairs, so the repeated "id" must survive. The lone byte 0xff is
    // not valid UTF-8 and is expected back as U+FFFD.
    kit.TrackEvent("tok_ad", {{"g_total_coin", "5"}, {"id", "a"}, {"id", "b"}, {"bad", "\xff"}});
  }
  {
    // Never started, yet its event must follow the three lines of the first kit.
    LocalAttribution next_run(folder.path());
    next_run.TrackEvent("tok_open", {{"value", "0"}});
  }
  const std::vector<Json> lines = Lines(folder.path() / LocalAttribution::kFileName);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["event"], "early");
  EXPECT_EQ(lines[1]["launch"], true);
  EXPECT_EQ(lines[1]["environment"], "sandbox");
  EXPECT_EQ(lines[2]["event"], "tok_ad");
  EXPECT_EQ(lines[2]["parameters"],
            Json::parse(R"([["g_total_coin","5"],["id","a"],["id","b"],["bad","\ufffd"]])"));
  EXPECT_EQ(lines[3]["event"], "tok_open");
  // Only "tok_ad" is reported: "early" came before the callback was set, and the launch line is
  // not counted as an event.
  EXPECT_EQ(tracked.size(), 1u);

  const std::string file = ReadFileWhole(folder.path() / LocalAttribution::kFileName).value();
  EXPECT_EQ(file.find("secret-app-token"), std::string::npos);
  for (const std::string& line : log) EXPECT_EQ(line.find("secret-app-token"), std::string::npos);
}

TEST(LocalAttribution, KeepsEventsForReadingAndReportsAWriteThatFailed) {
  testing::TempFolder folder;
  LocalAttribution kit(folder.path() / "missing");
  std::vector<std::string> failed;
  kit.Start({.event_failed = [&](const std::string& m) { failed.push_back(m); }});
  kit.TrackEvent("tok_guide", {{"id", "1"}, {"type", "dress"}});
  // One failure for the start and the event together.
  EXPECT_EQ(failed.size(), 1u);
  // The failed write does not lose the event for readers in memory.
  const std::vector<TrackedEvent> events = kit.TakeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].token, "tok_guide");
  EXPECT_EQ(events[0].parameters, (EventParameters{{"id", "1"}, {"type", "dress"}}));
  EXPECT_TRUE(kit.TakeEvents().empty()) << "events are read once";
}

}  // namespace
}  // namespace hemline::platform::desktop
