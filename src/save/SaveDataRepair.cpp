#include "save/SaveDataRepair.h"

#include <algorithm>
#include <limits>

#include "core/GlobalMgr.h"
#include "core/Saturate.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"
#include "tables/ParamUpgrade.h"

namespace {

// Used as an upper limit it means "no ceiling": only a negative value is then changed.
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
// Inclusive, like the other upper limits here: kinds 0 to 4 pass and 5 is dropped.
constexpr int32_t kBlockKindMax = 4;  // ParamDefine::Block::Blank
constexpr int32_t kAdsBoxTypeMax = 2;
constexpr int32_t kAdsItemMax = 5;  // ResMgr::eAdsItem::SkillG
constexpr int32_t kSeedMax = 8;     // TreasureFlow::eSeed::H

// One row of a limits table. The field is a pointer to member, so one constant table serves any
// record, and m_Name is the text used in the notes. Both limits are inclusive, and m_Min must not
// exceed m_Max, since std::clamp is undefined otherwise.
template <class Int>
struct Bound {
  const char* m_Name;
  Int SaveData::*m_Field;
  Int m_Min;
  Int m_Max;
};

// Gauges have no ceiling here: a potion may carry one past the 999 that
// charging from panels keeps to, and a saved gauge must load as it was saved.
// The stage level is left alone: the game start mends a level below 1 itself and
// gives the enemy full hit points with it. Hit points may legitimately be
// negative after the killing blow. The chest interval only counts down to 1:
// the move that takes it to 0 makes an offer and starts it again.
const Bound<int32_t> kIntBounds[] = {
    {"m_NowStageEnemy", &SaveData::m_NowStageEnemy, 1, ParamStage::kEnemyNum},
    {"m_EnmeyDeadCnt", &SaveData::m_EnmeyDeadCnt, 0, kIntMax},
    {"m_EnmeyStepCount", &SaveData::m_EnmeyStepCount, 0, kIntMax},
    {"m_EnemyAttakCount", &SaveData::m_EnemyAttakCount, 0, kIntMax},
    {"m_EnemySatanDeadCnt", &SaveData::m_EnemySatanDeadCnt, 0, kIntMax},
    {"m_EnemySatanEscapeCnt", &SaveData::m_EnemySatanEscapeCnt, 0, kIntMax},
    // The blow that takes the last heart ends the game, which gives five again:
    // no game is saved without one, and one with none could never end.
    {"m_PlayerLife", &SaveData::m_PlayerLife, 1, SaveData::kPlayerLifeMax},
    {"m_BlockRed", &SaveData::m_BlockRed, 0, kIntMax},
    {"m_BlockSkillRedUsed", &SaveData::m_BlockSkillRedUsed, 0, kIntMax},
    {"m_BlockBlue", &SaveData::m_BlockBlue, 0, kIntMax},
    {"m_BlockSkillBlueUsed", &SaveData::m_BlockSkillBlueUsed, 0, kIntMax},
    {"m_BlockGreen", &SaveData::m_BlockGreen, 0, kIntMax},
    {"m_BlockSkillGreenUsed", &SaveData::m_BlockSkillGreenUsed, 0, kIntMax},
    {"m_BlockTenComboCnt", &SaveData::m_BlockTenComboCnt, 0, kIntMax},
    {"m_BlockComboBoostCnt", &SaveData::m_BlockComboBoostCnt, 0, kIntMax},
    {"m_CoinNum", &SaveData::m_CoinNum, 0, ParamCalc::kCoinMax},
    {"m_TreasureBoxClickCount", &SaveData::m_TreasureBoxClickCount, 0, kIntMax},
    {"m_BattleTurnCountAdd", &SaveData::m_BattleTurnCountAdd, 0, kIntMax},
    {"m_ClickTotalCount", &SaveData::m_ClickTotalCount, 0, kIntMax},
    {"m_ClickEnemyCount", &SaveData::m_ClickEnemyCount, 0, kIntMax},
    {"m_RebornCount", &SaveData::m_RebornCount, 0, kIntMax},
    {"m_AdsOpenCount", &SaveData::m_AdsOpenCount, 0, kIntMax},
    {"m_AdsClickCount", &SaveData::m_AdsClickCount, 0, kIntMax},
    {"m_AdsBoxInterval", &SaveData::m_AdsBoxInterval, 1, SaveData::kAdsBoxInterval},
    {"kAdsBoxPercentSilver", &SaveData::kAdsBoxPercentSilver, 0, SaveData::kAdsBoxPercentSilverStepMax},
    {"m_AdsBoxType", &SaveData::m_AdsBoxType, 0, kAdsBoxTypeMax},
    {"m_AdsBoxItemType", &SaveData::m_AdsBoxItemType, 0, kAdsItemMax},
    {"m_AdsBoxItemSeed", &SaveData::m_AdsBoxItemSeed, 0, kSeedMax},
};

// These fields are 64-bit, and Bound is typed on the field's integer type, so they need a table of
// their own.
const Bound<int64_t> kRecodeBounds[] = {
    {"m_RecodeTotalDamage", &SaveData::m_RecodeTotalDamage, 0, ParamCalc::kRecodeMax},
    {"m_RecodeCoinTotal", &SaveData::m_RecodeCoinTotal, 0, ParamCalc::kRecodeMax},
    {"m_RecodeTenEraseTotal", &SaveData::m_RecodeTenEraseTotal, 0, ParamCalc::kRecodeMax},
    {"m_RecodeTenDamageTotal", &SaveData::m_RecodeTenDamageTotal, 0, ParamCalc::kRecodeMax},
    {"m_RecodePaneNumMax", &SaveData::m_RecodePaneNumMax, 0, ParamCalc::kRecodeMax},
    {"m_RecodeDamageMax", &SaveData::m_RecodeDamageMax, 0, ParamCalc::kRecodeMax},
    {"m_RecodeTenComboMax", &SaveData::m_RecodeTenComboMax, 0, ParamCalc::kRecodeMax},
    {"m_RecodeStageMax", &SaveData::m_RecodeStageMax, 0, ParamCalc::kRecodeMax},
    {"m_RecodePlayerDamageCount", &SaveData::m_RecodePlayerDamageCount, 0, ParamCalc::kRecodeMax},
    {"m_RecodePlayerDeadCount", &SaveData::m_RecodePlayerDeadCount, 0, ParamCalc::kRecodeMax},
    {"m_RecodeAdsPlayCount", &SaveData::m_RecodeAdsPlayCount, 0, ParamCalc::kRecodeMax},
};

class Mender {
 public:
  explicit Mender(std::vector<std::string>* a_notes) : m_Notes(a_notes) {}

