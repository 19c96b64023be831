#pragma once
// The command line of the game without a window (pelorix --headless ...).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HeadlessOptions {
  std::string dataDir;                // required: the folder of the save file
  std::optional<uint64_t> seed;       // every random source; the clock when absent
  std::string language = "en";        // "ja" or "en"
  std::string script;                 // script file; empty reads standard input
  std::string dump;                   // JSON state written at exit; empty for none
  std::string bot;                    // "greedy" plays by itself instead of a script
  int64_t moves = 0;                  // settled moves the bot plays
  int32_t rebornAt = 0;               // the bot reincarnates from this stage level on; 0 never
  bool redo = false;                  // the bot pays for every redo offered
  bool fast = false;                  // two game steps a frame, as the window's fast pace
};

// a_args are the arguments after the program name, "--headless" among them.
// Nothing, with a_error set, for arguments that make no sense.
std::optional<HeadlessOptions> ParseHeadlessOptions(const std::vector<std::string>& a_args, std::string& a_error);
const char* HeadlessUsageText();
