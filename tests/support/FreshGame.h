#pragma once
// Gives a test a fresh game: an empty data folder, no save record loaded yet,
// no managers registered, the clock and random sources at their first state.

#include "TempDir.h"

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
};

}  // namespace testsupport