  // A value already in range is neither written nor noted. A m_NowStageEnemy of 0, whose lower
  // limit is 1, becomes 1 and gives the note "m_NowStageEnemy 0 -> 1".
  template <class Int>
  void Clamp(const std::string& a_name, Int& a_value, Int a_min, Int a_max) {
    const Int mended = std::clamp(a_value, a_min, a_max);
    if (mended == a_value) return;
    Note(a_name + " " + std::to_string(a_value) + " -> " + std::to_string(mended));
    a_value = mended;
  }

  // An absent list stays absent, and one shorter than the board is not padded. The cut comes
  // before the loop, so entries beyond the board get no notes of their own.
  void Panels(const char* a_name, std::optional<SaveData::BlockInfo>& a_panels, size_t a_cells) {
    if (!a_panels) return;
    if (a_panels->size() > a_cells) {
      Note(std::string(a_name) + " " + std::to_string(a_panels->size()) + " entries -> " + std::to_string(a_cells) +
           " (one a cell)");
      a_panels->resize(a_cells);
    }
    for (size_t i = 0; i < a_panels->size(); ++i) {
      std::optional<BlockParam>& panel = (*a_panels)[i];
      if (!panel) continue;
      const std::string name = std::string(a_name) + "[" + std::to_string(i) + "]";
      // A kind has no meaningful nearest value, so the panel is emptied instead of clamped. Its
      // slot stays in the list, which keeps later panels on their cells. Kind 7 at index 3 is
      // noted as "m_BlockInfo[3] kind 7 dropped".
      if (panel->m_BlockId < 0 || panel->m_BlockId > kBlockKindMax) {
        Note(name + " kind " + std::to_string(panel->m_BlockId) + " dropped");
        panel.reset();
        // The slot holds no panel any more, so the clamp of m_Num below must not be reached.
        continue;
      }
      Clamp(name + ".m_Num", panel->m_Num, 0, SaveDataRepair::PanelNumMax());
    }
  }

