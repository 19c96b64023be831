/*
 * Checks that Take gives a data folder to one holder at a time, and that a refusal returns null
 * with the reason in the error string.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "TempDir.h"
#include "platform/DataFolderLock.h"

namespace {

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  testsupport::TempDir dir;
  std::string error;
  auto first = DataFolderLock::Take(dir.path(), error);
  ASSERT_NE(first, nullptr) << error;

  auto second = DataFolderLock::Take(dir.path(), error);
  EXPECT_EQ(second, nullptr);
  // Both attempts run in this process, so the holder named in the message is getpid() itself.
  EXPECT_NE(error.find("another copy of Pelorix (process " + std::to_string(getpid()) + ")"), std::string::npos)
      << error;
  EXPECT_NE(error.find(dir.path().string()), std::string::npos) << error;

  // Destroying the holder is what frees the folder.
  first.reset();
  error.clear();
  EXPECT_NE(DataFolderLock::Take(dir.path(), error), nullptr) << error;
}

TEST(DataFolderLock, AFolderWithoutRoomForTheFileSaysWhy) {
  testsupport::TempDir dir;
  std::string error;
  EXPECT_EQ(DataFolderLock::Take(dir.path() / "missing", error), nullptr);
  EXPECT_NE(error.find("cannot make the lock file"), std::string::npos) << error;
}

}  // namespace
