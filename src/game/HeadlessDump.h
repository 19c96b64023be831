#pragma once
// The state of a running game as one JSON object, for bug reports and tests:
//   {"mode": "<battle flow mode>", "save": <the record in memory, as the save
//    file's JSON object>, "board": [[kind, num], ...],
//    "windows": ["Config", "Credit", ...], "share": "<last shared text>"}
// The board lists the cells in the save record's order, entry x * H + y. Before
// the game's first frame there is no battle flow yet: mode null, board [].
// The windows are the ones shown, by the name of their template, in drawing
// order (topmost last). The share is null before the first share, and when the
// game shares through a real service rather than the recorder.

#include <string>

class GameHost;

namespace HeadlessDump {

std::string Text(GameHost& a_host);
// Writes Text to a_path; false with a_error set when the file cannot be written.
bool Write(GameHost& a_host, const std::string& a_path, std::string& a_error);

}  // namespace HeadlessDump
