#pragma once
// The pixels of a kept picture that must be drawn again: a few rectangles,
// merged where drawing their union costs little more than drawing each, so a
// frame draws a handful of areas rather than one per changed item.

#include <SDL.h>

#include <vector>

class DamageRegion {
 public:
  // At most this many areas; beyond it the two whose union wastes least merge.
  static constexpr size_t kMaxAreas = 6;

  void Clear() { m_Areas.clear(); }
  // Adds a_rect; an empty one adds nothing.
  void Add(const SDL_Rect& a_rect);
  bool empty() const { return m_Areas.empty(); }
  // Disjoint rectangles covering every pixel added.
  const std::vector<SDL_Rect>& areas() const { return m_Areas; }

 private:
  // Merges areas while some pair overlaps or is cheaper drawn as one.
  void MergeCheapPairs();
  void MergeCheapestPair();

  std::vector<SDL_Rect> m_Areas;
};
