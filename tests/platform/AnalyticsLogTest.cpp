// The analytics of builds without a service: events kept in memory and, when
// a file is named, appended to it one line of JSON each.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FreshGame.h"
#include "TempDir.h"
#include "core/Log.h"
#include "platform/RecordingAnalytics.h"

namespace {

using V = AnalyticsProvider::Value;

// A file that can't be opened gives an empty list, since the first getline already fails.
std::vector<std::string> Lines(const std::filesystem::path& a_file) {
  std::ifstream in(a_file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(AnalyticsLog, EachEventIsOneJsonLineAppendedAfterWhatTheFileHeld) {
  testsupport::TempDir dir;
  const std::filesystem::path file = dir.path() / "events.jsonl";
  // The temporary stream closes at the end of this statement, so the earlier line is on disk
  // before the analytics object starts to append.
  std::ofstream(file) << "an earlier line\n";
  RecordingAnalytics analytics(file);
  analytics.CustomEvent("Reborn", {{"Stage", V{int32_t{18}}}, {"DamageTotal", V{int64_t{99999999999}}}});
  analytics.CustomEvent("PlayerGameOver", {{"Stage", V{int32_t{2}}}});

  // The analytics object is still alive here, so each event has to reach the file by the time
  // CustomEvent returns.
  const std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "an earlier line");
  // Comparing the raw text also fixes the order of the values: Stage was passed first and stays
  // ahead of DamageTotal, which sorted keys would reverse.
  EXPECT_EQ(lines[1], R"({"event":"Reborn","values":{"Stage":18,"DamageTotal":99999999999}})");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "PlayerGameOver");
  ASSERT_EQ(analytics.events().size(), 2u) << "and kept in memory";
  EXPECT_EQ(analytics.events()[1].name, "PlayerGameOver");
}

TEST(AnalyticsLog, AFileThatCannotBeWrittenIsToldOnceAndTheEventsAreStillKept) {
  testsupport::FreshGame game;
  testsupport::TempDir dir;
  // A folder where the file should be, and a device that takes nothing (its
  // failure used to show only once the buffered line was flushed, unseen).
  for (const std::filesystem::path& log : {dir.path(), std::filesystem::path("/dev/full")}) {
    std::vector<std::string> errors;
    Log::SetSink([&](Log::eLevel a_level, std::string_view a_line) {
      if (a_level == Log::eLevel::Error) errors.emplace_back(a_line);
    });
    RecordingAnalytics analytics(log);
    for (int i = 0; i < 3; ++i) analytics.CustomEvent("Reborn", {});
    Log::SetSink({});
    EXPECT_EQ(analytics.events().size(), 3u);
    ASSERT_EQ(errors.size(), 1u) << log;
    EXPECT_NE(errors[0].find("events are kept in memory only"), std::string::npos) << errors[0];
  }
}

}  // namespace
