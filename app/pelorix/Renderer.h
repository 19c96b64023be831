#pragma once
// Draws a display list into the canvas area of the window, sprites and texts
// at the pixel size they cover, so the picture stays sharp at any window size.
//
// A played game's picture is kept between frames: a frame draws again only
// the areas where its list differs from the last one's (a falling panel, a
// number that changed), and the backdrop, the header, the footer and whatever
// else stood still stay as they were. Where the window keeps what it showed
// after a present (a driver that copies its back buffer out), the picture is
// kept in the window itself; elsewhere in a texture, copied whole to the
// window each frame. Pieces that share a texture are handed over in one call
// where the drawing order allows.

#include <SDL.h>

#include <vector>

#include "CanvasLayout.h"
#include "DamageRegion.h"
#include "DisplayList.h"
#include "SpriteCache.h"
#include "TextRenderer.h"

class Renderer {
 public:
  Renderer(SDL_Renderer* a_renderer, SpriteCache& a_sprites, TextRenderer& a_texts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws a_list over the whole of the renderer's output.
  void Draw(const DisplayList& a_list, const CanvasLayout& a_layout);
  // Brings the kept picture up to a_list, drawing again only where it differs
  // from the list of the last call, and copies it to the renderer's output.
  // Without target textures, draws the whole of a_list as Draw does.
  void DrawChanges(const DisplayList& a_list, const CanvasLayout& a_layout);
  // The kept picture is lost (the renderer's targets or device were reset):
  // the next DrawChanges draws everything.
  void Forget();
  // Keeps the picture in a texture even where the window would keep it, as
  // for a driver that does not (to compare the two).
  void KeepInTexture() { m_WindowKeeps = eKeeps::No; }

 private:
  // One call's worth of an item: its triangles, the texture they show and the
  // blending, with the pixels it can touch.
  struct Piece {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
    SDL_Rect clip{};    // the canvas and the item's own clip, in pixels
    SDL_Rect bounds{};  // every pixel its triangles cover, inside clip
  };
  // Pieces drawn in one call, in list order.
  struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Rect clip{};
    SDL_Rect touched{};  // every pixel its pieces touch
    std::vector<int> pieces;
    std::vector<SDL_Rect> each;  // the pixels each piece touches
  };

  // Turns a_list into pieces, and each item's pixels into m_ItemBounds.
  void Prepare(const DisplayList& a_list, const CanvasLayout& a_layout);
  void PrepareImage(const DrawItem& a_item, const CanvasLayout& a_layout, const SDL_Rect& a_clip);
  void PrepareText(const DrawItem& a_item, const CanvasLayout& a_layout, const SDL_Rect& a_clip);
  // The piece of the vertices and indices added since a_firstVertex/a_firstIndex.
  void AddPiece(SDL_Texture* a_texture, SDL_BlendMode a_blend, int a_firstVertex, int a_firstIndex,
                const SDL_Rect& a_clip);
  // Every piece that touches a_area, drawn inside it, in list order.
  void DrawArea(const SDL_Rect& a_area);
  void Submit(const Batch& a_batch);
  // Fills a_area of the kept picture with black.
  void Clear(const SDL_Rect& a_area);
  // Draws m_CallVertices and m_CallIndices with a_texture inside a_clip.
  void Call(SDL_Texture* a_texture, const SDL_Rect& a_clip);
  // The areas where a_list and the last drawn list differ.
  void FindChanges(const DisplayList& a_list);
  // A target texture of the output's size, made when needed; false when the
  // renderer cannot draw into one.
  bool KeepFrame(int a_width, int a_height);
  void EndFrame();

  SDL_Renderer* m_Renderer;
  SpriteCache& m_Sprites;
  TextRenderer& m_Texts;
  // The software renderer draws a pair of triangles that makes an upright
  // rectangle as a copy, pairing them up along each call: one call per piece
  // keeps every pair as it is.
  bool m_Joins = true;
  // False for the software renderer: every changed picture is drawn whole.
  bool m_ClipsExact = true;
  // False once the renderer failed to make a target texture.
  bool m_TargetsWork = true;
  // Whether the window keeps its picture between presents: asked once, by a
  // mark on the first picture, read when the next frame starts.
  enum class eKeeps { Unknown, Marked, Yes, No };
  eKeeps m_WindowKeeps = eKeeps::Unknown;

  std::vector<SDL_Vertex> m_Vertices;
  std::vector<int> m_Indices;
  std::vector<Piece> m_Pieces;
  std::vector<SDL_Rect> m_ItemBounds;  // by item of the list prepared
  std::vector<Batch> m_Batches;
  std::vector<SDL_Vertex> m_CallVertices;
  std::vector<int> m_CallIndices;

  SDL_Texture* m_Frame = nullptr;  // the kept picture, where the window does not keep it
  int m_FrameWidth = 0;
  int m_FrameHeight = 0;
  bool m_FrameValid = false;  // the window or m_Frame shows m_FrameList
  CanvasLayout m_FrameLayout;
  DisplayList m_FrameList;              // what the kept picture shows
  std::vector<SDL_Rect> m_FrameBounds;  // and where each item of it lies
  DamageRegion m_Damage;
};
