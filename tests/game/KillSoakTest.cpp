// The greedy bot killed with SIGKILL at random moments, twenty times over the
// same data folder: after every kill the save loads as it was last written,
// nothing is kept aside as damaged, and the next run goes on from it (its
// move count never goes back, and half the runs are seen adding to it).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "FreshGame.h"
#include "game/HeadlessMain.h"
#include "save/SaveData.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 20;

// The bot on a_dir until it is killed; never returns.
[[noreturn]] void PlayUntilKilled(const fs::path& a_dir, uint64_t a_seed) {
  HeadlessOptions options;
  options.dataDir = a_dir.string();
  options.seed = a_seed;
  options.bot = "greedy";
  options.moves = 100'000'000;
  std::istringstream script;
  std::ostringstream out, err;
  HeadlessMain::Run(options, script, out, err);
  _exit(0);
}

// Copies kept beside the save, which only a save the game could not use
// would leave.
std::vector<std::string> KeptFiles(const fs::path& a_dir) {
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(a_dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("SaveData.json.") && name != "SaveData.json.tmp") kept.push_back(name);
  }
  return kept;
}

// Waits until the save holds more than a_moves moves: the run resumed the
// game and plays on. False after a minute, which no start-up takes.
bool WaitForMoreMoves(const fs::path& a_file, int32_t a_moves) {
  for (int i = 0; i < 6000; ++i) {
    const SaveData::LoadResult saved = SaveData::LoadFile(a_file);
    if (saved.m_FromFile && saved.m_Record.m_ClickTotalCount > a_moves) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(KillSoak, EveryKillLeavesASaveTheNextRunGoesOnFrom) {
  testsupport::FreshGame fresh;
  const fs::path dir = fresh.dataDir().path() / "data";
  const fs::path file = dir / "SaveData.json";
  std::random_device device;
  const unsigned seed = device();
  SCOPED_TRACE("delays drawn with seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Every other kill comes at any moment from the start, start-up included;
  // the others at any moment once the run has saved again.
  std::uniform_int_distribution<int> delayMs(0, 300);

  int32_t moves = 0;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round + 1));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayUntilKilled(dir, static_cast<uint64_t>(round));
    const bool underWay = round % 2 == 1;
    if (underWay) {
      EXPECT_TRUE(WaitForMoreMoves(file, moves)) << "the run never saved a move";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended by itself: " << status;

    if (!fs::exists(file)) {
      ASSERT_EQ(moves, 0) << "a save once written is never lost";
      continue;
    }
    const SaveData::LoadResult loaded = SaveData::LoadFile(file);
    ASSERT_TRUE(loaded.m_FromFile) << loaded.m_Why;
    EXPECT_TRUE(loaded.m_Repairs.empty());
    EXPECT_TRUE(loaded.m_Record.LoadCheck());
    EXPECT_EQ(KeptFiles(dir), std::vector<std::string>{});
    // The move count only grows: each run resumed the game the last one saved.
    EXPECT_GE(loaded.m_Record.m_ClickTotalCount, moves);
    moves = loaded.m_Record.m_ClickTotalCount;
  }
  EXPECT_GT(moves, 0);
}

}  // namespace
