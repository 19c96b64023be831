#pragma once
// The script language of the headless driver: one command a line, "#" starts
// a comment. A bug report is a save file plus a script.
//
//   frames N              run N frames
//   until MODE [N]        run until the battle flow is in MODE (a MapMgr::eMode
//                         name); fail after N frames (default 3600)
//   tap PATH              click the element found by each "/"-separated name in
//                         turn, from the scene's root; fail when not found or hidden
//   cell C R              click board cell (column C, row R)
//   hold C R SECONDS      press cell C R, keep it pressed SECONDS, release
//   back                  the device's back key
//   dump FILE             write the state as JSON

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace HeadlessScript {

struct Command {
  enum class eKind { Frames, Until, Tap, Cell, Hold, Back, Dump };
  eKind kind = eKind::Frames;
  int count = 0;      // frames N; the frame limit of until
  int column = 0;     // cell, hold
  int row = 0;        // cell, hold
  float seconds = 0;  // hold
  std::string text;   // the mode of until, the path of tap, the file of dump
};

struct Line {
  int number;  // 1-based, for messages
  Command command;
};

struct Parsed {
  std::vector<Line> lines;
  std::string error;  // "line 3: ..." when the script cannot be read
};

constexpr int kDefaultUntilLimit = 3600;

Parsed Parse(std::string_view a_text);

}  // namespace HeadlessScript
