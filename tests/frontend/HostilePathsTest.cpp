// What stands at a name the game writes may not be a file the game made: a
// link to somewhere else, a link to nowhere, a FIFO, a folder. Each writer
// either writes a file of its own or refuses with a message; none writes
// through a link, makes a file outside its folder, or waits on a FIFO.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "FreshGame.h"
#include "PngFile.h"
#include "SettingsFile.h"
#include "SharedPicture.h"
#include "TempDir.h"
#include "core/Log.h"
#include "platform/DataFolder.h"
#include "save/DataFolderLock.h"
#include "platform/RecordingAnalytics.h"
#include "save/SaveFile.h"

namespace {

namespace fs = std::filesystem;

enum class eThing { Link, DanglingLink, Fifo, Folder };

const char* Name(eThing a_thing) {
  switch (a_thing) {
    case eThing::Link: return "Link";
    case eThing::DanglingLink: return "DanglingLink";
    case eThing::Fifo: return "Fifo";
    case eThing::Folder: return "Folder";
  }
  return "";
}

std::string ReadAll(const fs::path& a_path) {
  std::ifstream in(a_path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Writer {
  const char* name;
  const char* fileName;  // the name in the folder that the thing takes
  // Writes into a_dir; the message when it refused, empty when it wrote.
  std::function<std::string(const fs::path& a_dir)> write;
  // Whether it writes a file of its own in spite of the thing.
  std::function<bool(eThing)> writes;
  // The player names the file: a link there is theirs to make.
  bool playersOwnLinks = false;
};

std::string Png(const fs::path& a_dir) {
  const uint8_t pixels[4 * 4] = {};
  std::string error;
  WritePng((a_dir / "image.png").string(), 2, 2, pixels, 8, error);
  return error;
}

std::string SharePicture(const fs::path& a_dir) {
  std::tm when{};
  when.tm_year = 126;
  when.tm_mday = 1;
  std::string error;
  fs::create_directory(a_dir / "Pictures");
  SharedPicture::Keep(a_dir / "image.png", a_dir / "Pictures", when, error);
  return error;
}

std::string Lock(const fs::path& a_dir) {
  std::string error;
  auto lock = DataFolderLock::Take(a_dir, error);
  return lock ? std::string() : error;
}

std::string WriteTest(const fs::path& a_dir) { return DataFolder::Prepare(a_dir).value_or(""); }

std::string Analytics(const fs::path& a_dir) {
  testsupport::FreshGame game;
  std::string error;
  Log::SetSink([&](Log::eLevel a_level, std::string_view a_line) {
    if (a_level == Log::eLevel::Error) error = a_line;
  });
  RecordingAnalytics(a_dir / "events.jsonl").CustomEvent("Reborn", {});
  Log::SetSink({});
  return error;
}

std::string Save(const fs::path& a_dir) {
  std::string error;
  SaveFile::Replace(a_dir / "SaveData.json", "saved", &error);
  return error;
}

std::string Settings(const fs::path& a_dir) {
  std::string error;
  SettingsFile::Save(a_dir / "settings.json", ::Settings{}, error);
  return error;
}

const Writer kWriters[] = {
    {"ScreenCapture", "image.png", Png, [](eThing) { return false; }},
    {"ShareCopy", "image.png", SharePicture, [](eThing) { return false; }},
    {"Lock", "pelorix.lock", Lock, [](eThing) { return false; }},
    {"WriteTest", ".pelorix-write-test", WriteTest, [](eThing a_thing) { return a_thing != eThing::Folder; }},
    // What is not a file is refused as the analytics log.
    {"AnalyticsLog", "events.jsonl", Analytics, [](eThing) { return false; }, true},
    {"SaveTemporary", "SaveData.json.tmp", Save, [](eThing a_thing) { return a_thing != eThing::Folder; }},
    // A link to a file that holds no settings is left as it is, like that file.
    {"Settings", "settings.json", Settings,
     [](eThing a_thing) { return a_thing == eThing::DanglingLink || a_thing == eThing::Fifo; }},
};

// Every writer with every thing, but for the links at a name the player gives.
std::vector<std::tuple<size_t, eThing>> Cases() {
  std::vector<std::tuple<size_t, eThing>> cases;
  for (size_t w = 0; w < std::size(kWriters); ++w)
    for (eThing thing : {eThing::Link, eThing::DanglingLink, eThing::Fifo, eThing::Folder})
      if (!kWriters[w].playersOwnLinks || thing == eThing::Fifo || thing == eThing::Folder)
        cases.emplace_back(w, thing);
  return cases;
}

class HostilePaths : public ::testing::TestWithParam<std::tuple<size_t, eThing>> {};

TEST_P(HostilePaths, AreNeitherWrittenThroughNorWaitedOn) {
  const Writer& writer = kWriters[std::get<0>(GetParam())];
  const eThing thing = std::get<1>(GetParam());
  testsupport::TempDir root;
  const fs::path dir = root.path() / "data";
  fs::create_directories(dir);
  const fs::path precious = root.path() / "precious.txt";
  const fs::path nowhere = root.path() / "nowhere.txt";
  std::ofstream(precious) << "the player's own";
  const fs::path at = dir / writer.fileName;
  switch (thing) {
    case eThing::Link: fs::create_symlink(precious, at); break;
    case eThing::DanglingLink: fs::create_symlink(nowhere, at); break;
    case eThing::Fifo: ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); break;
    case eThing::Folder: fs::create_directory(at); break;
  }

  const std::string refused = writer.write(dir);

  EXPECT_EQ(ReadAll(precious), "the player's own") << "not written through the link";
  EXPECT_FALSE(fs::exists(nowhere)) << "nothing made outside the folder";
  if (writer.writes(thing)) {
    EXPECT_EQ(refused, "");
  } else {
    EXPECT_NE(refused, "") << "refused with a message";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, HostilePaths,
    ::testing::ValuesIn(Cases()),
    [](const ::testing::TestParamInfo<std::tuple<size_t, eThing>>& a_info) {
      return std::string(kWriters[std::get<0>(a_info.param)].name) + "_" + Name(std::get<1>(a_info.param));
    });

}  // namespace