  // The enemy the record fights, as the game start chooses it: Satan only ever
  // comes first in his stage, and no enemy has more hit points than its full.
  void Enemy(SaveData& a_record) {
    if (a_record.m_EnemySatan && a_record.m_NowStageLevel < 1) {
      // The game start fights stage 1's first enemy for a level below 1.
      Note("m_EnemySatan true -> false (stage level " + std::to_string(a_record.m_NowStageLevel) + ")");
      a_record.m_EnemySatan = false;
    }
    if (a_record.m_EnemySatan) Clamp("m_NowStageEnemy", a_record.m_NowStageEnemy, 1, 1);
    if (a_record.m_NowStageLevel < 1) return;
    const ParamStage& stage =
        a_record.m_EnemySatan
            ? ParamStage::GetSatan(a_record.m_NowStageLevel, SatAdd(a_record.m_EnemySatanDeadCnt, 1))
            : ParamStage::Get(a_record.m_NowStageLevel, a_record.m_NowStageEnemy);
    Clamp("m_EnmeyHp", a_record.m_EnmeyHp, std::numeric_limits<int32_t>::min(), stage.GetMonster().GetHpMax());
  }

  // The chest on offer: its remaining moves, and the silver chance below
  // the most its step reaches.
  void Chests(SaveData& a_record) {
    Clamp("m_AdsBoxPercentSilver", a_record.m_AdsBoxPercentSilver, 0,
          SaveData::AdsBoxPercentSilverMax(a_record.kAdsBoxPercentSilver));
    if (a_record.m_AdsBoxType == SaveData::kAdsBoxNone) return;
    const int32_t most =
        a_record.m_AdsBoxType == SaveData::kAdsBoxSilver ? SaveData::kAdsBoxDispSilver : SaveData::kAdsBoxDispBronze;
    Clamp("m_AdsBoxDispCount", a_record.m_AdsBoxDispCount, 1, most);
  }

  void Note(const std::string& a_line) {
    if (m_Notes) m_Notes->push_back(a_line);
  }

 private:
  std::vector<std::string>* m_Notes;
};

}  // namespace

size_t SaveDataRepair::BoardCells() {
  const GlobalMgr* global = GlobalMgr::GetInstance();
  // Supplies the default grid when no instance exists yet; 6 x 5 then gives 30 cells.
  const GlobalMgr defaults;
  const GlobalMgr& grid = global ? *global : defaults;
  // Both sides are widened before the multiplication, so the product is formed in size_t.
  return static_cast<size_t>(grid.GetGridSizeWidth()) * static_cast<size_t>(grid.GetGridSizeHeight());
}

int32_t SaveDataRepair::PanelNumMax() {
  // Taken at the top reincarnation level, so the limit does not depend on the levels in the record
  // being mended.
  return ParamCalc::GetRebornValWithLv(RebornType::PaneCount, ParamCalc::kRebornLvMax);
}

void SaveDataRepair::Apply(SaveData& a_record, std::vector<std::string>* a_notes) {
  Mender mend(a_notes);
  for (const auto& bound : kIntBounds) mend.Clamp(bound.m_Name, a_record.*bound.m_Field, bound.m_Min, bound.m_Max);
  for (const auto& bound : kRecodeBounds) {
    mend.Clamp(bound.m_Name, a_record.*bound.m_Field, bound.m_Min, bound.m_Max);
  }
  for (size_t t = 0; t < a_record.m_Upgrade.size(); ++t) {
    mend.Clamp("m_Upgrade[" + std::to_string(t) + "]", a_record.m_Upgrade[t], 0, ParamUpgrade::m_Param[t].m_ValMax);
  }
  for (size_t t = 0; t < a_record.m_Reborn.size(); ++t) {
    mend.Clamp("m_Reborn[" + std::to_string(t) + "]", a_record.m_Reborn[t], 0, ParamCalc::kRebornLvMax);
  }
  mend.Enemy(a_record);
  mend.Chests(a_record);
  mend.Clamp("m_TestDefaultNum", a_record.m_TestDefaultNum, 0, PanelNumMax());
  mend.Panels("m_BlockInfo", a_record.m_BlockInfo, BoardCells());
  // The game never writes the upcoming row's list: it is always absent.
  if (a_record.m_BlockInfoNext) {
    mend.Note("m_BlockInfoNext " + std::to_string(a_record.m_BlockInfoNext->size()) + " entries dropped (never saved)");
    a_record.m_BlockInfoNext.reset();
  }
}
