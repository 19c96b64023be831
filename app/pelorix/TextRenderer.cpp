/*
 * Draws texts into SDL textures and keeps them for reuse. Get looks an item up by a key made of
 * what shapes its picture; on a miss, Compose lays the text out, blends its glyphs onto a clear
 * surface, and Get uploads the result. EndFrame counts frames and drops entries that have gone
 * unused, so it should run once per frame after the Get calls.
 */
#include "TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "TextBlock.h"
#include "core/Log.h"
#include "ui/RichText.h"

namespace {

// Texts not shown for this many frames are dropped; a changing number makes a
// new texture every time it changes.
constexpr uint64_t kKeepFrames = 240;

SDL_Color ToSdl(engine::Color a_color) {
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(a_color.r), byte(a_color.g), byte(a_color.b), byte(a_color.a)};
}

// Whatever changes the picture has to be in this key, or Get would return a stale texture. Scales
// and sizes are written to three decimals, so scales of 1.0001 and 1.0002 share an entry.
std::string CacheKey(const DrawItem& a_item, float a_pixelsPerUnit, int a_boxWidth, int a_boxHeight) {
  char buf[192];
  const SDL_Color c = ToSdl(a_item.color), o = ToSdl(a_item.outlineColor);
  // The box's height matters only to a text that shrinks to fit it.
  const int height = a_item.minFontSize > 0 ? a_boxHeight : 0;
  std::snprintf(buf, sizeof buf, "%.3f|%.3f|%d|%d|%02x%02x%02x%02x|%02x%02x%02x%02x|%.3f|%d|%d|%.3f|", a_item.fontSize,
                a_item.minFontSize, a_boxWidth, height, c.r, c.g, c.b, c.a, o.r, o.g, o.b, o.a, a_pixelsPerUnit,
                static_cast<int>(a_item.align), a_item.bold ? 1 : 0, a_item.lineSpacing);
  // The text goes last, after the numeric fields, so a '|' inside it cannot be mistaken for a
  // separator.
  return buf + a_item.id;
}

// The runs are blended onto a clear surface, which leaves its colours
// premultiplied by coverage; the renderer expects plain alpha.
void Unpremultiply(SDL_Surface* a_surface) {
  for (int y = 0; y < a_surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(a_surface->pixels) + y * a_surface->pitch);
    for (int x = 0; x < a_surface->w; ++x) {
      const Uint32 p = row[x];
      const Uint32 a = p >> 24;
      // Alpha 0 would divide by zero, and at 255 the colour is already plain. In between, a
      // channel of 64 under alpha 128 becomes (64 * 255 + 64) / 128 = 128.
      if (a == 0 || a == 255) continue;
      auto channel = [&](int shift) { return std::min<Uint32>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a); };
      row[x] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
  }
}

// Only the horizontal part of the alignment counts here. With 30 pixels to spare a line starts at
// 0, 30 or, when centred, 15.
int HorizontalOffset(engine::eAlign a_align, int a_space) {
  switch (a_align) {
    case engine::eAlign::UpperLeft:
    case engine::eAlign::Left:
    case engine::eAlign::LowerLeft:
      return 0;
    case engine::eAlign::UpperRight:
    case engine::eAlign::Right:
    case engine::eAlign::LowerRight:
      return a_space;
    default:
      return a_space / 2;
  }
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* a_renderer, const FontChoice& a_fonts)
    : m_Renderer(a_renderer), m_Fonts(a_fonts) {
  if (!ok()) Log::Error("TextRenderer: " + m_Fonts.error());
}

TextRenderer::~TextRenderer() { Clear(); }

// The cache keeps ownership of the texture: callers must not destroy it, and it stays valid only
// until EndFrame drops the entry or Clear runs.
TextRenderer::Rendered TextRenderer::Get(const DrawItem& a_item, float a_pixelsPerUnit, int a_boxWidth,
                                         int a_boxHeight) {
  std::string key = CacheKey(a_item, a_pixelsPerUnit, a_boxWidth, a_boxHeight);
  if (auto it = m_Entries.find(key); it != m_Entries.end()) {
    it->second.lastUse = m_Frame;
    return it->second.rendered;
  }
  Rendered rendered;
  if (SDL_Surface* surface = Compose(a_item, a_pixelsPerUnit, a_boxWidth, a_boxHeight)) {
    rendered.texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
    rendered.width = surface->w;
    rendered.height = surface->h;
    SDL_FreeSurface(surface);
    if (rendered.texture) {
      SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(rendered.texture, SDL_ScaleModeLinear);
    }
  }
  // A null texture is stored too, so a text that draws nothing is not laid out again on each
  // frame.
  m_Entries.emplace(std::move(key), Entry{rendered, m_Frame});
  return rendered;
}

SDL_Surface* TextRenderer::Compose(const DrawItem& a_item, float a_pixelsPerUnit, int a_boxWidth, int a_boxHeight) {
  if (!ok()) return nullptr;
  const TextBlock block = LayOutBlock(m_Fonts, a_item, a_pixelsPerUnit, a_boxWidth, a_boxHeight);
  if (block.width == 0) return nullptr;
  const int outline = block.outline;

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) return nullptr;
  SDL_FillRect(target, nullptr, 0);

  // Outlines first, then the letters over them, so one run's outline never
  // covers its neighbour's letters.
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    int y = outline;
    for (const TextBlock::Line& line : block.lines) {
      // The space to share out is what the line leaves of the width inside the outline, so the
      // widest line has none and starts at the same place under each alignment.
      const int left = outline + HorizontalOffset(a_item.align, block.width - 2 * outline - line.laid.width);
      for (const LaidPiece& piece : line.laid.pieces) {
        if (piece.text.empty()) continue;
        int x = left + piece.x;
        for (const FontSet::Segment& segment : m_Fonts.Split(piece.text, a_item.bold)) {
          TTF_Font* font = segment.font;
          const int advance = m_Fonts.Measure(segment.text, piece.pixelSize, a_item.bold);
          // An outlined font reports a taller ascent; the letters' own one
          // places both passes on the same baseline.
          const int ascent = TTF_FontAscent(m_Fonts.Sized(font, piece.pixelSize, 0));
          // The size and outline are state of the font itself, so they are set again after the
          // plain ascent was read and just before rendering.
          m_Fonts.Sized(font, piece.pixelSize, pass == 0 ? outline : 0);
          const SDL_Color color = ToSdl(pass == 0 ? a_item.outlineColor : piece.color);
          SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, segment.text.c_str(), color);
          if (glyphs) {
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            // An outlined glyph picture is larger by the outline on each side, so it is moved up
            // and left by that much to surround its letters.
            SDL_Rect at{x - (pass == 0 ? outline : 0), y + line.ascent - ascent - (pass == 0 ? outline : 0),
                        glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, target, &at);
            SDL_FreeSurface(glyphs);
          }
          x += advance;
        }
      }
      y += line.height;
    }
  }
  Unpremultiply(target);
  return target;
}

void TextRenderer::EndFrame() {
  for (auto it = m_Entries.begin(); it != m_Entries.end();) {
    // An entry last used in frame 10 survives the check in frame 250 (a difference of 240) and
    // goes in frame 251.
    if (m_Frame - it->second.lastUse > kKeepFrames) {
      if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
      it = m_Entries.erase(it);
    } else {
      ++it;
    }
  }
  ++m_Frame;
}

// The textures belong to the SDL renderer, so this, or the destructor that calls it, must run
// before that renderer is destroyed.
void TextRenderer::Clear() {
  for (auto& [key, entry] : m_Entries)
    if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
  m_Entries.clear();
}
