#include "boardview/RowDrag.h"

#include <algorithm>
#include <cmath>

#include "boardview/BoardScreen.h"

namespace {

// A drag moves its row at most one cell; one of at least half a cell turns it.
constexpr float kDragMax = BoardScreen::kBlockSize;
constexpr float kDragTurns = BoardScreen::kBlockSize / 2;

}  // namespace

void RowDrag::Take(int32_t a_row, float a_atX) {
  m_Dragging = true;
  m_Row = a_row;
  m_AtX = a_atX;
}

RowDrag::Step RowDrag::Follow(bool a_wentDown, bool a_wentUp, std::optional<float> a_nowX) {
  if (!m_Dragging) {
    if (m_AwayPresses == kJustArmed) {
      m_AwayPresses = 0;
      return Step::Waiting;
    }
    if (m_AwayPresses == 0 && a_wentDown) m_AwayPresses = 1;
    return m_AwayPresses == 1 && a_wentUp ? Step::PutBack : Step::Waiting;
  }
  const float nowX = a_nowX.value_or(m_AtX);
  const float d = std::min(std::fabs(m_AtX - nowX), kDragMax);
  const bool toRight = nowX >= m_AtX;
  m_Screen.rowElement(m_Row)->localPosition = {toRight ? d : -d, 0};
  if (!a_wentUp) return Step::Following;
  if (d < kDragTurns) {
    Drop();
    return Step::TooShort;
  }
  // One cell, however far the pointer went.
  return toRight ? Step::TurnRight : Step::TurnLeft;
}

void RowDrag::Drop() {
  if (m_Dragging) m_Screen.rowElement(m_Row)->localPosition = {0, 0};
  m_Dragging = false;
}
