/*
 * Runs the sound export into temporary folders and inspects what lands on disk: the number of
 * files, some of their names and their first bytes. Its return value is 0 for success and 1 when
 * the folder cannot be made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "ExportSounds.h"
#include "TempDir.h"

namespace {

std::string Head(const std::filesystem::path& a_file, size_t a_bytes) {
  std::ifstream in(a_file, std::ios::binary);
  std::string head(a_bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(a_bytes));
  // A file shorter than asked for gives a shorter string, which the caller's size check then
  // catches.
  head.resize(static_cast<size_t>(in.gcount()));
  return head;
}

TEST(ExportSounds, WritesEveryClipAsAWaveFileNamedByItsAsset) {
  testsupport::TempDir dir;
  // Two levels deep, so the export has to create the parent folder as well.
  const std::filesystem::path out = dir.path() / "new" / "sounds";
  ASSERT_EQ(ExportSounds(out.string()), 0);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    names.insert(entry.path().filename().string());
    const std::string head = Head(entry.path(), 12);
    ASSERT_EQ(head.size(), 12u) << entry.path();
    EXPECT_EQ(head.substr(0, 4), "RIFF") << entry.path();
    EXPECT_EQ(head.substr(8, 4), "WAVE") << entry.path();
  }
  EXPECT_EQ(names.size(), 47u);
  for (const char* name : {"zam_stage01.wav", "Zam_JINGLE_GameOver.wav", "Zam_SE_ButtonTap.wav", "Zam_SE_Upgrade.wav"})
    EXPECT_TRUE(names.count(name)) << name;
}

TEST(ExportSounds, AFolderThatCannotBeMadeFails) {
  testsupport::TempDir dir;
  const std::filesystem::path blocker = dir.path() / "file";
  // The temporary stream closes at the end of this statement, so the file is in place before the
  // export runs.
  std::ofstream(blocker) << "in the way";
  // The plain file stands first where a parent folder is needed, then where the target itself
  // should be.
  EXPECT_EQ(ExportSounds((blocker / "sounds").string()), 1);
  EXPECT_EQ(ExportSounds(blocker.string()), 1);
}

}  // namespace
