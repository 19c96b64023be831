/*
 * Searches for the skill use that guarantees the largest ten-erase. Choose passes one running best
 * through the eraser, slider and palette searches in turn, skipping those whose gauge is not
 * ready. Each search applies its skill to a copy of the board, measures the outcome with
 * GreedyChoice::LargestTen and offers it to Consider.
 */
#include "game/GreedySkill.h"

#include <algorithm>
#include <vector>

#include "board/Groups.h"
#include "board/Move.h"
#include "board/Skills.h"
#include "game/GreedyChoice.h"

namespace GreedySkill {

namespace {

// These three values index a_ready and are stored in Plan::skill, so they must keep the gauges'
// order.
constexpr int32_t kEraser = 0;
constexpr int32_t kSlider = 1;
constexpr int32_t kPalette = 2;
constexpr int32_t kColours = 3;  // red, blue and green: what the palette draws from

// A tie keeps the earlier plan: if the eraser and the slider both reach 20, the eraser stays.
void Consider(std::optional<Plan>& a_best, const Plan& a_plan) {
  if (!a_best || a_plan.tenSum > a_best->tenSum) a_best = a_plan;
}

void Eraser(const board::Board& a_board, int32_t a_numMax, std::optional<Plan>& a_best) {
  for (int32_t c = 0; c < a_board.width(); ++c) {
    for (int32_t r = 0; r < a_board.height(); ++r) {
      const std::optional<board::Group> group = board::GroupAt(a_board, {c, r});
      if (group && group->size() > 1) continue;  // only a lone panel or a blank one
      const board::Move erase = board::EraseOne(a_board, {c, r}, a_numMax);
      if (const auto ten = GreedyChoice::LargestTen(GreedyChoice::AfterMoveAndFall(a_board, erase)))
        Consider(a_best, {kEraser, {c, r}, false, *ten});
    }
  }
}

void Slider(const board::Board& a_board, std::optional<Plan>& a_best) {
  // Only the row matters to a slider plan, so the middle column stands for it: column 3 on a board
  // 6 wide.
  const int32_t middle = a_board.width() / 2;
  for (int32_t r = 0; r < a_board.height(); ++r)
    for (const bool toLeft : {true, false})
      if (const auto ten = GreedyChoice::LargestTen(board::RotateRow(a_board, r, toLeft)))
        Consider(a_best, {kSlider, {middle, r}, toLeft, *ten});
}

void Palette(const board::Board& a_board, std::optional<Plan>& a_best) {
  std::vector<int32_t> seen;
  for (int32_t c = 0; c < a_board.width(); ++c) {
    for (int32_t r = 0; r < a_board.height(); ++r) {
      const int32_t kind = a_board.At(c, r).m_BlockId;
      // Recolouring acts on a whole kind, so one cell per kind is enough, the first met going
      // column by column.
      if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
      seen.push_back(kind);
      // The colour is drawn: the ten-erase counts only if every draw makes one.
      std::optional<int32_t> surest;
      bool every = true;
      // For kind 0 the draws tried are 1 and 2. If they give tens of 20 and 10, the plan promises
      // 10, the worst case. If either gives none, the loop ends and the kind is dropped.
      for (int32_t colour = 0; colour < kColours && every; ++colour) {
        if (colour == kind) continue;
        const auto ten = GreedyChoice::LargestTen(board::Recolour(a_board, kind, colour));
        every = ten.has_value();
        if (ten && (!surest || *ten < *surest)) surest = ten;
      }
      if (every && surest) Consider(a_best, {kPalette, {c, r}, false, *surest});
    }
  }
}

}  // namespace

std::optional<Plan> Choose(const board::Board& a_board, int32_t a_numMax, const std::array<bool, 3>& a_ready) {
  // A ten-erase already on the board needs no skill.
  if (GreedyChoice::LargestTen(a_board)) return std::nullopt;
  std::optional<Plan> best;
  if (a_ready[kEraser]) Eraser(a_board, a_numMax, best);
  if (a_ready[kSlider]) Slider(a_board, best);
  if (a_ready[kPalette]) Palette(a_board, best);
  return best;
}

}  // namespace GreedySkill
