#pragma once
// The script language of the headless driver: one command a line, "#" starts
// a comment. A bug report is a save file plus a script.
//
//   frames N              run N frames (N up to 10 000 000)
//   until MODE [N]        run until the battle flow is in MODE (a MapMgr::eMode
//                         name); fail after N frames (default 3600, up to
//                         10 000 000)
//   tap PATH              click the element found by each "/"-separated name in
//                         turn, from the scene's root; fail when not found or hidden
//   cell C R              click board cell (column C, row R)
//   hold C R SECONDS      press cell C R, keep it pressed SECONDS (up to 86 400,
//                         a day), release
//   drag C R DX           press cell C R, move the pointer DX canvas units
//                         sideways (a cell is 80; negative is left) over a few
//                         frames, release, and run one frame more
//   press X Y, move X Y, release X Y
//                         the pointer at canvas point X Y (the canvas's centre
//                         is 0 0, y grows upwards), as a finger or the mouse
//                         does it: the element under the point takes it
//   back                  the device's back key
//   video ready RESULT    the headless video service has a video ready, and
//                         every video it shows ends with RESULT: finished,
//                         skipped or failed
//   video off             no video is ready (as at the start of a run)
//   dump FILE             write the state as JSON

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/UntrustedText.h"

namespace HeadlessScript {

struct Command {
  enum class eKind { Frames, Until, Tap, Cell, Hold, Back, Dump, Drag, Press, Move, Release, Video };
  eKind kind = eKind::Frames;
  int count = 0;      // frames N; the frame limit of until
  int column = 0;     // cell, hold, drag
  int row = 0;        // cell, hold, drag
  double seconds = 0;  // hold
  std::string text;   // the mode of until, the path of tap, the file of dump, the video's
                      // result ("finished", "skipped", "failed"; "off" for none ready)
  double x = 0;        // press, move, release; the DX of drag
  double y = 0;        // press, move, release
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
// Larger counts are refused: they are typos, and a run that long is no test.
constexpr int kMaxFrames = 10'000'000;
constexpr double kMaxHoldSeconds = 86'400;
// Pointer coordinates beyond this are typos: the canvas is 640 x 1136.
constexpr double kMaxCanvasUnits = 100'000;
// Words of a script quoted back in a message are cut to this many characters.
constexpr size_t kEchoMax = UntrustedText::kEchoMax;

Parsed Parse(std::string_view a_text);

// a_word as a message quotes it: cut to kEchoMax characters, with "..." when cut.
std::string Echo(std::string_view a_word);

}  // namespace HeadlessScript
