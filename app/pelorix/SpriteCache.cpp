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

// Pictures kept beyond what the current frame uses: enough for the pictures
// of the screen before, so a window that closes does not redraw the board,
// without keeping every screen the game has shown. A full-screen backdrop on
// a large window is about 8 MiB.
constexpr size_t kBudgetBytes = 8u << 20;
// The side a picture is tried at to see whether it is one colour all over.
constexpr int kFlatProbe = 8;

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

bool SpriteCache::IsFlat(const std::string& a_id) {
  if (auto it = m_Flat.find(a_id); it != m_Flat.end()) return it->second;
  bool flat = false;
  if (const std::optional<art::Image> probe = art::RenderSprite(a_id, kFlatProbe, kFlatProbe)) {
    flat = true;
    for (size_t i = 4; i < probe->pixels.size() && flat; i += 4)
      flat = std::equal(probe->pixels.begin() + static_cast<std::ptrdiff_t>(i),
                        probe->pixels.begin() + static_cast<std::ptrdiff_t>(i + 4), probe->pixels.begin());
  }
  m_Flat.emplace(a_id, flat);
  return flat;
}

SDL_Texture* SpriteCache::Get(const std::string& a_id, float a_width, float a_height) {
  int w = Quantise(a_width), h = Quantise(a_height);
  if (w <= 0 || h <= 0 || m_Unknown.count(a_id)) return nullptr;
  if (IsFlat(a_id)) w = h = 1;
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

SDL_Texture* SpriteCache::White() {
  if (m_White) return m_White;
  m_White = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!m_White) return nullptr;
  const uint32_t white = 0xFFFFFFFFu;
  SDL_UpdateTexture(m_White, nullptr, &white, 4);
  SDL_SetTextureBlendMode(m_White, SDL_BLENDMODE_BLEND);
  return m_White;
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
  if (m_White) SDL_DestroyTexture(m_White);
  m_White = nullptr;
  for (auto& [key, entry] : m_Entries) SDL_DestroyTexture(entry.texture);
  m_Entries.clear();
  m_Bytes = 0;
}
