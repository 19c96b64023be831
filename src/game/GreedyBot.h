#pragma once
// A player that plays by itself, for soak runs: it taps the move GreedyChoice
// picks whenever the game takes a touch, unless a skill helps more (BotSkills),
// spends its coins and reincarnates as BotProgression decides, answers every
// other window with its main button, and checks SettledInvariants after every
// settled move and every skill. It stops at the
// first broken rule, or when the game makes no progress for a long time.

#include <array>
#include <cstdint>
#include <string>

#include "game/BotChests.h"
#include "game/BotProgression.h"
#include "game/BotSkills.h"
#include "game/HeadlessClock.h"

class GameHost;
class MapMgr;

class GreedyBot {
 public:
  // Frames without a settled move, a finished enemy or a game over before the
  // game counts as stuck: minutes of play at any pace the rules set.
  static constexpr int64_t kStuckFrames = 20000;

  struct Report {
    int64_t moves = 0;
    int64_t frames = 0;
    int32_t stageReached = 0;
    int64_t enemiesFinished = 0;
    int64_t satansFinished = 0;
    int64_t gameOvers = 0;
    int64_t upgradesBought = 0;
    int64_t reincarnations = 0;
    int64_t redos = 0;
    std::array<int32_t, kRebornTypeNum> bonusLevels{};  // at the end of the run
    std::array<int64_t, 3> skillsUsed{};                // the eraser, the slider, the palette
    int64_t goldChestsOpened = 0;
    int64_t bronzeChestsOpened = 0;
    int64_t silverChestsOpened = 0;
    int32_t tipsSeen = 0;  // of the tips table, at the end of the run
    double wallSeconds = 0;
    int64_t residentKiB = 0;      // at the end of the run
    int64_t peakResidentKiB = 0;  // the most at any time in the process

    double MovesPerSecond() const { return wallSeconds > 0 ? static_cast<double>(moves) / wallSeconds : 0; }
    std::string Text() const;
  };

  GreedyBot(GameHost& a_host, int64_t a_moves, BotProgression::Settings a_progression = {});

  // Plays until the target of settled moves; empty on success, otherwise why
  // it stopped.
  std::string Run();
  const Report& report() const { return m_Report; }

 private:
  // Taps the title screen and the main button of every open window.
  void AnswerWindows(const MapMgr& a_map);
  void TapAMove(MapMgr& a_map);
  // The counters whose change shows the game moving on.
  int64_t Progress() const;

  GameHost& m_Host;
  HeadlessClock m_Clock;
  int64_t m_Target;
  Report m_Report;
  BotProgression m_Progression;
  BotSkills m_Skills;
  BotChests m_Chests;
  bool m_MoveUnderWay = false;
};
