#pragma once
// Draws a display list into the canvas area of the window, sprites and texts
// at the pixel size they cover, so the picture stays sharp at any window size.

#include <SDL.h>

#include "CanvasLayout.h"
#include "DisplayList.h"
#include "SpriteCache.h"
#include "TextRenderer.h"

class Renderer {
 public:
  Renderer(SDL_Renderer* a_renderer, SpriteCache& a_sprites, TextRenderer& a_texts)
      : m_Renderer(a_renderer), m_Sprites(a_sprites), m_Texts(a_texts) {}

  void Draw(const DisplayList& a_list, const CanvasLayout& a_layout);

 private:
  void DrawImage(const DrawItem& a_item, const CanvasLayout& a_layout);
  void DrawText(const DrawItem& a_item, const CanvasLayout& a_layout);

  SDL_Renderer* m_Renderer;
  SpriteCache& m_Sprites;
  TextRenderer& m_Texts;
};
