#pragma once
// Whether a window still holds its picture after a present, so that a frame
// may draw only what changed straight into it.
//
// Asked only of drivers that draw with the CPU (Mesa's llvmpipe, softpipe and
// swrast): there a present copies the back buffer out and leaves it as it
// was, and copying a kept picture into the window would cost as much as
// drawing it. A graphics card's driver may hand over another buffer at any
// present (a fullscreen flip), and its copy of a kept texture costs little.

#include <SDL.h>

// True when a_renderer draws with the CPU and its window keeps what it showed:
// two faint marks are presented in the corner in turn, and the second must
// still be there after. Call before the first picture; a_anyTexture is any
// texture of a_renderer (it makes the renderer's context current).
bool WindowKeepsPicture(SDL_Renderer* a_renderer, SDL_Texture* a_anyTexture);
