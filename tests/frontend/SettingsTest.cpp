/*
 * Feeds JSON to the settings reader and compares the whole Settings that comes out with the
 * expected one. A value that cannot be used keeps its default and adds a line to a vector owned by
 * the caller, so the tests check both the result and that vector. The first tests work on text
 * alone, while the SettingsFile ones go through a temporary folder on disk. The last one changes
 * the process's environment and puts it back at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Settings.h"
#include "SettingsFile.h"
#include "TempDir.h"

namespace {

// Reads in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, just as an empty file does.
std::string ReadAll(const std::filesystem::path& a_path) {
  std::ifstream in(a_path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Lenient {
  const char* json;
  Settings expected;
  size_t ignored;  // lines about values that were not used
};

// Starts from the defaults, so a case states only what differs from them. The parameter is a plain
// function pointer, which means the lambdas passed in cannot capture.
Settings With(void (*a_change)(Settings&)) {
  Settings s;
  a_change(s);
  return s;
}

// GoogleTest finds this by argument lookup, so it has to stay in Lenient's own namespace.
void PrintTo(const Lenient& a_case, std::ostream* a_os) { *a_os << a_case.json; }

class SettingsRead : public ::testing::TestWithParam<Lenient> {};

TEST_P(SettingsRead, KeepsTheDefaultOfEveryValueItCannotUse) {
  std::vector<std::string> ignored;
  // parse throws on malformed text, so each case must be well-formed JSON, even where its values
  // are unusable.
  EXPECT_EQ(SettingsFromJson(nlohmann::json::parse(GetParam().json), ignored), GetParam().expected);
  EXPECT_EQ(ignored.size(), GetParam().ignored) << ::testing::PrintToString(ignored);
}

// Volume takes whole numbers: 0 is kept, while -1, 101 and 55.5 are dropped with one line each.
// Width and height stand or fall together, so a width of 0 also discards the good height of 800
// and gives two lines. An unknown key such as "someday" is passed over without a line.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsRead,
    ::testing::Values(
        Lenient{"{}", Settings{}, 0},
        Lenient{R"({"window_width": 450, "window_height": 800, "window_x": -20, "window_y": 30,
                    "fullscreen": true, "volume": 40, "fast": true, "someday": 1})",
                With([](Settings& s) {
                  s.windowWidth = 450, s.windowHeight = 800, s.windowX = -20, s.windowY = 30;
                  s.fullscreen = true, s.volume = 40, s.fast = true;
                }),
                0},
        Lenient{R"({"volume": 101})", Settings{}, 1}, Lenient{R"({"volume": -1})", Settings{}, 1},
        Lenient{R"({"volume": 55.5})", Settings{}, 1}, Lenient{R"({"volume": "loud"})", Settings{}, 1},
        Lenient{R"({"volume": 0})", With([](Settings& s) { s.volume = 0; }), 0},
        Lenient{R"({"fast": 1, "fullscreen": "yes"})", Settings{}, 2},
        Lenient{R"({"window_width": 0, "window_height": 800})", Settings{}, 2},
        Lenient{R"({"window_width": 99999999999, "window_height": 800})", Settings{}, 2},
        Lenient{R"({"window_x": 10})", Settings{}, 1}, Lenient{"[1, 2]", Settings{}, 1}));

TEST(SettingsText, WhatIsWrittenReadsBackTheSame) {
  Settings s;
  s.windowWidth = 500, s.windowHeight = 888, s.windowX = 7, s.windowY = 9, s.fast = true, s.volume = 0;
  // Untouched defaults make the trip too, and the second round has a volume of 0, a valid value
  // that must not be taken for a missing one.
  for (const Settings& each : {Settings{}, s}) {
    std::vector<std::string> ignored;
    EXPECT_EQ(SettingsFromJson(nlohmann::json::parse(SettingsToJsonText(each)), ignored), each);
    EXPECT_TRUE(ignored.empty());
  }
}

TEST(SettingsFile, ABrokenFileIsKeptAsideAndTheDefaultsTakeItsPlace) {
  testsupport::TempDir dir;
  const std::filesystem::path path = dir.path() / "pelorix" / "settings.json";
  std::filesystem::create_directories(path.parent_path());
  // An object cut short, an empty file, valid JSON that is not an object, and bytes that are not
  // UTF-8.
  const std::vector<std::string> broken = {"{\"volume\": 40,", "", "\"just text\"", "\xff\xfe{}"};
  // The rounds share one folder, so each meets the files kept before it: round 0 is kept as
  // settings.json.broken, round 1 as settings.json.broken.1 and round 3 as settings.json.broken.3.
  for (size_t i = 0; i < broken.size(); ++i) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(path, std::ios::binary) << broken[i];
    std::vector<std::string> notes;
    EXPECT_EQ(SettingsFile::Load(path, notes), Settings{}) << broken[i];
    // An older broken file is never replaced by a newer one.
    const std::string kept = path.string() + ".broken" + (i == 0 ? "" : "." + std::to_string(i));
    ASSERT_EQ(notes.size(), 1u);
    // The space after the name matters: without it "settings.json.broken" would also match a note
    // about "settings.json.broken.1".
    EXPECT_NE(notes[0].find("kept it as " + kept + " "), std::string::npos) << notes[0];
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadAll(kept), broken[i]) << "the player's file is kept as it was";
  }
}

TEST(SettingsFile, AMissingFileGivesTheDefaultsAndSavingMakesItsFolder) {
  testsupport::TempDir dir;
  const std::filesystem::path path = dir.path() / "deep" / "pelorix" / "settings.json";
  std::vector<std::string> notes;
  EXPECT_EQ(SettingsFile::Load(path, notes), Settings{});
  EXPECT_TRUE(notes.empty());

  Settings s;
  s.volume = 30;
  std::string error;
  ASSERT_TRUE(SettingsFile::Save(path, s, error)) << error;
  // The same notes vector is passed again, so the last check covers both loads.
  EXPECT_EQ(SettingsFile::Load(path, notes), s);
  EXPECT_TRUE(notes.empty());
}

TEST(SettingsFile, LivesInTheDesktopsConfigurationFolder) {
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  // Copied into a string because setenv may invalidate the pointer getenv returned. Afterwards the
  // old pointers serve only to tell whether the variable was set.
  const std::string savedConfig = oldConfig ? oldConfig : "";
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";

  setenv("HOME", "/home/player", 1);
  setenv("XDG_CONFIG_HOME", "/tmp/config", 1);
  EXPECT_EQ(SettingsFile::DefaultPath(), "/tmp/config/pelorix/settings.json");
  setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: ignored
  EXPECT_EQ(SettingsFile::DefaultPath(), "/home/player/.config/pelorix/settings.json");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(SettingsFile::DefaultPath(), "/home/player/.config/pelorix/settings.json");
  unsetenv("HOME");
  EXPECT_TRUE(SettingsFile::DefaultPath().empty());

  // Both variables are unset by now, so one that was unset at the start needs nothing more.
  if (oldConfig) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
