#pragma once
// Gives a test a fresh game: an empty data folder and a game context of its
// own, so no save record is read yet, no manager is registered, and the clock,
// the random stream and everything else a game keeps are at their first state.
// The random stream is seeded (kSeed) as the headless driver's --seed does; a
// test that wants other draws seeds it again.

#include <cstdint>

#include "TempDir.h"
#include "core/GameContext.h"

namespace testsupport {

class FreshGame {
 public:
  static constexpr uint64_t kSeed = 1;
  FreshGame();
  ~FreshGame();
  FreshGame(const FreshGame&) = delete;
  FreshGame& operator=(const FreshGame&) = delete;

  const TempDir& dataDir() const { return m_Dir; }

 private:
  TempDir m_Dir;
  GameContext m_Context;
};

}  // namespace testsupport
