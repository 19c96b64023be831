#pragma once
// A fight of its own for each test: a fresh game context (a new record, no
// file read or written) and the enemy and stage tables as built.

#include <gtest/gtest.h>

#include "core/GameContext.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"

namespace fighttest {

class FightTest : public ::testing::Test {
 protected:
  FightTest() {
    ParamEnemy::Reset();
    ParamStage::Reset();
  }
  ~FightTest() override {
    ParamEnemy::Reset();
    ParamStage::Reset();
  }

  static SaveData& Save() { return SaveData::Instance(); }

  GameContext m_Context;
};

}  // namespace fighttest
