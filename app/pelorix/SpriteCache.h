#pragma once
// The game's pictures as SDL textures, drawn by the art module the first time
// they are shown at a size and kept while the budget allows. Sizes are rounded
// up to a few steps per octave, so an element that grows in an animation asks
// for a handful of pictures rather than one per frame.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

class SpriteCache {
 public:
  explicit SpriteCache(SDL_Renderer* a_renderer) : m_Renderer(a_renderer) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The picture for a_id shown a_width x a_height pixels, or null for an id the
  // art does not know.
  SDL_Texture* Get(const std::string& a_id, float a_width, float a_height);
  // One white pixel, for plain rectangles: tinted by the vertex colours it
  // draws like a picture, so the renderer needs no second, untextured way
  // to draw (each way costs a compiled shader on a CPU-drawn OpenGL).
  SDL_Texture* White();
  // Called once a frame; frees the longest unused pictures beyond the budget.
  void EndFrame();
  void Clear();

  // The size a picture is drawn at for a side of a_pixels.
  static int Quantise(float a_pixels);

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    size_t bytes = 0;
    uint64_t lastUse = 0;
  };
  using Key = std::pair<std::string, std::pair<int, int>>;

  SDL_Renderer* m_Renderer;
  // One colour all over (the screen cover, the dim behind a window): drawn
  // once at one pixel, which the renderer stretches to any size.
  bool IsFlat(const std::string& a_id);

  std::map<Key, Entry> m_Entries;
  SDL_Texture* m_White = nullptr;
  std::set<std::string> m_Unknown;
  std::map<std::string, bool> m_Flat;
  size_t m_Bytes = 0;
  uint64_t m_Frame = 0;
  bool m_Drew = false;  // the art drew something this frame
};
