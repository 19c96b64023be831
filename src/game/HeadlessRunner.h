#pragma once
// Plays a headless script (HeadlessScript) against a running game, frame by
// frame at the pace the rules set. A bug report is a save file plus a script.

#include <cstdint>
#include <string>
#include <vector>

#include "game/HeadlessClock.h"
#include "game/HeadlessScript.h"

class GameHost;
namespace engine {
class Element;
}

class HeadlessRunner {
 public:
  explicit HeadlessRunner(GameHost& a_host) : m_Host(a_host), m_Clock(a_host) {}

  // Runs the lines in order and stops at the first that fails. Empty on
  // success, otherwise "line N: why". Mode names are checked before anything
  // runs, so a typo near the end does not cost the whole run.
  std::string Run(const std::vector<HeadlessScript::Line>& a_lines);

  int64_t frames() const { return m_Clock.frames(); }

 private:
  // Empty on success, otherwise why the command failed.
  std::string Execute(const HeadlessScript::Command& a_command);
  std::string Until(const std::string& a_mode, int a_limit);
  // Readies the headless video service with a_result for every video, or
  // "off" for none ready.
  std::string Video(const std::string& a_result);
  std::string Tap(const std::string& a_path);
  std::string Cell(int a_column, int a_row, double a_holdSeconds, bool a_hold);
  std::string Drag(int a_column, int a_row, double a_dx);
  // The board cell a command names, or nothing with a_error saying why.
  engine::Element* BoardCell(int a_column, int a_row, std::string& a_error);
  // The current mode's name; empty before the battle flow exists.
  std::string ModeName() const;

  GameHost& m_Host;
  HeadlessClock m_Clock;
};
