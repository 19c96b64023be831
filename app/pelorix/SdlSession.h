#pragma once
// SDL and its helpers, started together and shut down in the right order
// whatever happens.

#include <SDL.h>
#include <SDL_ttf.h>

struct SdlSession {
  bool ok = false;
  explicit SdlSession(Uint32 a_flags) {
    ok = SDL_Init(a_flags) == 0 && TTF_Init() == 0;
  }
  ~SdlSession() {
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};
