#include "WindowPicture.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// A grey a window of few colours still tells apart, dark enough to pass
// unseen for a frame; how far a read may stray from it.
constexpr Uint8 kMark = 0x40;
constexpr int kNear = 0x08;
constexpr SDL_Rect kCorner{0, 0, 1, 1};

// The name of the OpenGL driver behind a_anyTexture's renderer, or null.
const char* DriverName(SDL_Texture* a_anyTexture) {
  constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
  using GetString = const unsigned char* (*)(unsigned);
  if (!a_anyTexture || SDL_GL_BindTexture(a_anyTexture, nullptr, nullptr) != 0) return nullptr;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  SDL_GL_UnbindTexture(a_anyTexture);
  return name;
}

}  // namespace

bool DrawsWithCpu(SDL_Renderer* a_renderer, SDL_Texture* a_anyTexture) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(a_renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))
    return false;
  const char* name = DriverName(a_anyTexture);
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                  std::strstr(name, "swrast"));
}

void MarkCorner(SDL_Renderer* a_renderer) {
  SDL_RenderSetClipRect(a_renderer, nullptr);
  SDL_SetRenderDrawBlendMode(a_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(a_renderer, kMark, kMark, kMark, 255);
  SDL_RenderFillRect(a_renderer, &kCorner);
}

bool CornerMarked(SDL_Renderer* a_renderer) {
  Uint32 pixel = 0;
  if (SDL_RenderReadPixels(a_renderer, &kCorner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0)
    return false;
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((pixel >> shift) & 0xff) - kMark) > kNear) return false;
  return true;
}
