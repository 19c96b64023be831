#pragma once
// The stages: a cycle of eight that repeats with ever stronger monsters, and the
// stage of Satan, who opens every fourth stage level.

#include <array>
#include <cstdint>
#include <utility>

#include "tables/ParamEnemy.h"

class ParamStage {
 public:
  static constexpr int32_t kCycle = 8;
  static constexpr int32_t kEnemyNum = 5;  // the fifth of a cycle stage is its boss
  // Satan opens every fourth stage level from level 5 on: 5, 9, 13 ...
  static constexpr int32_t kSatanCycle = 4;
  static constexpr bool IsSatanStage(int32_t a_stage) { return a_stage % kSatanCycle == 1; }
  // Colour chances in percent: (red, blue); green takes the rest of 100.
  using PaneRandom = std::pair<int32_t, int32_t>;

  int32_t m_StageId = 0;  // 0 ... 7 in the cycle, 8 for Satan
  int32_t m_BG = 0;
  std::array<ParamEnemy::eMonster, kEnemyNum> m_Monseters{};
  int32_t m_MonseterNum = 0;  // how many of m_Monseters the stage fields
  int32_t m_TreasureBoxEncount = 0;
  int32_t m_BlankEncount = 0;
  int32_t m_StageIndex = 0;
  // Written by each lookup; never saved, a loaded game repeats the lookup.
  int32_t m_LoopCnt = 0;
  int32_t m_EnemyIndex = 0;
  int32_t m_StageCount = 0;  // the stage level, or Satan's number on the Satan stage
  bool m_IsSatan = false;

  template <size_t N>
  constexpr ParamStage(int32_t a_stage_id, int32_t a_bg, const ParamEnemy::eMonster (&a_monsters)[N],
                       int32_t a_tre, int32_t a_blank)
      : m_StageId(a_stage_id),
        m_BG(a_bg),
        m_MonseterNum(static_cast<int32_t>(N)),
        m_TreasureBoxEncount(a_tre),
        m_BlankEncount(a_blank) {
    static_assert(N >= 1 && N <= kEnemyNum);
    for (size_t i = 0; i < N; ++i) m_Monseters[i] = a_monsters[i];
  }

  static const std::array<PaneRandom, 5> m_PaneRandam;  // by stage level, row 0 from level 5 on
  static const PaneRandom m_PaneRandamSatan;
  // The stages as built. Each game keeps its own copies, which the lookups
  // below write into.
  static const std::array<ParamStage, kCycle> m_StageParam;
  static const ParamStage m_StageParamSatan;

  // The cycle record of stage level a_stage with its enemy set to enemy number
  // a_enemy; both are 1-based and anything below 1 counts as 1.
  static ParamStage& Get(int32_t a_stage, int32_t a_enemy);
  // The Satan stage prepared for Satan number a_satan_num (1 for the first).
  static ParamStage& GetSatan(int32_t a_stage, int32_t a_satan_num);
  // The colour chances for new panels; a_satan is 1 while a first Satan is fought.
  static PaneRandom GetPaneRandom(int32_t a_stage, int32_t a_satan);
  // Back to the records as built (tests).
  static void Reset();

  // The current enemy's shared record, its stage count set to the stage's.
  ParamEnemy& GetMonster() const;
  int32_t GetEnemyIndex() const { return m_EnemyIndex + 1; }
  // Moves between gold chest panels at this stage count, or -1 for none; the
  // interval shortens as the stages climb, down to a floor.
  int32_t GetTreasureBoxEncount() const;
  // Moves between blank panels, the same way.
  int32_t GetBlankEncount() const;

  static constexpr int32_t kTreasureFloor = 13;
  static constexpr int32_t kTreasureFloorSatan = 3;
  static constexpr int32_t kBlankFloor = 17;
  static constexpr int32_t kBlankFloorSatan = 8;

 private:
  int32_t Interval(int32_t a_base, int32_t a_floor, int32_t a_floor_satan) const;
};
