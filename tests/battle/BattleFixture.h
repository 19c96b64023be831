#pragma once
// A fresh game with the enemy and stage tables as built, for the battle suites.

#include <gtest/gtest.h>

#include "FreshGame.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"

namespace battletest {

class BattleTest : public ::testing::Test {
 protected:
  BattleTest() {
    ParamEnemy::Reset();
    ParamStage::Reset();
  }
  ~BattleTest() override {
    ParamEnemy::Reset();
    ParamStage::Reset();
  }

  static SaveData& Save() { return SaveData::Instance(); }

  testsupport::FreshGame m_Game;
};

}  // namespace battletest
