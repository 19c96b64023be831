#pragma once
// The three skills, each paid for with a full gauge of its colour: the eraser
// (red) takes any one panel, the slider (blue) turns one row by one cell, the
// palette (green) gives every panel of the tapped kind one new colour. A skill
// is not a move: the move counters, the combo and a boss's steps stay as they
// were. What a skill did comes back as a value, which the battle screen shows;
// the board then settles as after a move, with no gold chest and no blank
// panel coming in.

#include <cstdint>
#include <optional>

#include "board/Board.h"
#include "board/Draw.h"
#include "board/Move.h"
#include "fight/Strike.h"
#include "tables/ParamTips.h"

class ParamEnemy;
class SaveData;

namespace fight {

// Numbered as the board's colours and the footer's gauges are.
enum class Skill : int32_t { Red = 0, Blue = 1, Green = 2, None = 3 };

// "Red", "Blue", "Green" or "None", as the headless dump and the bot write it.
const char* SkillName(Skill a_skill);

// A skill's gauge on the record: its charge and what the skill costs now (its
// upgrade lowers the cost). None has no gauge and is never usable.
struct Gauge {
  int32_t charge = 0;
  int32_t cost = 0;
  bool usable = false;
  // How much more charge the skill needs; 0 once it is usable.
  int32_t needed = 0;
};
Gauge GaugeOf(const SaveData& a_save, Skill a_skill);

// Where a skill is aimed: the tapped cell of the eraser and the palette; the
// slider's row (cell.row) and the way it is pushed.
struct SkillTarget {
  board::Cell cell;
  bool toLeft = false;
};

struct SkillUsed {
  // The board after the skill, before anything falls; the eraser's cell still
  // holds its panel and is the one cell erased->emptied holds.
  board::Board board;
  // The cells whose panels changed where they are, in reading order: the
  // palette's recoloured panels, the slider's row.
  board::CellList changed;
  // The eraser's move and what it did to the fight: no blow, combo, treasure
  // or move count; its panel's number noted in the records; a boss or Satan
  // already at no hit points kept at 1.
  std::optional<board::Move> erased;
  Strike strike;
  // The charge taken off the skill's gauge.
  int32_t paid = 0;
  // Using a skill raises its tip.
  ParamTipsData::eTips tip = ParamTipsData::eTips::ID8;
};

// a_skill used on a_board at a_target in the fight against a_enemy (none on a
// bare board), paid on the record; the palette draws its colour with a_draw.
// Nothing changes and nothing comes back when the gauge is not full or the
// target lies off the board.
std::optional<SkillUsed> UseSkill(SaveData& a_save, const board::Board& a_board, Skill a_skill,
                                  SkillTarget a_target, const ParamEnemy* a_enemy,
                                  const board::Draw& a_draw);

}  // namespace fight
