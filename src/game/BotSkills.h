#pragma once
// How the greedy bot plays a skill: on its turn it asks GreedySkill, taps the
// gauge of the skill it chose, and once the skill mode waits for its target
// taps the panel or drags the row. It follows the skill until the board has
// settled, so that settle counts as a skill and not as a move, and checks the
// skill was paid for exactly once.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/GreedySkill.h"
#include "game/HeadlessClock.h"

class GameHost;
class MapMgr;

class BotSkills {
 public:
  BotSkills(GameHost& a_host, HeadlessClock& a_clock) : m_Host(a_host), m_Clock(a_clock) {}

  // On the player's turn: true when the bot chose a skill and tapped its gauge.
  bool OnTouchWait(MapMgr& a_map);
  // Every frame, before the bot's other duties: plays the chosen target and
  // follows the skill to its settle. a_settled is set on the frame the game
  // waits for a touch again after a skill. A non-empty answer is a broken rule.
  std::string Step(MapMgr& a_map, bool& a_settled);
  // A chosen skill has not settled yet.
  bool Busy() const { return m_Stage != eStage::Idle; }

  // By gauge: the eraser, the slider, the palette.
  const std::array<int64_t, 3>& used() const { return m_Used; }
  int64_t usedTotal() const { return m_Used[0] + m_Used[1] + m_Used[2]; }

 private:
  enum class eStage { Idle, Chosen, Settling };

  // Taps or drags the chosen target; false while the pointer cannot reach it yet.
  bool PlayTarget(MapMgr& a_map);

  GameHost& m_Host;
  HeadlessClock& m_Clock;
  eStage m_Stage = eStage::Idle;
  GreedySkill::Plan m_Plan;
  int32_t m_UsedBefore = 0;
  std::array<int64_t, 3> m_Used{};
};
