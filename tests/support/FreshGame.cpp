#include "FreshGame.h"

#include "boardview/BlockObjectDead.h"
#include "boardview/EffTrail.h"
#include "boardview/EffTrailEnemy.h"
#include "core/FrameRate.h"
#include "core/Log.h"
#include "engine/DestroyQueue.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "platform/ScreenCapture.h"
#include "platform/ShareScript.h"
#include "save/SaveData.h"
#include "save/SaveLocation.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"

namespace testsupport {

namespace {

void ResetAll() {
  Log::SetEnabled(false);  // as the game root does; a test that reads the log turns it on
  SaveData::Reset();
  ScreenCapture::Reset();
  ShareScript::Reset();
  // The stage and enemy lookups write into the shared records they hand out.
  ParamEnemy::Reset();
  ParamStage::Reset();
  engine::Time::Reset();
  engine::Random::Reset();
  engine::DestroyQueue::Reset();
  FrameRate::Reset();
  // The effect counters outlive any one scene.
  BlockObjectDead::Reset();
  EffTrail::Reset();
  EffTrailEnemy::Reset();
}

}  // namespace

FreshGame::FreshGame() {
  SaveLocation::SetDataDir(m_Dir.path());
  ResetAll();
}

FreshGame::~FreshGame() {
  ResetAll();
  SaveLocation::ResetDataDir();
}

}  // namespace testsupport
