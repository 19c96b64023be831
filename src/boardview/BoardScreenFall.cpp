// A fall and a refill on screen: each moved panel is drawn from the cell its
// value came from, and all of them slide into place together.

#include <algorithm>

#include "boardview/BlockObject.h"
#include "boardview/BoardScreen.h"

namespace {

// The fall covers its whole way in a third of a second.
constexpr float kFallSpeed = 3;

}  // namespace

void BoardScreen::ShowDrop(const board::Drop& a_drop) {
  for (int32_t c = 0; c < m_Width; ++c) {
    for (int32_t r = 0; r < m_Height; ++r) {
      BlockObject& cell = Block(c, r);
      if (a_drop.empty.Has(c, r)) {
        cell.SetVisible(false);
        continue;
      }
      // A moved panel falls from the cell it was last drawn in.
      const board::Cell from = a_drop.from[a_drop.board.Index(c, r)];
      if (from == board::Cell{c, r}) continue;
      cell.SetParam(a_drop.board.At(c, r));
      cell.SetVisible(true);
      cell.SetPosOld(from.column, from.row);
    }
  }
  m_FallProgress = 0;
}

bool BoardScreen::ShowRefill(const board::Refill& a_refill, const board::CellSet& a_filled) {
  if (a_filled.Empty()) return false;
  for (int32_t c = 0; c < m_Width; ++c) {
    for (int32_t r = 0; r < m_Height; ++r) {
      if (!a_filled.Has(c, r)) continue;
      BlockObject& cell = Block(c, r);
      cell.SetParam(a_refill.board.At(c, r));
      cell.SetVisible(true);
      const board::Cell from = a_refill.from[a_refill.board.Index(c, r)];
      cell.SetPosOld(from.column, from.row);
    }
  }
  m_FallProgress = 0;
  return true;
}

bool BoardScreen::StepFall(float a_dt) {
  const float raw = m_FallProgress + kFallSpeed * a_dt;
  m_FallProgress = std::min(raw, 1.0f);
  const bool arrived = raw > 1;
  for (int32_t r = 0; r < m_Height; ++r) {
    for (int32_t c = 0; c < m_Width; ++c) {
      BlockObject& cell = Block(c, r);
      if (cell.GetPosOldX() == c && cell.GetPosOldY() == r) continue;
      // Every falling panel starts and lands together, however far it drops.
      const float x =
          engine::Lerp(GetBlockPosX(cell.GetPosOldX()), GetBlockPosX(c), m_FallProgress);
      const float y =
          engine::Lerp(GetBlockPosY(cell.GetPosOldY()), GetBlockPosY(r), m_FallProgress);
      cell.element()->localPosition = {x, y};
      if (arrived) cell.SetPosOld(c, r);
    }
  }
  return arrived;
}
