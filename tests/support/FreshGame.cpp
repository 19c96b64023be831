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
  engine::Random::Reset();  // no seed from an earlier test
}

FreshGame::~FreshGame() {
  ShareScript::Reset();
  engine::Random::Reset();
  SaveLocation::ResetDataDir();
}

}  // namespace testsupport
