#include "FreshGame.h"

#include "core/Log.h"
#include "engine/Random.h"
#include "platform/ShareScript.h"
#include "save/SaveLocation.h"

namespace testsupport {

FreshGame::FreshGame() {
  SaveLocation::SetDataDir(m_Dir.path());
  Log::SetEnabled(false);  // as the game root does; a test that reads the log turns it on
  ShareScript::Reset();
  // A seed of its own, never one from an earlier test nor the clock: every run
  // of a test plays the same game, so a game that fails fails every time.
  engine::Random::InitState(kSeed);
}

FreshGame::~FreshGame() {
  ShareScript::Reset();
  engine::Random::Reset();
  SaveLocation::ResetDataDir();
}

}  // namespace testsupport
