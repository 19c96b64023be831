#pragma once
// Texts as SDL textures: the rich-text runs shaped by SDL2_ttf, wrapped to the
// element's width, aligned, optionally outlined, and kept while they are shown.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DisplayList.h"
#include "FontSet.h"

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* a_renderer, const FontChoice& a_fonts);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // False when the fonts cannot be opened; error() says why.
  bool ok() const { return m_Fonts.ok(); }
  const std::string& error() const { return m_Fonts.error(); }

  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0;   // pixels
    int height = 0;
  };
  // a_item's text laid out at a_pixelsPerUnit pixels per canvas unit in a box
  // of a_boxWidth by a_boxHeight pixels (a_boxWidth is where lines wrap; 0:
  // only at line breaks). Null texture for a text that draws nothing.
  Rendered Get(const DrawItem& a_item, float a_pixelsPerUnit, int a_boxWidth, int a_boxHeight);
  void EndFrame();
  void Clear();

 private:
  struct Entry {
    Rendered rendered;
    uint64_t lastUse = 0;
  };

  SDL_Surface* Compose(const DrawItem& a_item, float a_pixelsPerUnit, int a_boxWidth, int a_boxHeight);

  SDL_Renderer* m_Renderer;
  FontSet m_Fonts;
  std::map<std::string, Entry> m_Entries;
  uint64_t m_Frame = 0;
};
