#include "TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "TextLayout.h"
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

int OutlinePixels(int a_pixelSize) { return std::max(1, static_cast<int>(std::lround(a_pixelSize / 14.0f))); }

bool HasOutline(const DrawItem& a_item) { return a_item.outlineColor.a > 0; }

std::string CacheKey(const DrawItem& a_item, float a_pixelsPerUnit, int a_wrapPixels) {
  char buf[160];
  const SDL_Color c = ToSdl(a_item.color), o = ToSdl(a_item.outlineColor);
  std::snprintf(buf, sizeof buf, "%.3f|%d|%02x%02x%02x%02x|%02x%02x%02x%02x|%.3f|%d|%d|%.3f|", a_item.fontSize,
                a_wrapPixels, c.r, c.g, c.b, c.a, o.r, o.g, o.b, o.a, a_pixelsPerUnit, static_cast<int>(a_item.align),
                a_item.bold ? 1 : 0, a_item.lineSpacing);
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
      if (a == 0 || a == 255) continue;
      auto channel = [&](int shift) { return std::min<Uint32>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a); };
      row[x] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
  }
}

// The code point starting at a_pos, which moves past it; a broken sequence
// gives U+FFFD and moves one byte on.
uint32_t NextCodePoint(const std::string& a_text, size_t& a_pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(a_text[i]); };
  const unsigned char lead = byte(a_pos);
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || a_pos + extra >= a_text.size()) {
    ++a_pos;
    return 0xFFFD;
  }
  uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(a_pos + k) & 0xC0) != 0x80) {
      ++a_pos;
      return 0xFFFD;
    }
    code = (code << 6) | (byte(a_pos + k) & 0x3F);
  }
  a_pos += extra + 1;
  return code;
}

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

TextRenderer::TextRenderer(SDL_Renderer* a_renderer, const FontFile& a_font, const std::optional<FontFile>& a_fallback)
    : m_Renderer(a_renderer) {
  m_Font = TTF_OpenFontIndex(a_font.path.c_str(), 32, a_font.index);
  if (!ok()) Log::Error("TextRenderer: cannot open " + a_font.path + ": " + TTF_GetError());
  if (a_fallback) {
    m_Fallback = TTF_OpenFontIndex(a_fallback->path.c_str(), 32, a_fallback->index);
    if (!m_Fallback) Log::Write("TextRenderer: no fallback font " + a_fallback->path + ": " + TTF_GetError());
  }
}

TextRenderer::~TextRenderer() {
  Clear();
  if (m_Font) TTF_CloseFont(m_Font);
  if (m_Fallback) TTF_CloseFont(m_Fallback);
}

std::vector<TextRenderer::Segment> TextRenderer::Split(const std::string& a_text) const {
  std::vector<Segment> segments;
  size_t i = 0;
  while (i < a_text.size()) {
    const size_t start = i;
    const uint32_t code = NextCodePoint(a_text, i);
    // Only a glyph the main font lacks and the fallback has changes font, so a
    // character neither has still shows the main font's box.
    TTF_Font* font = m_Font;
    if (m_Fallback && !TTF_GlyphIsProvided32(m_Font, code) && TTF_GlyphIsProvided32(m_Fallback, code))
      font = m_Fallback;
    if (segments.empty() || segments.back().font != font) segments.push_back({{}, font});
    segments.back().text.append(a_text, start, i - start);
  }
  return segments;
}

int TextRenderer::Measure(const std::string& a_text, int a_pixelSize) {
  int total = 0;
  for (const Segment& segment : Split(a_text)) {
    int w = 0, h = 0;
    TTF_SetFontSize(segment.font, a_pixelSize);
    TTF_SetFontOutline(segment.font, 0);
    TTF_SizeUTF8(segment.font, segment.text.c_str(), &w, &h);
    total += w;
  }
  return total;
}

