#include "tables/ParamEnemy.h"

#include <algorithm>
#include <string>

#include "core/Log.h"
#include "core/PerGame.h"
#include "core/Saturate.h"
#include "text/TextMgr.h"

namespace {

using M = ParamEnemy::eMonster;

// The balance of every monster. Ordinary monsters grow linearly with the stage
// level; bosses start below zero so that their first appearance is gentle and
// their later ones steep; Satan grows with the square of its number.
constexpr std::array<ParamEnemy, ParamEnemy::kCount> BuildEnemyParam() {
  return {{
      // id, category, hp, hp/level, step, step/level, chest, blank, coin, coin/level, boss
      {M::Slime, 0, 10, 10, 0, 0, 6, 0, 500, 200, false},
      {M::Goblin, 0, 20, 20, 0, 0, 6, 0, 1000, 300, false},
      {M::Oak, 0, 30, 30, 0, 0, 6, 1, 1500, 400, false},
      {M::Trent, 0, 40, 40, 0, 0, 6, 1, 2000, 500, false},
      {M::Lizardman, 0, 20, 50, 0, 0, 6, 2, 2500, 300, false},
      {M::Skeleton, 0, 40, 60, 0, 0, 6, 2, 3000, 400, false},
      {M::Chimera, 0, 60, 70, 0, 0, 6, 3, 3500, 500, false},
      {M::Gargoyle, 0, 80, 80, 0, 0, 6, 3, 4000, 600, false},
      {M::Cerberus, 0, 100, 100, 0, 0, 6, 4, 4500, 400, false},
      {M::Mommy, 0, 120, 120, 0, 0, 6, 4, 5000, 500, false},
      {M::Minotaur, 0, 140, 140, 0, 0, 6, 5, 5500, 600, false},
      {M::Basilisk, 0, 160, 160, 0, 0, 6, 5, 6000, 700, false},
      {M::Troll, 0, 80, 180, 0, 0, 6, 6, 6500, 500, false},
      {M::Ghost, 0, 100, 200, 0, 0, 6, 6, 7000, 600, false},
      {M::Dullahan, 0, 120, 220, 0, 0, 6, 7, 7500, 700, false},
      // Golem carries step values, but only bosses and Satan have a step limit.
      {M::Golem, 0, 200, 250, 100, 1, 6, 7, 8000, 800, false},
      {M::Cyclops, 1, -100, 300, 102, 2, 6, 6, 3000, 1000, true},
      {M::Medusa, 1, -200, 400, 104, 2, 6, 7, 6000, 1000, true},
      {M::Behemoth, 1, -500, 500, 103, 1, 6, 8, 9000, 1000, true},
      {M::Dragon, 1, -600, 600, 104, 1, 6, 9, 12000, 2000, true},
      {M::Satan, 2, 10000, 10000, 30, 0, 0, 0, 0, 500000, false},
  }};
}

constexpr std::array<TextData::eID, ParamEnemy::kCount> BuildEnemyNameId() {
  std::array<TextData::eID, ParamEnemy::kCount> ids{};
  for (int32_t i = 0; i < ParamEnemy::kCount; ++i) {
    ids[static_cast<size_t>(i)] =
        static_cast<TextData::eID>(static_cast<int32_t>(TextData::eID::ZAM_ENEMY_NAME_000) + i);
  }
  return ids;
}

// Out-of-table ids are a caller's error; the first monster keeps the game going.
size_t IndexOf(int32_t a_id) {
  if (a_id >= 0 && a_id < ParamEnemy::kCount) return static_cast<size_t>(a_id);
  Log::Error("ParamEnemy: no monster " + std::to_string(a_id));
  return 0;
}

}  // namespace

constinit const std::array<TextData::eID, ParamEnemy::kCount> ParamEnemy::m_EnemyNameId = BuildEnemyNameId();
constinit const std::array<ParamEnemy, ParamEnemy::kCount> ParamEnemy::m_EnemyParam = BuildEnemyParam();

namespace {

PerGame<struct EnemyRecords, std::array<ParamEnemy, ParamEnemy::kCount>> g_Records{ParamEnemy::m_EnemyParam};

}  // namespace

ParamEnemy& ParamEnemy::Get(int32_t a_id) { return g_Records.Get()[IndexOf(a_id)]; }

const std::string& ParamEnemy::GetName(eMonster a_monster) { return TextMgr::GetText(GetNameId(a_monster)); }

TextData::eID ParamEnemy::GetNameId(eMonster a_monster) {
  return m_EnemyNameId[IndexOf(static_cast<int32_t>(a_monster))];
}

void ParamEnemy::Reset() { g_Records = m_EnemyParam; }

// Worked in 64 bits and narrowed once, so a huge count saturates the result
// rather than an intermediate step.
int32_t ParamEnemy::GetHp() const {
  const int64_t count = m_StageCount;
  const int64_t factor = m_Satan ? count * count : count;
  return SatNarrow(SatAdd<int64_t>(m_HpBase, SatMul<int64_t>(m_HpHosei, factor)));
}

int32_t ParamEnemy::GetCoin() const { return SatNarrow(m_CoinBase + int64_t{m_CoinHosei} * m_StageCount); }

int32_t ParamEnemy::GetBattleStep() const {
  if (!m_Boss) return m_StepCount;
  const int64_t steps = m_StepCount - int64_t{m_StepCountHosei} * m_StageCount;
  return std::max(SatNarrow(steps), kBattleStepMin);
}
