#pragma once
// The gallery in a window (pelorix --gallery), or one picture of its top for
// a capture run (--gallery --screenshot FILE --frames N).

#include "Options.h"

// The process exit code: 0 after Escape, a closed window or a written
// capture; 1 when the gallery cannot run here (no font, no window).
int RunGallery(const Options& a_options);
