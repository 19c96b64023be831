#pragma once
// Whether a window still holds its picture after a present, so that a frame
// may draw only what changed straight into it.
//
// Asked only of drivers that draw with the CPU (Mesa's llvmpipe, softpipe and
// swrast): there a present copies the back buffer out and leaves it as it
// was, and copying a kept picture into the window would cost as much as
// drawing it. A graphics card's driver may hand over another buffer at any
// present (a fullscreen flip), and its copy of a kept texture costs little.
//
// The first picture carries a faint mark in its corner pixel; the mark must
// still be there when the next frame starts. A driver that swaps two buffers
// or hands over a fresh one shows no mark then.

#include <SDL.h>

// Whether a_renderer's OpenGL driver draws with the CPU. a_anyTexture is any
// texture of a_renderer (it makes the renderer's context current).
bool DrawsWithCpu(SDL_Renderer* a_renderer, SDL_Texture* a_anyTexture);
// Marks the corner pixel of the picture about to be presented.
void MarkCorner(SDL_Renderer* a_renderer);
// Whether the window, presented since MarkCorner, still holds the mark.
bool CornerMarked(SDL_Renderer* a_renderer);
