#include "DamageRegion.h"

#include <cstdint>
#include <limits>

namespace {

int64_t Area(const SDL_Rect& a_rect) {
  return static_cast<int64_t>(a_rect.w) * a_rect.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// The pixels drawing a and b as one area draws that neither holds.
int64_t Waste(const SDL_Rect& a, const SDL_Rect& b) {
  return Area(Union(a, b)) - Area(a) - Area(b);
}

// Two areas are drawn as one when they overlap (a pixel drawn twice is a
// waste) or when their union is at most a quarter larger than the two.
bool WorthMerging(const SDL_Rect& a, const SDL_Rect& b) {
  return SDL_HasIntersection(&a, &b) || Waste(a, b) * 4 <= Area(a) + Area(b);
}

}  // namespace

void DamageRegion::Add(const SDL_Rect& a_rect) {
  if (a_rect.w <= 0 || a_rect.h <= 0) return;
  m_Areas.push_back(a_rect);
  MergeCheapPairs();
  if (m_Areas.size() > kMaxAreas) {
    MergeCheapestPair();
    MergeCheapPairs();
  }
}

void DamageRegion::MergeCheapPairs() {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < m_Areas.size() && !merged; ++i)
      for (size_t j = i + 1; j < m_Areas.size() && !merged; ++j)
        if (WorthMerging(m_Areas[i], m_Areas[j])) {
          m_Areas[i] = Union(m_Areas[i], m_Areas[j]);
          m_Areas.erase(m_Areas.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
  }
}

void DamageRegion::MergeCheapestPair() {
  size_t bestI = 0, bestJ = 1;
  int64_t best = std::numeric_limits<int64_t>::max();
  for (size_t i = 0; i < m_Areas.size(); ++i)
    for (size_t j = i + 1; j < m_Areas.size(); ++j)
      if (const int64_t w = Waste(m_Areas[i], m_Areas[j]); w < best) {
        best = w;
        bestI = i;
        bestJ = j;
      }
  m_Areas[bestI] = Union(m_Areas[bestI], m_Areas[bestJ]);
  m_Areas.erase(m_Areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
}
