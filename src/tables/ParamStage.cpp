#include "tables/ParamStage.h"

#include <algorithm>
#include <string>

#include "core/Log.h"
#include "core/PerGame.h"
#include "core/Saturate.h"

namespace {

using M = ParamEnemy::eMonster;

constexpr M kStageA[] = {M::Slime, M::Goblin, M::Oak, M::Trent, M::Cyclops};
constexpr M kStageB[] = {M::Lizardman, M::Skeleton, M::Chimera, M::Gargoyle, M::Medusa};
constexpr M kStageC[] = {M::Cerberus, M::Mommy, M::Minotaur, M::Basilisk, M::Behemoth};
constexpr M kStageD[] = {M::Troll, M::Ghost, M::Dullahan, M::Golem, M::Dragon};
constexpr M kStageSatan[] = {M::Satan};

// The second half of the cycle meets the same monsters again with chests and
// blank panels coming a little sooner.
constexpr std::array<ParamStage, ParamStage::kCycle> BuildStageParam() {
  return {{
      {0, 0, kStageA, 32, 35},
      {1, 1, kStageB, 31, 35},
      {2, 2, kStageC, 30, 34},
      {3, 3, kStageD, 29, 34},
      {4, 4, kStageA, 28, 34},
      {5, 5, kStageB, 27, 34},
      {6, 6, kStageC, 26, 33},
      {7, 7, kStageD, 25, 33},
  }};
}

constexpr ParamStage BuildStageParamSatan() { return {8, 8, kStageSatan, 14, 20}; }

}  // namespace

// The first four stage levels each lean away from one colour, so a new player
// meets big same-coloured groups early.
constinit const std::array<ParamStage::PaneRandom, 5> ParamStage::m_PaneRandam = {{
    {33, 33},
    {47, 47},
    {44, 12},
    {18, 41},
    {38, 24},
}};
constinit const ParamStage::PaneRandom ParamStage::m_PaneRandamSatan = {33, 33};
constinit const std::array<ParamStage, ParamStage::kCycle> ParamStage::m_StageParam = BuildStageParam();
constinit const ParamStage ParamStage::m_StageParamSatan = BuildStageParamSatan();

namespace {

PerGame<struct StageRecords, std::array<ParamStage, ParamStage::kCycle>> g_Stages{ParamStage::m_StageParam};
PerGame<struct SatanStageRecord, ParamStage> g_SatanStage{ParamStage::m_StageParamSatan};

}  // namespace

ParamStage& ParamStage::Get(int32_t a_stage, int32_t a_enemy) {
  const int32_t s = a_stage < 2 ? 0 : a_stage - 1;
  const int32_t r = s % kCycle;
  const int32_t e = a_enemy < 2 ? 0 : a_enemy - 1;
  ParamStage& stage = g_Stages.Get()[static_cast<size_t>(r)];
  stage.m_EnemyIndex = e;
  stage.m_LoopCnt = s / kCycle;
  stage.m_StageCount = std::max(a_stage, 1);
  stage.m_IsSatan = false;
  Log::Write("a_stage:" + std::to_string(s) + ":stage:" + std::to_string(r) + "/enemy:" + std::to_string(e));
  return stage;
}

ParamStage& ParamStage::GetSatan(int32_t /*a_stage*/, int32_t a_satan_num) {
  ParamStage& satan = g_SatanStage.Get();
  satan.m_EnemyIndex = 0;
  satan.m_StageCount = a_satan_num;
  satan.m_IsSatan = true;
  return satan;
}

ParamStage::PaneRandom ParamStage::GetPaneRandom(int32_t a_stage, int32_t a_satan) {
  if (a_satan == 1) return m_PaneRandamSatan;
  // Below 0 is no stage level; it takes the even row rather than reading outside.
  if (a_stage >= 0 && a_stage < static_cast<int32_t>(m_PaneRandam.size())) {
    return m_PaneRandam[static_cast<size_t>(a_stage)];
  }
  return m_PaneRandam[0];
}

void ParamStage::Reset() {
  g_Stages = m_StageParam;
  g_SatanStage = m_StageParamSatan;
}

ParamEnemy& ParamStage::GetMonster() const {
  int32_t index = m_EnemyIndex;
  if (index < 0 || index >= m_MonseterNum) {
    // An enemy number past the stage's list is a caller's error; its boss (or
    // Satan) keeps the fight going.
    Log::Error("ParamStage: stage " + std::to_string(m_StageId) + " has no enemy " + std::to_string(index + 1));
    index = std::clamp(index, 0, m_MonseterNum - 1);
  }
  ParamEnemy& monster = ParamEnemy::Get(static_cast<int32_t>(m_Monseters[static_cast<size_t>(index)]));
  monster.m_StageCount = m_StageCount;
  return monster;
}

int32_t ParamStage::Interval(int32_t a_base, int32_t a_floor, int32_t a_floor_satan) const {
  if (a_base <= 0) return -1;
  // Satan's stage shortens by a move per Satan, the cycle by one per four levels.
  if (m_IsSatan) return std::max(SatSub(a_base, m_StageCount), a_floor_satan);
  return std::max(SatSub(a_base, m_StageCount / 4), a_floor);
}

int32_t ParamStage::GetTreasureBoxEncount() const {
  return Interval(m_TreasureBoxEncount, kTreasureFloor, kTreasureFloorSatan);
}

int32_t ParamStage::GetBlankEncount() const { return Interval(m_BlankEncount, kBlankFloor, kBlankFloorSatan); }
