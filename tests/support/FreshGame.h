#pragma once
// Gives a test a fresh game: an empty data folder and a game context of its
// own, so no save record is read yet, no manager is registered, and the clock,
// the random stream and everything else a game keeps are at their first state.

#include "TempDir.h"
#include "core/GameContext.h"

namespace testsupport {

class FreshGame {
 public:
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
