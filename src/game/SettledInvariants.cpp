/*
 * Compares the board's values, the panels on screen, the skill prompt, the chest button and the
 * saved record with one another, and names the first disagreement. Check walks the board, then
 * goes on to skills, the position in the succession, chests and progress. Each helper returns an
 * empty string when its rules hold, and the first text that is not empty ends the run, so later
 * rules can rely on earlier ones. The map comes in as a const reference, while the record is read
 * from the shared SaveData::Instance().
 */
#include "game/SettledInvariants.h"

#include <cmath>

#include "battle/MapMgr.h"
#include "board/ParamDefine.h"
#include "boardview/BlockObject.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"
#include "tables/ParamUpgrade.h"
#include "ui/ResMgr.h"

namespace SettledInvariants {

namespace {

// Layout positions are whole units; the fall's last step may leave a rounding.
constexpr float kPositionTolerance = 0.01f;

std::string CellName(int32_t a_column, int32_t a_row) {
  return "cell " + std::to_string(a_column) + " " + std::to_string(a_row);
}

// Sets the block on screen against the board's value for the same column and row: first that it is
// visible and at rest, then that the value is legal, last that the two agree.
std::string CheckCell(const MapMgr& a_map, int32_t a_column, int32_t a_row) {
  const BlockObject& cell = a_map.panels().Block(a_column, a_row);
  const std::string name = CellName(a_column, a_row);
  if (!cell.IsVisible()) return name + " is empty";
  // A block at rest has its own cell as its old position. One at column 2, row 3 with the old
  // position 2 1 is reported as still falling from 2 1.
  if (cell.GetPosOldX() != a_column || cell.GetPosOldY() != a_row)
    return name + " is still falling from " + std::to_string(cell.GetPosOldX()) + " " +
           std::to_string(cell.GetPosOldY());
  const engine::Vec2 at = cell.element()->localPosition;
  // Each axis is compared on its own, x by the column and y by the row: 0.005 off passes, 0.02 off
  // fails.
  if (std::fabs(at.x - a_map.panels().GetBlockPosX(a_column)) > kPositionTolerance ||
      std::fabs(at.y - a_map.panels().GetBlockPosY(a_row)) > kPositionTolerance)
    return name + " rests at " + std::to_string(at.x) + ", " + std::to_string(at.y) + " instead of its place";
  const BlockParam& value = a_map.board().At(a_column, a_row);
  if (!ParamDefine::IsKind(value.m_BlockId)) return name + " has the kind " + std::to_string(value.m_BlockId);
  // Zero and the maximum itself are both allowed.
  if (value.m_Num < 0 || value.m_Num > BlockObject::GetNumMax())
    return name + " has the number " + std::to_string(value.m_Num) + ", beyond the panel maximum " +
           std::to_string(BlockObject::GetNumMax());
  // The value is known to be in range here, so a failure means that the screen and the board have
  // drifted apart.
  if (cell.GetParam() != value)
    return name + " shows " + std::to_string(cell.GetNum()) + " of kind " + std::to_string(cell.GetType()) +
           " but holds " + std::to_string(value.m_Num) + " of kind " + std::to_string(value.m_BlockId);
  return {};
}

// Holds the stage, enemy number, Satan flag and hit points of the record against the enemy the map
// is fighting.
std::string CheckPosition(const MapMgr& a_map) {
  const SaveData& save = SaveData::Instance();
  if (save.m_PlayerLife < 0 || save.m_PlayerLife > SaveData::kPlayerLifeMax)
    return "hearts at " + std::to_string(save.m_PlayerLife);
  if (save.m_NowStageLevel < 1) return "stage level " + std::to_string(save.m_NowStageLevel);
  if (save.m_NowStageEnemy < 1 || save.m_NowStageEnemy > ParamStage::kEnemyNum)
    return "enemy number " + std::to_string(save.m_NowStageEnemy);
  const ParamEnemy* enemy = a_map.enemy();
  // Must stay ahead of the rules below, which all use the pointer.
  if (!enemy) return "no enemy is being fought";
  // Once the flag and the enemy agree, the next two rules can go by the flag alone.
  if (save.m_EnemySatan != enemy->IsSatan())
    return std::string("the Satan flag is ") + (save.m_EnemySatan ? "set" : "clear") + " against " + enemy->GetName();
  if (save.m_EnemySatan && save.m_NowStageEnemy != 1)
    return "Satan is fought at enemy number " + std::to_string(save.m_NowStageEnemy);
  // Both sides must be true or both false: a boss before number kEnemyNum fails, and so does an
  // ordinary enemy at it. Satan is left out, having the rule above.
  if (!save.m_EnemySatan && enemy->IsBoss() != (save.m_NowStageEnemy == ParamStage::kEnemyNum))
    return enemy->GetName() + " is fought as enemy number " + std::to_string(save.m_NowStageEnemy);
  if (save.m_EnmeyHp > enemy->GetHpMax())
    return "enemy hit points " + std::to_string(save.m_EnmeyHp) + " above the full " +
           std::to_string(enemy->GetHpMax());
  return {};
}

// What coins, upgrades and reincarnations may leave in the record.
std::string CheckProgress() {
  const SaveData& save = SaveData::Instance();
  if (save.m_CoinNum < 0 || save.m_CoinNum > ParamCalc::kCoinMax) return "coins at " + std::to_string(save.m_CoinNum);
  // Each upgrade has its own ceiling in its table row, while the bonuses further down share a
  // single one.
  for (const ParamUpgrade& row : ParamUpgrade::m_Param) {
    const int32_t level = save.GetUpgradeCount(row.m_Type);
    if (level < 0 || level > row.m_ValMax)
      return "upgrade " + std::to_string(static_cast<int32_t>(row.m_Type)) + " at level " + std::to_string(level);
  }
  for (int32_t t = 0; t < kRebornTypeNum; ++t) {
    const int32_t level = save.GetRebornCount(static_cast<RebornType>(t));
    if (level < 0 || level > ParamCalc::kRebornLvMax)
      return "bonus " + std::to_string(t) + " at level " + std::to_string(level);
  }
  return {};
}

// With no skill selected, nothing on screen says one is.
std::string CheckSkills(const MapMgr& a_map) {
  const SaveData& save = SaveData::Instance();
  // Names and gauges are paired by index, so entry 1 is "blue" with m_BlockBlue; reordering one
  // array means reordering the other.
  const char* const names[3] = {"red", "blue", "green"};
  const int32_t gauges[3] = {save.m_BlockRed, save.m_BlockBlue, save.m_BlockGreen};
  for (int i = 0; i < 3; ++i)
    if (gauges[i] < 0) return std::string("the ") + names[i] + " gauge at " + std::to_string(gauges[i]);
  // With a skill armed the overlays and the window may show, so the rest is skipped; the gauges
  // are checked either way.
  if (a_map.ArmedSkill() != MapMgr::eSkill::None) return {};
  // An overlay that is null counts as hidden.
  for (const engine::Element* e :
       {a_map.skillPrompt().boardOverlay(), a_map.skillPrompt().rowOverlay()})
    if (e && e->activeSelf())
      return "the skill overlay " + e->name() + " shows with no skill selected";
  if (a_map.skillPrompt().window()) return "the skill window is open with no skill selected";
  return {};
}

// The chest schedule between two moves, and the footer's button showing it.
std::string CheckChests(const MapMgr& a_map) {
  const SaveData& save = SaveData::Instance();
  const int32_t type = save.m_AdsBoxType;
  if (type != SaveData::kAdsBoxNone && type != SaveData::kAdsBoxSilver && type != SaveData::kAdsBoxBronze)
    return "chest type " + std::to_string(type);
  // The countdown lies between 1 and kAdsBoxInterval when settled; 0 already breaks the rule.
  if (save.m_AdsBoxInterval < 1 || save.m_AdsBoxInterval > SaveData::kAdsBoxInterval)
    return "moves to the next chest at " + std::to_string(save.m_AdsBoxInterval);
  // The step is checked before the chance, because the next rule works out the chance's ceiling
  // from it.
  if (save.kAdsBoxPercentSilver < 0 || save.kAdsBoxPercentSilver > SaveData::kAdsBoxPercentSilverStepMax)
    return "a silver chance step of " + std::to_string(save.kAdsBoxPercentSilver);
  if (save.m_AdsBoxPercentSilver < 0 ||
      save.m_AdsBoxPercentSilver > SaveData::AdsBoxPercentSilverMax(save.kAdsBoxPercentSilver))
    return "a silver chance of " + std::to_string(save.m_AdsBoxPercentSilver);
  const engine::Element* button = a_map.hud().chestButton();
  // With no chest on offer, the remaining moves and the item in the record are not looked at. A
  // null button passes here and below.
  if (type == SaveData::kAdsBoxNone) {
    if (button && button->activeSelf()) return "the chest button shows with no chest on offer";
    return {};
  }
  // Only silver and bronze are left at this point, so whatever is not silver takes the bronze
  // limit.
  const int32_t most = type == SaveData::kAdsBoxSilver ? SaveData::kAdsBoxDispSilver : SaveData::kAdsBoxDispBronze;
  if (save.m_AdsBoxDispCount < 1 || save.m_AdsBoxDispCount > most)
    return "a chest on offer for " + std::to_string(save.m_AdsBoxDispCount) + " more moves";
  // Items count from 0, and Num itself is refused.
  if (save.m_AdsBoxItemType < 0 || save.m_AdsBoxItemType >= static_cast<int32_t>(ResMgr::eAdsItem::Num))
    return "a chest holding item " + std::to_string(save.m_AdsBoxItemType);
  // Asked of bronze only: a silver chest may be on offer with its button hidden and still pass.
  if (type == SaveData::kAdsBoxBronze && button && !button->activeSelf()) return "a bronze chest on offer is not shown";
  return {};
}

}  // namespace

std::string Check(const MapMgr& a_map) {
  // Emptied cells still pending mean the board is not at rest, so this comes before the cell by
  // cell comparison.
  if (!a_map.emptied().Empty()) return "the board still has emptied cells";
  for (int32_t r = 0; r < a_map.GetHeight(); ++r) {
    const engine::Element* row = a_map.panels().rowElement(r);
    // Compared with exactly 0, without the tolerance the cells get: a row shifted by 0.005 already
    // fails.
    if (row->localPosition.x != 0 || row->localPosition.y != 0) return "row " + std::to_string(r) + " is out of place";
    // Row by row, so among several broken cells the one in the lowest row number, then the lowest
    // column, is named.
    for (int32_t c = 0; c < a_map.GetWidth(); ++c)
      if (std::string why = CheckCell(a_map, c, r); !why.empty()) return why;
  }
  if (std::string why = CheckSkills(a_map); !why.empty()) return why;
  if (std::string why = CheckPosition(a_map); !why.empty()) return why;
  if (std::string why = CheckChests(a_map); !why.empty()) return why;
  // Last in line, so its answer, empty or not, is the answer of the whole check.
  return CheckProgress();
}

}  // namespace SettledInvariants
