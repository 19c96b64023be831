#pragma once
// The slider's drag on screen. A press on the board while the slider is armed
// takes the pressed row, which follows the pointer sideways, at most one cell;
// let go, the drag says whether the row turns (a drag of at least half a cell)
// and which way, or goes back. A press and release away from the board, after
// the press on the gauge that armed the slider, puts the slider back.

#include <cstdint>
#include <optional>

class BoardScreen;

class RowDrag {
 public:
  enum class Step { Waiting, Following, PutBack, TooShort, TurnLeft, TurnRight };

  explicit RowDrag(BoardScreen& a_screen) : m_Screen(a_screen) {}

  // The slider has just been armed by a press on its gauge, still under way.
  void Arm() { m_AwayPresses = kJustArmed; }
  // The slider is no longer armed: no press away from the board is counted.
  void Disarm() { m_AwayPresses = 0; }
  // A press on the board takes row a_row, pressed at a_atX on screen.
  void Take(int32_t a_row, float a_atX);
  bool Dragging() const { return m_Dragging; }
  int32_t row() const { return m_Row; }

  // One frame of the pointer: whether it went down and up, and where it is
  // now (nothing without a pointer). A row taken follows it; a drag too short
  // puts the row back. A turning drag leaves the row where it is, for the
  // caller to turn and Drop.
  Step Follow(bool a_wentDown, bool a_wentUp, std::optional<float> a_nowX);
  // The row goes back to its place and the drag ends.
  void Drop();

 private:
  static constexpr int32_t kJustArmed = -1;

  BoardScreen& m_Screen;
  bool m_Dragging = false;
  int32_t m_Row = 0;
  float m_AtX = 0;
  // Presses away from the board since the slider was armed (kJustArmed while
  // the arming press is still under way).
  int32_t m_AwayPresses = 0;
};
