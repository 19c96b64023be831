/*
 * Checks that a data folder has one holder at a time and that a refusal explains itself. Take
 * gives an owning pointer, whose release frees the folder, or null with the reason in the error
 * string. Both takers live in this one process, so the lock has to conflict even there.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <string>

#include "TempDir.h"
#include "save/DataFolderLock.h"

namespace {

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  testsupport::TempDir dir;
  std::string error;
  auto first = DataFolderLock::Take(dir.path(), error);
  ASSERT_NE(first, nullptr) << error;

  auto second = DataFolderLock::Take(dir.path(), error);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(error.find("another copy of Pelorix (process " + std::to_string(getpid()) + ")"), std::string::npos)
      << error;
  EXPECT_NE(error.find(dir.path().string()), std::string::npos) << error;

  first.reset();
  error.clear();
  EXPECT_NE(DataFolderLock::Take(dir.path(), error), nullptr) << error;
}

TEST(DataFolderLock, TheRefusalNamesOnlyAProcessThatIsAlive) {
  testsupport::TempDir dir;
  std::string error;
  auto holder = DataFolderLock::Take(dir.path(), error);
  ASSERT_NE(holder, nullptr) << error;
  // The id a copy that has gone left there, before the holder wrote its own.
  const pid_t gone = fork();
  // _exit skips the exit handlers and buffer flushing that the child inherited from the test
  // program.
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  // Until it is waited for, an ended child keeps its process id and could still pass for alive.
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  // Opening the stream empties and rewrites the same file, so the holder keeps its lock while the
  // id inside is replaced.
  std::ofstream(dir.path() / DataFolderLock::kFileName) << gone << "\n";

  EXPECT_EQ(DataFolderLock::Take(dir.path(), error), nullptr);
  EXPECT_NE(error.find("another copy of Pelorix is already playing"), std::string::npos) << error;
  EXPECT_EQ(error.find(std::to_string(gone)), std::string::npos) << error;
}

TEST(DataFolderLock, AFolderWithoutRoomForTheFileSaysWhy) {
  testsupport::TempDir dir;
  std::string error;
  EXPECT_EQ(DataFolderLock::Take(dir.path() / "missing", error), nullptr);
  EXPECT_NE(error.find("cannot make the lock file"), std::string::npos) << error;
}

}  // namespace
