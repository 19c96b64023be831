#pragma once
// Texts as SDL textures: the rich-text runs shaped by SDL2_ttf, wrapped to the
// element's width, aligned, optionally outlined, and kept while they are shown.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DisplayList.h"
#include "FontLocator.h"

class TextRenderer {
 public:
  // a_fallback draws the characters a_font has no glyph for.
  TextRenderer(SDL_Renderer* a_renderer, const FontFile& a_font, const std::optional<FontFile>& a_fallback = {});
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // False when the font file cannot be opened.
  bool ok() const { return m_Font != nullptr; }

  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0;   // pixels
    int height = 0;
  };
  // a_item's text laid out at a_pixelsPerUnit pixels per canvas unit; a_wrapPixels
  // is the width to wrap at (0: only at line breaks). Null texture for a text
  // that draws nothing.
  Rendered Get(const DrawItem& a_item, float a_pixelsPerUnit, int a_wrapPixels);
  void EndFrame();
  void Clear();

 private:
  struct Entry {
    Rendered rendered;
    uint64_t lastUse = 0;
  };

  // A stretch of text drawn with one font.
  struct Segment {
    std::string text;
    TTF_Font* font = nullptr;
  };
  // a_text cut where it passes between the main font and the fallback.
  std::vector<Segment> Split(const std::string& a_text) const;
  // Width of a_text at a_pixelSize, without outline.
  int Measure(const std::string& a_text, int a_pixelSize);

  SDL_Surface* Compose(const DrawItem& a_item, float a_pixelsPerUnit, int a_wrapPixels);

  SDL_Renderer* m_Renderer;
  // One face for every size, outlined or not: each open face keeps its own
  // copy of the font's tables.
  TTF_Font* m_Font = nullptr;
  TTF_Font* m_Fallback = nullptr;
  std::map<std::string, Entry> m_Entries;
  uint64_t m_Frame = 0;
};
