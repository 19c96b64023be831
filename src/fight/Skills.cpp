/*
 * Checks, carries out and charges for one skill. GaugeOf compares charge with cost, and UseSkill
 * builds the resulting board as a new value, leaving a_board untouched for comparison. The record
 * is written only after the target and the gauge have both passed, so a refused skill costs
 * nothing.
 */
#include "fight/Skills.h"

#include "board/Skills.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"

namespace fight {

const char* SkillName(Skill a_skill) {
  switch (a_skill) {
    case Skill::Red: return "Red";
    case Skill::Blue: return "Blue";
    case Skill::Green: return "Green";
    case Skill::None: break;
  }
  return "None";
}

Gauge GaugeOf(const SaveData& a_save, Skill a_skill) {
  Gauge gauge;
  switch (a_skill) {
    case Skill::Red: gauge = {a_save.m_BlockRed, a_save.GetBlockSkillRedUsed()}; break;
    case Skill::Blue: gauge = {a_save.m_BlockBlue, a_save.GetBlockSkillBlueUsed()}; break;
    case Skill::Green: gauge = {a_save.m_BlockGreen, a_save.GetBlockSkillGreenUsed()}; break;
    // Leaves before the comparison below, where a charge of 0 against a cost of 0 would count as
    // usable.
    case Skill::None: return gauge;
  }
  gauge.usable = gauge.charge >= gauge.cost;
  // A charge of 12 against a cost of 20 needs 8 more.
  gauge.needed = gauge.usable ? 0 : gauge.cost - gauge.charge;
  return gauge;
}

std::optional<SkillUsed> UseSkill(SaveData& a_save, const board::Board& a_board, Skill a_skill,
                                  SkillTarget a_target, const ParamEnemy* a_enemy,
                                  const board::Draw& a_draw) {
  const board::Cell at = a_target.cell;
  // The slider uses only the row, so its column may hold anything; the other skills need a real
  // cell.
  const bool onBoard = a_skill == Skill::Blue ? at.row >= 0 && at.row < a_board.height()
                                              : a_board.Contains(at.column, at.row);
  const Gauge gauge = GaugeOf(a_save, a_skill);
  if (!onBoard || !gauge.usable) return std::nullopt;

  SkillUsed used;
  switch (a_skill) {
    case Skill::Red: {
      const board::Move move =
          board::EraseOne(a_board, at, ParamCalc::GetRebornVal(RebornType::PaneCount));
      used.board = board::AfterMove(a_board, move);
      used.strike = StrikeWith(a_save, move, true, a_enemy, a_draw);
      used.erased = move;
      break;
    }
    case Skill::Blue:
      used.board = board::RotateRow(a_board, at.row, a_target.toLeft);
      for (int32_t c = 0; c < a_board.width(); ++c) used.changed.push_back({c, at.row});
      break;
    case Skill::Green: {
      // The kind is read from a_board, and so are the cells in the loop below, because the
      // recoloured board no longer shows which panels had it.
      const int32_t tapped = a_board.At(at.column, at.row).m_BlockId;
      used.board = board::Recolour(a_board, tapped, board::PaletteColour(tapped, a_draw));
      for (int32_t r = 0; r < a_board.height(); ++r)
        for (int32_t c = 0; c < a_board.width(); ++c)
          if (a_board.At(c, r).m_BlockId == tapped) used.changed.push_back({c, r});
      break;
    }
    case Skill::None: return std::nullopt;
  }
  a_save.UsedSkill(static_cast<int32_t>(a_skill));
  // The cost comes from the gauge as read before UsedSkill, so it is the price the check was made
  // against.
  used.paid = gauge.cost;
  return used;
}

}  // namespace fight
