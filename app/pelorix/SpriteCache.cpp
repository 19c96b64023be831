#include "SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "art/SpriteArt.h"
#include "core/Log.h"

namespace {

// Pictures kept beyond what the current frame uses. A full-screen backdrop on
// a large window is about 8 MiB; this keeps a few of them.
constexpr size_t kBudgetBytes = 24u << 20;

}  // namespace

SpriteCache::~SpriteCache() { Clear(); }

int SpriteCache::Quantise(float a_pixels) {
  const int n = static_cast<int>(std::ceil(std::fabs(a_pixels)));
  if (n <= 0) return 0;
  if (n <= 32) return (n + 3) / 4 * 4;
  // Eight steps per octave: at most 1/8 larger than asked for.
  int step = 1;
  while (step * 16 <= n) step *= 2;
  return std::min((n + step - 1) / step * step, art::kMaxSpriteSide);
}

SDL_Texture* SpriteCache::Get(const std::string& a_id, float a_width, float a_height) {
  const int w = Quantise(a_width), h = Quantise(a_height);
  if (w <= 0 || h <= 0 || m_Unknown.count(a_id)) return nullptr;
  Key key{a_id, {w, h}};
  if (auto it = m_Entries.find(key); it != m_Entries.end()) {
    it->second.lastUse = m_Frame;
    return it->second.texture;
  }
  std::optional<art::Image> image = art::RenderSprite(a_id, w, h);
  m_Drew = true;
  if (!image) {
    Log::Write("SpriteCache: no picture \"" + a_id + "\"");
    m_Unknown.insert(a_id);
    return nullptr;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width, image->height);
  if (!texture) {
    Log::Error(std::string("SpriteCache: cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, image->pixels.data(), image->width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  Entry entry{texture, image->pixels.size(), m_Frame};
  m_Bytes += entry.bytes;
  m_Entries.emplace(std::move(key), entry);
  return texture;
}

void SpriteCache::EndFrame() {
  while (m_Bytes > kBudgetBytes) {
    auto oldest = std::min_element(m_Entries.begin(), m_Entries.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    // What this frame draws stays, even over the budget.
    if (oldest == m_Entries.end() || oldest->second.lastUse == m_Frame) break;
    m_Bytes -= oldest->second.bytes;
    SDL_DestroyTexture(oldest->second.texture);
    m_Entries.erase(oldest);
  }
#if defined(__GLIBC__)
  // Drawing a picture takes several times its size in scratch buffers; hand
  // them back to the system rather than keep them for the whole run.
  if (m_Drew) malloc_trim(0);
#endif
  m_Drew = false;
  ++m_Frame;
}

void SpriteCache::Clear() {
  for (auto& [key, entry] : m_Entries) SDL_DestroyTexture(entry.texture);
  m_Entries.clear();
  m_Bytes = 0;
}
