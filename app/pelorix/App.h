#pragma once
// The window program from start to exit: data folder, language, window, font,
// sound and the game, then the frame loop (or the capture run).

#include "Options.h"

// The process exit code: 0 after a normal quit or a written capture, 1 when
// the game cannot run here (no font, no window, unwritable data folder).
int RunApp(const Options& a_options);
