/*
 * Checks which stage record, monster and values a level and enemy number lead to, and the chest
 * and blank intervals and panel colour chances that go with a level. Lookups return references
 * into shared records and write the requested level and enemy number there, so a later lookup can
 * change what an earlier reference shows. Value tables drive the plain lookups, intervals and
 * chances; single tests cover the records themselves, Satan, the sharing and enemy numbers out of
 * range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "FightFixture.h"
#include "tables/ParamStage.h"

namespace {

using M = ParamEnemy::eMonster;
using fighttest::FightTest;

// The record is (level - 1) % 8 and the loop count (level - 1) / 8, so level 36 lands on record 3
// in loop 4.
struct StageLookup {
  int32_t m_Stage;
  int32_t m_Enemy;
  int32_t m_Record;
  // Counted from 0, while m_Enemy and GetEnemyIndex() count from 1.
  int32_t m_EnemyIndex;
  int32_t m_StageCount;
  int32_t m_LoopCnt;
  M m_Monster;
  int32_t m_Hp;
  int32_t m_Coin;
};

class StageLookupTest : public FightTest, public ::testing::WithParamInterface<StageLookup> {};

TEST_P(StageLookupTest, PositionGivesRecordEnemyAndValues) {
  const StageLookup& row = GetParam();
  ParamStage& stage = ParamStage::Get(row.m_Stage, row.m_Enemy);
  EXPECT_EQ(stage.m_StageId, row.m_Record);
  EXPECT_EQ(stage.m_BG, row.m_Record);
  EXPECT_EQ(stage.m_EnemyIndex, row.m_EnemyIndex);
  EXPECT_EQ(stage.GetEnemyIndex(), row.m_EnemyIndex + 1);
  EXPECT_EQ(stage.m_StageCount, row.m_StageCount);
  EXPECT_EQ(stage.m_LoopCnt, row.m_LoopCnt);
  EXPECT_FALSE(stage.m_IsSatan);
  const ParamEnemy& enemy = stage.GetMonster();
  EXPECT_EQ(enemy.m_MonsterId, row.m_Monster);
  EXPECT_EQ(enemy.m_StageCount, row.m_StageCount);
  EXPECT_EQ(enemy.GetHp(), row.m_Hp);
  EXPECT_EQ(enemy.GetCoin(), row.m_Coin);
}

// Level 9 returns to record 0 in loop 1: the same Slime, but with 100 hit points instead of 20.
INSTANTIATE_TEST_SUITE_P(
    Table, StageLookupTest,
    ::testing::Values(
        // Levels and enemy numbers below 1 count as 1.
        StageLookup{1, 1, 0, 0, 1, 0, M::Slime, 20, 700}, StageLookup{0, 0, 0, 0, 1, 0, M::Slime, 20, 700},
        StageLookup{-3, -3, 0, 0, 1, 0, M::Slime, 20, 700}, StageLookup{INT32_MIN, INT32_MIN, 0, 0, 1, 0, M::Slime, 20, 700},
        StageLookup{2, 3, 1, 2, 2, 0, M::Chimera, 200, 4500}, StageLookup{8, 5, 7, 4, 8, 0, M::Dragon, 4200, 28000},
        StageLookup{9, 1, 0, 0, 9, 1, M::Slime, 100, 2300}, StageLookup{12, 4, 3, 3, 12, 1, M::Golem, 3200, 17600},
        StageLookup{13, 5, 4, 4, 13, 1, M::Cyclops, 3800, 16000},
        StageLookup{36, 5, 3, 4, 36, 4, M::Dragon, 21000, 84000}));

// Records 4 to 7 field the same monsters as records 0 to 3, but their chest intervals go on
// falling: 32 in record 0, 28 in record 4.
TEST_F(FightTest, StageRecordsRepeatTheCycleWithShorterIntervals) {
  const int32_t kTreasure[] = {32, 31, 30, 29, 28, 27, 26, 25};
  const int32_t kBlank[] = {35, 35, 34, 34, 34, 34, 33, 33};
  for (int32_t r = 0; r < ParamStage::kCycle; ++r) {
    const ParamStage& stage = ParamStage::m_StageParam[static_cast<size_t>(r)];
    const ParamStage& first_half = ParamStage::m_StageParam[static_cast<size_t>(r % 4)];
    EXPECT_EQ(stage.m_TreasureBoxEncount, kTreasure[r]);
    EXPECT_EQ(stage.m_BlankEncount, kBlank[r]);
    EXPECT_EQ(stage.m_MonseterNum, ParamStage::kEnemyNum);
    EXPECT_EQ(stage.m_Monseters, first_half.m_Monseters) << r;
    // The fifth enemy is always the stage's boss, and only it.
    for (int32_t e = 0; e < ParamStage::kEnemyNum; ++e) {
      EXPECT_EQ(ParamEnemy::Get(static_cast<int32_t>(stage.m_Monseters[static_cast<size_t>(e)])).IsBoss(), e == 4);
    }
  }
  EXPECT_EQ(ParamStage::m_StageParam[0].m_Monseters[0], M::Slime);
  EXPECT_EQ(ParamStage::m_StageParam[1].m_Monseters[4], M::Medusa);
  EXPECT_EQ(ParamStage::m_StageParam[2].m_Monseters[0], M::Cerberus);
  EXPECT_EQ(ParamStage::m_StageParam[3].m_Monseters[3], M::Golem);
}

TEST_F(FightTest, SatanStageTakesSatansNumberAsItsCount) {
  // This leaves enemy number 2 in an ordinary record; Satan's own record must still say 1.
  ParamStage::Get(7, 2);
  ParamStage& satan_stage = ParamStage::GetSatan(99, 1);
  EXPECT_EQ(satan_stage.m_StageId, 8);
  EXPECT_EQ(satan_stage.m_BG, 8);
  EXPECT_TRUE(satan_stage.m_IsSatan);
  EXPECT_EQ(satan_stage.GetEnemyIndex(), 1);
  const ParamEnemy& satan = satan_stage.GetMonster();
  EXPECT_TRUE(satan.IsSatan());
  EXPECT_EQ(satan.GetHp(), 20000);
  EXPECT_EQ(satan.GetCoin(), 500000);
  EXPECT_EQ(satan.GetBattleStep(), 30);
  // Hit points follow Satan's number, not the level: number 1 has 20000 at level 99, number 4 has
  // 170000 at level 1.
  EXPECT_EQ(ParamStage::GetSatan(1, 4).GetMonster().GetHp(), 170000);
}

TEST_F(FightTest, LookupsShareOneRecordPerMonsterAndStage) {
  const ParamEnemy& at_one = ParamStage::Get(1, 1).GetMonster();
  ParamStage& fifth = ParamStage::Get(5, 1);  // record 4 fields Slime again
  const ParamEnemy& at_five = fifth.GetMonster();
  EXPECT_EQ(&at_one, &at_five);
  // Fetched at level 1, yet it now reads 5, because both references name the same Slime.
  EXPECT_EQ(at_one.m_StageCount, 5);
  // (13 - 1) % 8 is 4 as well, so this call rewrites the record that fifth refers to.
  EXPECT_EQ(&ParamStage::Get(13, 2), &fifth);
  EXPECT_EQ(fifth.m_StageCount, 13);
  EXPECT_EQ(fifth.m_EnemyIndex, 1);
}

TEST_F(FightTest, EnemyNumberPastTheStageFallsBackToItsBoss) {
  // The number 9 is kept as given; only the choice of monster falls back, to the last of the five.
  ParamStage& stage = ParamStage::Get(1, 9);
  EXPECT_EQ(stage.GetEnemyIndex(), 9);
  EXPECT_EQ(stage.GetMonster().m_MonsterId, M::Cyclops);
  ParamStage& satan_stage = ParamStage::GetSatan(1, 1);
  satan_stage.m_EnemyIndex = 3;
  EXPECT_EQ(satan_stage.GetMonster().m_MonsterId, M::Satan);
}

// Ordinary rows fit the record's interval less level / 4, with floors of 13 and 17: level 60 gives
// 29 - 15 = 14 and 34 - 15 = 19. Satan's rows fit 14 and 20 less his number, with floors of 3 and
// 8.
struct Interval {
  bool m_Satan;
  int32_t m_Stage;  // stage level, or Satan's number
  int32_t m_Treasure;
  int32_t m_Blank;
};

class IntervalTest : public FightTest, public ::testing::WithParamInterface<Interval> {};

TEST_P(IntervalTest, ChestAndBlankIntervalsShortenToTheirFloors) {
  const Interval& row = GetParam();
  const ParamStage& stage = row.m_Satan ? ParamStage::GetSatan(1, row.m_Stage) : ParamStage::Get(row.m_Stage, 1);
  EXPECT_EQ(stage.GetTreasureBoxEncount(), row.m_Treasure);
  EXPECT_EQ(stage.GetBlankEncount(), row.m_Blank);
}

// At level 68 the chest floor takes hold, 29 - 17 = 12 being raised to 13, while the blank
// interval reaches 17 exactly.
INSTANTIATE_TEST_SUITE_P(Table, IntervalTest,
                         ::testing::Values(Interval{false, 1, 32, 35}, Interval{false, 4, 28, 33},
                                           Interval{false, 8, 23, 31}, Interval{false, 60, 14, 19},
                                           Interval{false, 68, 13, 17}, Interval{false, 100, 13, 17},
                                           Interval{false, INT32_MAX, 13, 17}, Interval{true, 1, 13, 19},
                                           Interval{true, 11, 3, 9}, Interval{true, 12, 3, 8},
                                           Interval{true, 400, 3, 8},
                                           // A negative Satan number must not wrap the interval round.
                                           Interval{true, INT32_MIN, INT32_MAX, INT32_MAX}));

struct PaneChance {
  int32_t m_Stage;
  int32_t m_Satan;
  int32_t m_Red;
  int32_t m_Blue;
};

class PaneRandomTest : public FightTest, public ::testing::WithParamInterface<PaneChance> {};

TEST_P(PaneRandomTest, ColourChancesByStageLevel) {
  const auto [red, blue] = ParamStage::GetPaneRandom(GetParam().m_Stage, GetParam().m_Satan);
  EXPECT_EQ(red, GetParam().m_Red);
  EXPECT_EQ(blue, GetParam().m_Blue);
}

// Levels 1 to 4 have chances of their own. Satan's number 1 turns level 3 back to 33 and 33, yet
// level 1 keeps 47 and 47 with number 2.
INSTANTIATE_TEST_SUITE_P(Table, PaneRandomTest,
                         ::testing::Values(PaneChance{0, 0, 33, 33}, PaneChance{1, 0, 47, 47},
                                           PaneChance{2, 0, 44, 12}, PaneChance{3, 0, 18, 41},
                                           PaneChance{4, 0, 38, 24}, PaneChance{5, 0, 33, 33},
                                           PaneChance{12, 0, 33, 33}, PaneChance{3, 1, 33, 33},
                                           PaneChance{1, 2, 47, 47}, PaneChance{-1, 0, 33, 33},
                                           PaneChance{INT32_MIN, 0, 33, 33}));

}  // namespace
