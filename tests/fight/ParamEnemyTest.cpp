/*
 * Checks the monster table: hit points, coins and battle steps by stage count, the flags that set
 * bosses and Satan apart, the names, and the fallback for a bad id. Get returns a reference into a
 * shared table, and the getters compute from the m_StageCount stored there. A test therefore sets
 * the count first and reads afterwards. The fixture resets the table before and after each test,
 * so a changed count does not reach the next one.
 */
#include <gtest/gtest.h>

#include <climits>

#include "FightFixture.h"
#include "tables/ParamEnemy.h"

namespace {

using M = ParamEnemy::eMonster;
using fighttest::FightTest;

// One row: a monster, the stage count to set, and the values its getters must then return.
struct EnemyAt {
  M m_Monster;
  int32_t m_StageCount;
  int32_t m_Hp;
  int32_t m_Coin;
  int32_t m_Step;
};

class EnemyValueTest : public FightTest, public ::testing::WithParamInterface<EnemyAt> {};

TEST_P(EnemyValueTest, HpCoinAndStepsAtStageCount) {
  ParamEnemy& enemy = ParamEnemy::Get(static_cast<int32_t>(GetParam().m_Monster));
  enemy.m_StageCount = GetParam().m_StageCount;
  EXPECT_EQ(enemy.GetHp(), GetParam().m_Hp);
  // At full health the two agree, as both come from the stage count; the damage of a fight is kept
  // in the save record, not here.
  EXPECT_EQ(enemy.GetHpMax(), GetParam().m_Hp);
  EXPECT_EQ(enemy.GetCoin(), GetParam().m_Coin);
  EXPECT_EQ(enemy.GetBattleStep(), GetParam().m_Step);
}

// Values grow by a fixed amount per stage count, Satan's hit points aside. The Slime gains 10 hit
// points and 200 coins: at 9 that is 20 + 8 x 10 = 100 and 700 + 8 x 200 = 2300. The Cyclops loses
// 2 steps per level, so 5 gives 100 - 4 x 2 = 92, 36 gives exactly 30, and 37 would give 28 but is
// held at 30.
INSTANTIATE_TEST_SUITE_P(
    Table, EnemyValueTest,
    ::testing::Values(EnemyAt{M::Slime, 1, 20, 700, 0}, EnemyAt{M::Slime, 9, 100, 2300, 0},
                      EnemyAt{M::Troll, 4, 800, 8500, 0},
                      // Golem carries steps but is no boss: its allowance never shrinks.
                      EnemyAt{M::Golem, 60, 15200, 56000, 100},
                      // Bosses: 100 steps at the first appearance, fewer on each return, never below 30.
                      EnemyAt{M::Cyclops, 1, 200, 4000, 100}, EnemyAt{M::Cyclops, 5, 1400, 8000, 92},
                      EnemyAt{M::Cyclops, 36, 10700, 39000, 30}, EnemyAt{M::Cyclops, 37, 11000, 40000, 30},
                      EnemyAt{M::Cyclops, 49, 14600, 52000, 30}, EnemyAt{M::Medusa, 2, 600, 8000, 100},
                      EnemyAt{M::Medusa, 38, 15000, 44000, 30}, EnemyAt{M::Behemoth, 3, 1000, 12000, 100},
                      EnemyAt{M::Behemoth, 74, 36500, 83000, 30}, EnemyAt{M::Behemoth, 75, 37000, 84000, 30},
                      EnemyAt{M::Dragon, 8, 4200, 28000, 96}, EnemyAt{M::Dragon, 36, 21000, 84000, 68},
                      // Satan's hit points grow with the square of its number, its coins do not.
                      EnemyAt{M::Satan, 1, 20000, 500000, 30}, EnemyAt{M::Satan, 2, 50000, 1000000, 30},
                      EnemyAt{M::Satan, 3, 100000, 1500000, 30}, EnemyAt{M::Satan, 4, 170000, 2000000, 30}));

TEST_F(FightTest, BossFloorFirstAppliesWhereEachBossRunsOut) {
  // The first stage level at which each boss's allowance would drop below 30.
  const struct {
    M m_Boss;
    int32_t m_FirstFloorLevel;
  } kBosses[] = {{M::Cyclops, 37}, {M::Medusa, 38}, {M::Behemoth, 75}, {M::Dragon, 76}};
  for (const auto& row : kBosses) {
    ParamEnemy& boss = ParamEnemy::Get(static_cast<int32_t>(row.m_Boss));
    // Four levels earlier the allowance must still be above the floor. The Cyclops has 100 - 32 x
    // 2 = 36 steps at 33, and the Behemoth, which loses 1 per level from level 3, has 32 at 71.
    boss.m_StageCount = row.m_FirstFloorLevel - 4;
    EXPECT_GT(boss.GetBattleStep(), ParamEnemy::kBattleStepMin) << static_cast<int>(row.m_Boss);
    boss.m_StageCount = row.m_FirstFloorLevel;
    EXPECT_EQ(boss.GetBattleStep(), ParamEnemy::kBattleStepMin);
  }
}

// Ids 16 to 19 are the bosses and 20 is Satan, who is not a boss himself: IsBoss is false for him
// and his category is 2. Both kinds share the ten-erase finish and the step escape. The name ids
// run in step with the monster ids from 252, so a monster inserted in the middle would shift them.
TEST_F(FightTest, FlagsSeparateBossesFromSatan) {
  for (int32_t id = 0; id < ParamEnemy::kCount; ++id) {
    const ParamEnemy& enemy = ParamEnemy::Get(id);
    const bool boss = id >= 16 && id <= 19;
    const bool satan = id == 20;
    EXPECT_EQ(enemy.m_MonsterId, static_cast<M>(id));
    EXPECT_EQ(enemy.IsBoss(), boss) << id;
    EXPECT_EQ(enemy.IsSatan(), satan) << id;
    EXPECT_EQ(enemy.m_Category, satan ? 2 : (boss ? 1 : 0)) << id;
    EXPECT_EQ(enemy.IsTenFisnish(), boss || satan) << id;
    EXPECT_EQ(enemy.IsStepEscape(), boss || satan) << id;
    EXPECT_EQ(enemy.m_StageCount, 1) << id;
    EXPECT_EQ(static_cast<int32_t>(enemy.GetNameId()), 252 + id) << id;
  }
  // An enemy built directly lacks what the table fills in: even a Dragon is no boss and has stage
  // count 0 instead of 1.
  const ParamEnemy bare(M::Dragon);
  EXPECT_FALSE(bare.IsBoss());
  EXPECT_EQ(bare.m_StageCount, 0);
}

TEST_F(FightTest, NamesComeFromTheTextTableWithItsOwnSpelling) {
  EXPECT_EQ(ParamEnemy::GetNameId(M::Cerberus), TextData::eID::ZAM_ENEMY_NAME_008);
  EXPECT_EQ(ParamEnemy::GetNameId(M::Satan), TextData::eID::ZAM_ENEMY_NAME_020);
  EXPECT_EQ(ParamEnemy::Get(static_cast<int32_t>(M::Slime)).GetName(), ParamEnemy::GetName(M::Slime));
  EXPECT_FALSE(ParamEnemy::GetName(M::Dragon).empty());
}

TEST_F(FightTest, IdOutsideTheTableFallsBackToTheFirstMonster) {
  // Both ids lie just outside the table, one on each side.
  EXPECT_EQ(ParamEnemy::Get(-1).m_MonsterId, M::Slime);
  EXPECT_EQ(ParamEnemy::Get(ParamEnemy::kCount).m_MonsterId, M::Slime);
  EXPECT_EQ(ParamEnemy::GetNameId(M::Count), TextData::eID::ZAM_ENEMY_NAME_000);
}

TEST_F(FightTest, LateSatanAndHugeStageCountsSaturate) {
  ParamEnemy& satan = ParamEnemy::Get(static_cast<int32_t>(M::Satan));
  // Number 463 is the last whose hit points fit 32 bits.
  satan.m_StageCount = 463;
  // Satan's hit points are 10000 x (n x n + 1): 463 gives 10000 x 214370, and 464 would give
  // 2152970000, above INT32_MAX.
  EXPECT_EQ(satan.GetHp(), 2143700000);
  satan.m_StageCount = 464;
  EXPECT_EQ(satan.GetHp(), INT32_MAX);
  satan.m_StageCount = 70000;  // the square itself overflows
  EXPECT_EQ(satan.GetHp(), INT32_MAX);
  satan.m_StageCount = INT32_MAX;
  EXPECT_EQ(satan.GetCoin(), INT32_MAX);

  ParamEnemy& cyclops = ParamEnemy::Get(static_cast<int32_t>(M::Cyclops));
  cyclops.m_StageCount = INT32_MAX;
  EXPECT_EQ(cyclops.GetHp(), INT32_MAX);
  // The steps lost at this count exceed 32 bits, and the allowance must still end at the floor
  // rather than wrap to a large number.
  EXPECT_EQ(cyclops.GetBattleStep(), ParamEnemy::kBattleStepMin);
}

}  // namespace
