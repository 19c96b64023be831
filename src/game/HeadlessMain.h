#pragma once
// The game without a window: plays a script or the greedy bot from the command
// line's options, then writes the state if asked. The program's exit code:
// 0 when the script (or the bot's run) went through, 1 when a command failed
// or the bot found a broken rule, 2 for options or files that cannot be used,
// 3 when the run went through but at least one save wrote nothing.

#include <iosfwd>

#include "game/HeadlessOptions.h"

namespace HeadlessMain {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitSaveFailed = 3;

// a_script is read when the options name no script file and no bot; reports
// go to a_out, failures to a_err.
int Run(const HeadlessOptions& a_options, std::istream& a_script, std::ostream& a_out, std::ostream& a_err);

}  // namespace HeadlessMain
