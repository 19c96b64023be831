// A save point with nothing changed since the last write leaves the file alone.
// The file is overwritten by hand between saves here, so that a skipped write
// shows as the hand-written text still being there.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SaveFolderFixture.h"
#include "save/SaveData.h"

namespace {

namespace fs = std::filesystem;

using SavePointTest = SaveFolderTest;

constexpr const char* kMarker = "written by hand";

TEST_F(SavePointTest, NothingChangedSinceTheLastWriteWritesNothing) {
  SaveData& save = SaveData::Instance();
  save.m_CoinNum = 10;
  ASSERT_TRUE(save.SaveIfChanged());
  const std::string written = ReadFile(SavePath());
  WriteSave(kMarker);
  EXPECT_TRUE(save.SaveIfChanged());
  EXPECT_EQ(ReadFile(SavePath()), kMarker);

  // Any field at all makes it write again, the saved board's among them.
  save.m_BlockInfo = SaveData::BlockInfo{BlockParam{3, 1}};
  ASSERT_TRUE(save.SaveIfChanged());
  EXPECT_NE(ReadFile(SavePath()), kMarker);
  EXPECT_NE(ReadFile(SavePath()), written);
}

TEST_F(SavePointTest, APlainSaveAlwaysWrites) {
  SaveData& save = SaveData::Instance();
  ASSERT_TRUE(save.Save());
  WriteSave(kMarker);
  ASSERT_TRUE(save.Save());
  EXPECT_NE(ReadFile(SavePath()), kMarker);
}

TEST_F(SavePointTest, AfterAFailedWriteOrInAnotherFolderItWritesAgain) {
  SaveData& save = SaveData::Instance();
  save.m_CoinNum = 1;
  ASSERT_TRUE(save.SaveIfChanged());
  // A failed write of another record: the file keeps the first one, and
  // going back to the first record must still write, as the last write is
  // not known to have left it there.
  fs::create_directory(SavePath().string() + ".tmp");
  save.m_CoinNum = 2;
  EXPECT_FALSE(save.SaveIfChanged());
  fs::remove(SavePath().string() + ".tmp");
  save.m_CoinNum = 1;
  WriteSave(kMarker);
  ASSERT_TRUE(save.SaveIfChanged());
  EXPECT_NE(ReadFile(SavePath()), kMarker);

  const fs::path other = m_Dir.path() / "other";
  SaveLocation::SetDataDir(other);
  ASSERT_TRUE(save.SaveIfChanged());
  EXPECT_TRUE(fs::is_regular_file(other / "SaveData.json"));
}

}  // namespace
