// A save file the game will not use as it stands is kept under a name of its
// own before anything can overwrite it, and the start-up report says where.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SaveFolderFixture.h"
#include "save/EncryptUtil.h"
#include "save/SaveData.h"
#include "save/SaveFile.h"

namespace {

namespace fs = std::filesystem;
using Outcome = SaveLoadReport::eOutcome;

std::string Seal(const std::string& a_json) { return EncryptUtil::EncriyptCRC(a_json, EncryptUtil::GameAes()); }

// A board list of a_count red 1s.
std::string Panels(size_t a_count) {
  std::string list = "[";
  for (size_t i = 0; i < a_count; ++i) list += (i ? "," : "") + std::string(R"({"m_Num":1,"m_BlockId":0})");
  return list + "]";
}

class KeptFilesTest : public SaveFolderTest {
 protected:
  std::string Kept(const std::string& a_suffix) const { return SavePath().string() + a_suffix; }
};

struct Unused {
  const char* m_Name;
  std::string m_Content;
  Outcome m_Outcome;
  const char* m_Suffix;
  bool m_OriginalStays;  // a mended record goes on from the same file
};

class UnusedFile : public KeptFilesTest, public ::testing::WithParamInterface<Unused> {};

TEST_P(UnusedFile, IsKeptAtStartAndNeverOverwritten) {
  const Unused& c = GetParam();
  WriteSave(c.m_Content);
  const SaveLoadReport& report = SaveData::LoadAtStart();
  EXPECT_EQ(report.m_Outcome, c.m_Outcome);
  EXPECT_TRUE(report.NeedsTelling());
  EXPECT_EQ(report.m_KeptAs, fs::path(Kept(c.m_Suffix)));
  EXPECT_EQ(ReadFile(Kept(c.m_Suffix)), c.m_Content);
  EXPECT_EQ(fs::exists(SavePath()), c.m_OriginalStays);

  SaveData::Instance().m_CoinNum = 77;
  ASSERT_TRUE(SaveData::Instance().Save());
  ASSERT_TRUE(SaveData::Instance().Save());
  EXPECT_EQ(ReadFile(Kept(c.m_Suffix)), c.m_Content);

  // The same kind of file again: the first copy stays, the second gets a number.
  WriteSave(c.m_Content);
  SaveData::Reset();
  EXPECT_EQ(SaveData::LoadAtStart().m_KeptAs, fs::path(Kept(std::string(c.m_Suffix) + ".1")));
  EXPECT_EQ(ReadFile(Kept(c.m_Suffix)), c.m_Content);
  EXPECT_EQ(ReadFile(Kept(std::string(c.m_Suffix) + ".1")), c.m_Content);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnusedFile,
    ::testing::Values(
        // A newer build's save, opened by this one: the rules start a new game.
        Unused{"OtherVersion", Seal(R"({"m_SaveVersion":1,"m_CoinNum":123456})"), Outcome::OtherVersion, ".v1", false},
        Unused{"NegativeVersion", Seal(R"({"m_SaveVersion":-3})"), Outcome::OtherVersion, ".v-3", false},
        Unused{"Damaged", Seal(R"({"m_CoinNum":"lots"})"), Outcome::Damaged, ".damaged", false},
        Unused{"Repaired", Seal(R"({"m_PlayerLife":9,"m_CoinNum":500})"), Outcome::Repaired, ".orig", true}),
    [](const auto& a_info) { return std::string(a_info.param.m_Name); });

TEST_F(KeptFilesTest, AFileOfNoNeedToTellIsLeftAlone) {
  EXPECT_EQ(SaveData::LoadAtStart().m_Outcome, Outcome::NoFile);
  ASSERT_TRUE(SaveData::Instance().Save());
  SaveData::Reset();
  const SaveLoadReport& report = SaveData::LoadAtStart();
  EXPECT_EQ(report.m_Outcome, Outcome::Loaded);
  EXPECT_FALSE(report.NeedsTelling());
  EXPECT_TRUE(report.m_KeptAs.empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(m_Dir.path()), fs::directory_iterator()), 1);
}

