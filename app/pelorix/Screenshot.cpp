/*
 * Copies the renderer's current output into a temporary surface, makes it opaque and passes it to
 * WritePng. Any failing step leaves its message in a_error.
 */
#include "Screenshot.h"

#include "PngFile.h"

bool SaveScreenshot(SDL_Renderer* a_renderer, const std::string& a_path, std::string& a_error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(a_renderer, &w, &h) != 0) {
    a_error = SDL_GetError();
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    a_error = SDL_GetError();
    return false;
  }
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, so alpha is byte 3 and the
  // rows suit WritePng.
  bool ok = SDL_RenderReadPixels(a_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
  if (!ok) a_error = SDL_GetError();
  // The canvas is opaque: make sure no stray alpha makes the file look holed.
  if (ok) {
    for (int y = 0; y < h; ++y) {
      auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
    }
    ok = WritePng(a_path, w, h, static_cast<const uint8_t*>(surface->pixels), static_cast<size_t>(surface->pitch),
                  a_error);
  }
  SDL_FreeSurface(surface);
  return ok;
}
