#include "boardview/BoardPointer.h"

#include <algorithm>

#include "board/Groups.h"
#include "engine/Behaviour.h"
#include "engine/Time.h"

void BoardPointer::Open() {
  m_Open = true;
  m_OpenedAt = engine::Time::realtimeSinceStartup();
}

bool BoardPointer::Down(board::Cell a_cell, int32_t a_sum, engine::Vec2 a_at) {
  if (!m_Open) {
    // A press on the locked board may still become a kept tap.
    m_Press.cancelled = false;
    return false;
  }
  m_Press = Press{true, false, 0, a_cell, a_sum, a_at};
  return true;
}

void BoardPointer::Click(board::Cell a_cell) {
  if (!m_Press.cancelled) {
    if (m_Open)
      m_Tap = a_cell;
    else
      m_Kept = KeptTap{a_cell, engine::Time::realtimeSinceStartup()};
  }
  m_Press.cancelled = false;
}

void BoardPointer::Up() {
  m_Press.down = false;
  m_Press.heldFor = 0;
}

void BoardPointer::Hold(float a_dt) {
  if (!m_Press.down || m_Press.cancelled) return;
  m_Press.heldFor += a_dt;
  // Once the held sum is on show the press is spent, so letting go makes no move.
  if (ShowsHeldSum()) m_Press.cancelled = true;
}

bool BoardPointer::ShowsHeldSum() const {
  return m_Press.sum != 0 && m_Press.down &&
         m_Press.heldFor >= board::kHeldSumSeconds * engine::Time::timeScale();
}

float BoardPointer::UntilHeldSum() const {
  if (!m_Press.down || m_Press.cancelled) return engine::Behaviour::kNoWake;
  return std::max(0.0f, board::kHeldSumSeconds - m_Press.heldFor);
}

void BoardPointer::Forget() {
  m_Press.down = false;
  m_Press.heldFor = 0;
  m_Press.cancelled = false;
}

void BoardPointer::PlayKeptTap(bool a_held) {
  // Only a tap made just before the board settled reads as meant for it;
  // an earlier one was made at a board that has changed since.
  if (m_Kept && m_OpenedAt - m_Kept->at <= kKeptTapSeconds && !m_Tap && !a_held)
    m_Tap = m_Kept->cell;
  m_Kept.reset();
}

std::optional<board::Cell> BoardPointer::TakeTap() {
  std::optional<board::Cell> tap = m_Tap;
  m_Tap.reset();
  return tap;
}
