/*
 * Checks how the player's settings are turned from JSON into a Settings value and back, and how
 * the settings file is loaded, saved and located. The first tests work on JSON in memory, where an
 * unusable value falls back to its default and leaves a line in a list. The later ones write real
 * files into a temporary folder, call Load and then look at three things together: the settings
 * returned, the notes, and what is now on disk. Load comes before Save in the file tests, because
 * what Load did with a bad file decides whether Save may write to that path.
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

// Binary mode keeps the bytes as they are, so a kept file can be compared exactly. A file that
// cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& a_path) {
  std::ifstream in(a_path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Lenient {
  const char* json;
  Settings expected;
  size_t ignored;  // lines about values that were not used
};

// Lets a table row state its expected settings as the defaults plus a few changes. Only a lambda
// without captures converts to this function pointer.
Settings With(void (*a_change)(Settings&)) {
  Settings s;
  a_change(s);
  return s;
}

// GoogleTest finds this by argument-dependent lookup and prints the JSON of a failing case instead
// of the raw bytes of the struct.
void PrintTo(const Lenient& a_case, std::ostream* a_os) { *a_os << a_case.json; }

class SettingsRead : public ::testing::TestWithParam<Lenient> {};

TEST_P(SettingsRead, KeepsTheDefaultOfEveryValueItCannotUse) {
  std::vector<std::string> ignored;
  EXPECT_EQ(SettingsFromJson(nlohmann::json::parse(GetParam().json), ignored), GetParam().expected);
  EXPECT_EQ(ignored.size(), GetParam().ignored) << ::testing::PrintToString(ignored);
}

// Width and height stand or fall together: a width of 0 beside a good height of 800 counts as two
// ignored values. A lone window_x is ignored too. An unknown key such as "someday" adds no line,
// and a document that is not an object adds one.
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
  const std::vector<std::string> broken = {"{\"volume\": 40,", "", "\"just text\"", "\xff\xfe{}"};
  // The rounds share one folder, so the kept names pile up: settings.json.broken first, then
  // settings.json.broken.1, .2 and .3.
  for (size_t i = 0; i < broken.size(); ++i) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Load opens it.
    std::ofstream(path, std::ios::binary) << broken[i];
    std::vector<std::string> notes;
    EXPECT_EQ(SettingsFile::Load(path, notes), Settings{}) << broken[i];
    // An older broken file is never replaced by a newer one.
    const std::string kept = path.string() + ".broken" + (i == 0 ? "" : "." + std::to_string(i));
    ASSERT_EQ(notes.size(), 1u);
    // The space after the name matters: without it, a search for ".broken" would also match
    // ".broken.1".
    EXPECT_NE(notes[0].find("kept it as " + kept + " "), std::string::npos) << notes[0];
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadAll(kept), broken[i]) << "the player's file is kept as it was";
  }
}

// Files nobody's game wrote: each loads as the defaults, with notes of a
// sensible length, and the player's bytes are either kept aside or left alone.
struct Hostile {
  const char* name;
  // A function rather than a string, so the large texts are built when their test runs and not
  // when the cases are registered.
  std::string (*content)();
  enum class eFate { KeptAside, LeftAlone, Used } fate;
  bool keptNamesTaken = false;  // .broken to .broken.999 exist already
};

void PrintTo(const Hostile& a_case, std::ostream* a_os) { *a_os << a_case.name; }

// The brackets balance, so depth is the only unusual thing about the text: at a depth of 2,
// "volume" with square brackets would give {"volume": [[1]]}.
std::string Nested(const std::string& a_key, const std::string& a_open, const std::string& a_close) {
  constexpr int kDepth = 100000;
  std::string text = "{\"" + a_key + "\": ";
  for (int i = 0; i < kDepth; ++i) text += a_open;
  text += "1";
  for (int i = 0; i < kDepth; ++i) text += a_close;
  return text + "}";
}

class HostileSettings : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileSettings, LoadAsTheDefaultsAndNeverLoseTheFile) {
  testsupport::TempDir dir;
  const std::filesystem::path path = dir.path() / "settings.json";
  const std::string content = GetParam().content();
  std::ofstream(path, std::ios::binary) << content;
  if (GetParam().keptNamesTaken) {
    std::ofstream(path.string() + ".broken") << "older";
    for (int n = 1; n <= 999; ++n) std::ofstream(path.string() + ".broken." + std::to_string(n)) << "older";
  }
  std::vector<std::string> notes;
  // The defaults are expected even where the text holds a usable volume of 40, as in the file over
  // the size limit: a rejected file is rejected whole.
  EXPECT_EQ(SettingsFile::Load(path, notes), Settings{});
  ASSERT_FALSE(notes.empty());
  // The bound leaves room for the path and a short message, so a value of 200000 characters cannot
  // be quoted in full.
  for (const std::string& note : notes) EXPECT_LT(note.size(), path.string().size() + 250) << note.substr(0, 300);

  std::string error;
  const bool saved = SettingsFile::Save(path, Settings{}, error);
  switch (GetParam().fate) {
    case Hostile::eFate::KeptAside:
      EXPECT_EQ(ReadAll(path.string() + ".broken"), content) << "kept as it was";
      EXPECT_TRUE(saved) << error;
      break;
    case Hostile::eFate::LeftAlone:
      EXPECT_NE(notes.back().find("it could not be moved"), std::string::npos) << notes.back();
      EXPECT_FALSE(saved) << "the defaults are not written over bytes that were not kept";
      EXPECT_NE(error.find("could not be kept aside"), std::string::npos) << error;
      EXPECT_EQ(ReadAll(path), content);
      break;
    case Hostile::eFate::Used:
      EXPECT_FALSE(std::filesystem::exists(path.string() + ".broken"));
      EXPECT_TRUE(saved) << error;
      break;
  }
}

// The oversized case pads its note with kMaxBytes spaces, so the text around them takes it past
// the limit. The names become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileSettings,
    ::testing::Values(
        Hostile{"DeepArray", [] { return Nested("volume", "[", "]"); }, Hostile::eFate::KeptAside},
        Hostile{"DeepObject", [] { return Nested("fullscreen", "{\"a\":", "}"); }, Hostile::eFate::KeptAside},
        // Shallow, but its wrong value would be quoted whole.
        Hostile{"LongValue", [] { return "{\"volume\": \"" + std::string(200000, 'x') + "\"}"; },
                Hostile::eFate::Used},
        Hostile{"DeepValueWithinTheLimit",
                [] { return "{\"fast\": " + std::string(60, '[') + std::string(60, ']') + "}"; },
                Hostile::eFate::Used},
        Hostile{"OverAMebibyte",
                [] { return "{\"volume\": 40, \"note\": \"" + std::string(Settings::kMaxBytes, ' ') + "\"}"; },
                Hostile::eFate::KeptAside},
        Hostile{"BrokenWithEveryKeptNameTaken", [] { return std::string("{\"volume\": 40,"); },
                Hostile::eFate::LeftAlone, true}),
    [](const ::testing::TestParamInfo<Hostile>& a_info) { return std::string(a_info.param.name); });

TEST(SettingsFile, AMissingFileGivesTheDefaultsAndSavingMakesItsFolder) {
  testsupport::TempDir dir;
  const std::filesystem::path path = dir.path() / "deep" / "pelorix" / "settings.json";
  std::vector<std::string> notes;
  EXPECT_EQ(SettingsFile::Load(path, notes), Settings{});
  EXPECT_TRUE(notes.empty());

  Settings s;
  s.volume = 30;
  std::string error;
  // Neither "deep" nor "pelorix" exists yet, so Save has to create both levels.
  ASSERT_TRUE(SettingsFile::Save(path, s, error)) << error;
  EXPECT_EQ(SettingsFile::Load(path, notes), s);
  EXPECT_TRUE(notes.empty());
}

TEST(SettingsFile, LivesInTheDesktopsConfigurationFolder) {
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  // Copied at once, because a later setenv or unsetenv may invalidate the pointer getenv returned.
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

  // Both variables are unset by now, so one that was missing at the start needs no restoring.
  if (oldConfig) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
