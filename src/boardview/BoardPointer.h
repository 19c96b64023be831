#pragma once
// The player's finger on the board's panels, as the cells report it: the
// press (the cell, the sum of its group, how long it is held, whether it was
// taken back), the tap it completes, and a tap made while the board was
// locked, kept for the moment it opens again. It decides no move: the battle
// flow takes the tap and plays it.

#include <cstdint>
#include <optional>

#include "board/Board.h"
#include "engine/Math.h"

class BoardPointer {
 public:
  struct Press {
    bool down = false;
    // Slid off the panel, or spent on showing the held sum: letting go makes no tap.
    bool cancelled = false;
    float heldFor = 0;
    board::Cell cell;
    int32_t sum = 0;    // the held sum of the cell's group
    engine::Vec2 at{};  // on screen, where the slider's drag starts
  };
  // A tap on the locked board is kept, the latest only; it is played when
  // the board opens within kKeptTapSeconds of it, on the cell it was made on.
  static constexpr double kKeptTapSeconds = 0.2;

  // The board takes presses and taps while open: the wait for a touch and a
  // skill's wait for its target open it; their ends and a fresh board lock it.
  void Open();
  void Lock() { m_Open = false; }
  bool IsOpen() const { return m_Open; }

  // The cells' reports. Down is taken only on the open board (true then).
  bool Down(board::Cell a_cell, int32_t a_sum, engine::Vec2 a_at);
  void Click(board::Cell a_cell);
  void Up();
  void Exit() { m_Press.cancelled = true; }
  // The held-finger clock, once per frame while the board waits for a touch.
  void Hold(float a_dt);
  // The press has been held on a group long enough to show its sum.
  bool ShowsHeldSum() const;
  // Seconds until a press held now would show the sum, engine::Behaviour::kNoWake
  // when none is held.
  float UntilHeldSum() const;
  // A fresh board forgets the finger held on it.
  void Forget();

  // A tap kept from just before the board last opened becomes the tap to
  // play, unless a tap waits already or a_held (a window holds the fight).
  // The kept tap is let go either way.
  void PlayKeptTap(bool a_held);
  // The tap to play next, taken (and so no longer waiting).
  std::optional<board::Cell> TakeTap();
  void DropTap() { m_Tap.reset(); }

  const Press& press() const { return m_Press; }
  const std::optional<board::Cell>& PendingTap() const { return m_Tap; }
  bool KeepsATap() const { return m_Kept.has_value(); }

 private:
  struct KeptTap {
    board::Cell cell;
    double at;  // real time
  };
  bool m_Open = false;
  double m_OpenedAt = 0;  // real time
  Press m_Press;
  std::optional<board::Cell> m_Tap;
  std::optional<KeptTap> m_Kept;
};