TextRenderer::Rendered TextRenderer::Get(const DrawItem& a_item, float a_pixelsPerUnit, int a_wrapPixels) {
  std::string key = CacheKey(a_item, a_pixelsPerUnit, a_wrapPixels);
  if (auto it = m_Entries.find(key); it != m_Entries.end()) {
    it->second.lastUse = m_Frame;
    return it->second.rendered;
  }
  Rendered rendered;
  if (SDL_Surface* surface = Compose(a_item, a_pixelsPerUnit, a_wrapPixels)) {
    rendered.texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
    rendered.width = surface->w;
    rendered.height = surface->h;
    SDL_FreeSurface(surface);
    if (rendered.texture) {
      SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(rendered.texture, SDL_ScaleModeLinear);
    }
  }
  m_Entries.emplace(std::move(key), Entry{rendered, m_Frame});
  return rendered;
}

SDL_Surface* TextRenderer::Compose(const DrawItem& a_item, float a_pixelsPerUnit, int a_wrapPixels) {
  if (!ok()) return nullptr;
  const int style = a_item.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  TTF_SetFontStyle(m_Font, style);
  TTF_SetFontOutline(m_Font, 0);
  if (m_Fallback) TTF_SetFontStyle(m_Fallback, style);
  auto measure = [&](const std::string& a_text, int a_px) { return Measure(a_text, a_px); };
  const std::vector<LaidLine> lines =
      LayoutText(ui::ParseRichText(a_item.id, a_item.color, a_item.fontSize), a_pixelsPerUnit, a_wrapPixels, measure);

  const int basePx = std::max(1, static_cast<int>(std::lround(a_item.fontSize * a_pixelsPerUnit)));
  const int outline = HasOutline(a_item) ? OutlinePixels(basePx) : 0;

  struct LineBox {
    int ascent = 0;
    int height = 0;
  };
  std::vector<LineBox> boxes;
  int width = 0, height = 0;
  for (const LaidLine& line : lines) {
    LineBox box;
    int descent = 0, skip = 0;
    for (const LaidPiece& piece : line.pieces) {
      TTF_SetFontSize(m_Font, piece.pixelSize);
      box.ascent = std::max(box.ascent, TTF_FontAscent(m_Font));
      descent = std::max(descent, -TTF_FontDescent(m_Font));
      skip = std::max(skip, TTF_FontLineSkip(m_Font));
    }
    const bool last = &line == &lines.back();
    box.height = last ? box.ascent + descent : static_cast<int>(std::lround(skip * a_item.lineSpacing));
    box.height = std::max(box.height, 1);
    boxes.push_back(box);
    width = std::max(width, line.width);
    height += box.height;
  }
  if (width == 0) return nullptr;
  width += 2 * outline;
  height += 2 * outline;

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) return nullptr;
  SDL_FillRect(target, nullptr, 0);

  // Outlines first, then the letters over them, so one run's outline never
  // covers its neighbour's letters.
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    int y = outline;
    for (size_t i = 0; i < lines.size(); ++i) {
      const LaidLine& line = lines[i];
      const int left = outline + HorizontalOffset(a_item.align, width - 2 * outline - line.width);
      for (const LaidPiece& piece : line.pieces) {
        if (piece.text.empty()) continue;
        int x = left + piece.x;
        for (const Segment& segment : Split(piece.text)) {
          TTF_Font* font = segment.font;
          const int advance = Measure(segment.text, piece.pixelSize);
          // An outlined font reports a taller ascent; the letters' own one
          // places both passes on the same baseline.
          TTF_SetFontOutline(font, 0);
          const int ascent = TTF_FontAscent(font);
          TTF_SetFontOutline(font, pass == 0 ? outline : 0);
          const SDL_Color color = ToSdl(pass == 0 ? a_item.outlineColor : piece.color);
          SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, segment.text.c_str(), color);
          if (glyphs) {
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            SDL_Rect at{x - (pass == 0 ? outline : 0),
                        y + boxes[i].ascent - ascent - (pass == 0 ? outline : 0), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, target, &at);
            SDL_FreeSurface(glyphs);
          }
          x += advance;
        }
      }
      y += boxes[i].height;
    }
  }
  Unpremultiply(target);
  return target;
}

void TextRenderer::EndFrame() {
  for (auto it = m_Entries.begin(); it != m_Entries.end();) {
    if (m_Frame - it->second.lastUse > kKeepFrames) {
      if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
      it = m_Entries.erase(it);
    } else {
      ++it;
    }
  }
  ++m_Frame;
}

void TextRenderer::Clear() {
  for (auto& [key, entry] : m_Entries)
    if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
  m_Entries.clear();
}
