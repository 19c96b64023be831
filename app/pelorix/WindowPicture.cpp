#include "WindowPicture.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// The name of the OpenGL driver behind a_renderer, or null.
const char* DriverName(SDL_Texture* a_anyTexture) {
  constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
  using GetString = const unsigned char* (*)(unsigned);
  if (!a_anyTexture || SDL_GL_BindTexture(a_anyTexture, nullptr, nullptr) != 0) return nullptr;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  SDL_GL_UnbindTexture(a_anyTexture);
  return name;
}

bool DrawsWithCpu(SDL_Renderer* a_renderer, SDL_Texture* a_anyTexture) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(a_renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))
    return false;
  const char* name = DriverName(a_anyTexture);
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                  std::strstr(name, "swrast"));
}

// Presents the window with a grey corner pixel of a_level. Only that pixel is
// drawn: a whole picture more at start costs the driver memory it keeps.
void PresentMark(SDL_Renderer* a_renderer, Uint8 a_level) {
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_SetRenderTarget(a_renderer, nullptr);
  SDL_RenderSetClipRect(a_renderer, nullptr);
  SDL_SetRenderDrawBlendMode(a_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(a_renderer, a_level, a_level, a_level, 255);
  SDL_RenderFillRect(a_renderer, &corner);
  SDL_RenderPresent(a_renderer);
}

}  // namespace

bool WindowKeepsPicture(SDL_Renderer* a_renderer, SDL_Texture* a_anyTexture) {
  if (!DrawsWithCpu(a_renderer, a_anyTexture)) return false;
  // Levels a window of few colours still tells apart; dark enough to pass
  // unseen before the first picture. A driver that swaps two buffers shows
  // the first again, one that hands over a fresh buffer neither.
  constexpr Uint8 kFirst = 0x20, kSecond = 0x40, kNear = 0x08;
  PresentMark(a_renderer, kFirst);
  PresentMark(a_renderer, kSecond);
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  if (SDL_RenderReadPixels(a_renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0)
    return false;
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((pixel >> shift) & 0xff) - kSecond) > kNear) return false;
  return true;
}