TEST_F(KeptFilesTest, ABoardLongerThanTheBoardIsCutAndTheUpcomingListDropped) {
  // 10 000 upcoming panels: before, the whole list was written back at every move.
  WriteSave(Seal(R"({"m_BlockInfo":)" + Panels(31) + R"(,"m_BlockInfoNext":)" + Panels(10000) + "}"));
  const SaveLoadReport& report = SaveData::LoadAtStart();
  EXPECT_EQ(report.m_Outcome, Outcome::Repaired);
  EXPECT_EQ(SaveData::Instance().m_BlockInfo->size(), 30u);
  EXPECT_FALSE(SaveData::Instance().m_BlockInfoNext);
  ASSERT_TRUE(SaveData::Instance().Save());
  EXPECT_LT(fs::file_size(SavePath()), 4096u);
  EXPECT_GT(fs::file_size(Kept(".orig")), 300000u);
}

TEST_F(KeptFilesTest, AFileLargerThanAnySaveIsDamagedUnparsed) {
  // The exact file that took a second a move: a million upcoming panels.
  const std::string huge = Seal(R"({"m_BlockInfoNext":)" + Panels(1000000) + "}");
  ASSERT_GT(huge.size(), SaveFile::kMaxBytes);
  WriteSave(huge);
  const SaveLoadReport& report = SaveData::LoadAtStart();
  EXPECT_EQ(report.m_Outcome, Outcome::Damaged);
  EXPECT_NE(report.m_Why.find("more than any save can be"), std::string::npos) << report.m_Why;
  EXPECT_EQ(fs::file_size(Kept(".damaged")), huge.size());
  EXPECT_FALSE(SaveData::IsSaveFile());
}

TEST_F(KeptFilesTest, ATemporaryFileOfASaveCutShortIsRemovedAtStart) {
  ASSERT_TRUE(SaveData::Instance().Save());
  std::ofstream(SaveFile::TempPath(SavePath())) << "half a save";
  SaveData::Reset();
  EXPECT_TRUE(SaveData::LoadAtStart().m_RemovedStaleTemp);
  EXPECT_FALSE(fs::exists(SaveFile::TempPath(SavePath())));
  EXPECT_TRUE(SaveData::IsSaveFile());
}

TEST_F(KeptFilesTest, AFileThatCannotBeKeptIsNeverSavedOver) {
  const std::string damaged = Seal(R"({"m_CoinNum":1.5})");
  WriteSave(damaged);
  // Every name a kept copy could take is taken.
  std::ofstream(Kept(".damaged")) << "older";
  for (int n = 1; n <= SaveFile::kMaxKeptCopies; ++n) std::ofstream(Kept(".damaged." + std::to_string(n))) << "older";
  const SaveLoadReport& report = SaveData::LoadAtStart();
  EXPECT_TRUE(report.m_KeptAs.empty());
  EXPECT_NE(report.m_KeepError.find("already exist"), std::string::npos) << report.m_KeepError;

  EXPECT_FALSE(SaveData::Instance().Save());
  EXPECT_EQ(ReadFile(SavePath()), damaged);
  EXPECT_EQ(SaveData::FailedSaves(), 1);

  // Room made: the next save point keeps the file first, then saves.
  fs::remove(Kept(".damaged.7"));
  EXPECT_TRUE(SaveData::Instance().Save());
  EXPECT_EQ(ReadFile(Kept(".damaged.7")), damaged);
  EXPECT_EQ(ReadFile(Kept(".damaged")), "older");
}

TEST_F(KeptFilesTest, FailedSavesAreCountedAndReportedOncePerRun) {
  ASSERT_TRUE(SaveData::Instance().Save());
  // Where the new content would go is taken, as a full disk would refuse it.
  fs::create_directory(SaveFile::TempPath(SavePath()));
  m_Errors.clear();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(SaveData::Instance().Save());
  EXPECT_EQ(SaveData::FailedSaves(), 3);
  EXPECT_EQ(SaveData::FailedSavesInARow(), 3);
  ASSERT_EQ(m_Errors.size(), 1u);
  EXPECT_NE(m_Errors[0].find("tries again at the next save point"), std::string::npos) << m_Errors[0];
  EXPECT_NE(SaveData::LastSaveError().find("SaveData.json.tmp"), std::string::npos);

  fs::remove(SaveFile::TempPath(SavePath()));
  EXPECT_TRUE(SaveData::Instance().Save());
  EXPECT_EQ(SaveData::FailedSaves(), 3);
  EXPECT_EQ(SaveData::FailedSavesInARow(), 0);
  EXPECT_EQ(m_Errors.size(), 2u) << "and once more when saving works again";
}

}  // namespace
