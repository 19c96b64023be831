/*
 * Turns paths into coverage masks and blends them source-over into a premultiplied float buffer,
 * which ToImage turns into straight-alpha bytes. Fill, Stroke and Shadow flatten a path through
 * the current map, rasterize it and end in Composite; DrawImage blends its pixels itself. The top
 * of the state stack gives map and opacity, the top of a separate clip stack limits where paint
 * lands. Save and Restore leave clips alone, so a PushClip needs its own PopClip.
 */
#include "art/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/Blur.h"
#include "art/Stroker.h"

namespace art {

// The state stack starts with one entry, which Restore keeps, so back() is valid in each method
// that reads it. Negative sizes become 0 and give an empty buffer.
Canvas::Canvas(int a_width, int a_height)
    : m_Width(std::max(0, a_width)),
      m_Height(std::max(0, a_height)),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height * 4, 0.0f),
      m_States(1) {}

void Canvas::Save() { m_States.push_back(m_States.back()); }

void Canvas::Restore() {
  if (m_States.size() > 1) m_States.pop_back();
}

// Points pass through a_map first, then the older map: after Translate(14, 10) and Scale(0.72,
// 0.72) the point (50, 50) lands on (50, 46).
void Canvas::Transform(const Affine& a_map) { m_States.back().map = m_States.back().map.Then(a_map); }

// Replaces the current opacity and does not multiply with it, so nested states do not fade
// further.
void Canvas::SetOpacity(float a_alpha) { m_States.back().opacity = std::clamp(a_alpha, 0.0f, 1.0f); }

void Canvas::Fill(const Path& a_path, const Paint& a_paint, eFillRule a_rule) {
  Composite(Rasterize(a_path.Flatten(map()), a_rule, m_Width, m_Height), a_paint);
}

void Canvas::Stroke(const Path& a_path, float a_width, const Paint& a_paint) {
  // The path is already in pixels when it is outlined, so the pen is scaled too. An uneven map
  // gets one average width: scales 2 and 8 give sqrt(16) = 4.
  const float px = a_width * map().Scale();
  Composite(Rasterize(StrokeOutline(a_path.Flatten(map()), px), eFillRule::NonZero, m_Width, m_Height),
            a_paint);
}

void Canvas::Shadow(const Path& a_path, Color a_color, float a_radius, Vec a_offset, eFillRule a_rule) {
  Save();
  const Affine& m = map();
  // The offset takes only the linear part of the map, without its translation: at scale 2, (0, 3)
  // becomes 6 pixels down.
  const Vec shift = {m.a * a_offset.x + m.c * a_offset.y, m.b * a_offset.x + m.d * a_offset.y};
  m_States.back().map = Affine::Translate(shift.x, shift.y).Then(m);
  // m refers to the state's map, which has just been shifted; Scale() reads no translation, so the
  // radius is unaffected.
  const float radiusPx = a_radius * m.Scale();
  CoverageMask mask = Rasterize(a_path.Flatten(map()), a_rule, m_Width, m_Height,
                                static_cast<int>(std::ceil(radiusPx * 1.5f)) + 1);
  BlurMask(mask, radiusPx);
  Composite(mask, a_color);
  Restore();
}

void Canvas::PushClip(const Path& a_path, eFillRule a_rule) {
  const CoverageMask mask = Rasterize(a_path.Flatten(map()), a_rule, m_Width, m_Height);
  // outer points into m_Clips, so it must not be used after the push_back below, which may move
  // the entries.
  const Clip* outer = m_Clips.empty() ? nullptr : &m_Clips.back();
  Clip clip;
  clip.coverage.assign(static_cast<size_t>(m_Width) * m_Height, 0.0f);
  clip.x0 = mask.x0, clip.y0 = mask.y0, clip.x1 = mask.x0 + mask.width, clip.y1 = mask.y0 + mask.height;
  if (outer) {
    clip.x0 = std::max(clip.x0, outer->x0), clip.y0 = std::max(clip.y0, outer->y0);
    // Clips that do not meet leave an empty or inverted box; the loop then does nothing, and later
    // drawing is cut away entirely.
    clip.x1 = std::min(clip.x1, outer->x1), clip.y1 = std::min(clip.y1, outer->y1);
  }
  for (int y = clip.y0; y < clip.y1; ++y)
    for (int x = clip.x0; x < clip.x1; ++x) {
      const size_t i = static_cast<size_t>(y) * m_Width + x;
      const float v = mask.At(x, y);
      // Soft edges multiply: half covered in both clips gives 0.25.
      clip.coverage[i] = outer ? v * outer->coverage[i] : v;
    }
  m_Clips.push_back(std::move(clip));
}

void Canvas::PopClip() {
  if (!m_Clips.empty()) m_Clips.pop_back();
}

void Canvas::Composite(const CoverageMask& a_mask, const Paint& a_paint) {
  if (a_mask.empty()) return;
  const float opacity = m_States.back().opacity;
  const Clip* clip = m_Clips.empty() ? nullptr : &m_Clips.back();
  // Only where both the shape and the clip can show.
  int x0 = a_mask.x0, y0 = a_mask.y0, x1 = a_mask.x0 + a_mask.width, y1 = a_mask.y0 + a_mask.height;
  if (clip) {
    x0 = std::max(x0, clip->x0), y0 = std::max(y0, clip->y0);
    x1 = std::min(x1, clip->x1), y1 = std::min(y1, clip->y1);
  }
  if (x1 <= x0 || y1 <= y0) return;
  // Gradients are looked up in a premultiplied table of 256 steps.
  constexpr int kSteps = 256;
  std::array<std::array<float, 4>, kSteps> table{};
  const Paint::eKind kind = a_paint.kind();
  const bool solid = kind == Paint::eKind::Solid;
  for (int i = 0; i < (solid ? 1 : kSteps); ++i) {
    const Color c = solid ? a_paint.color() : a_paint.At(static_cast<float>(i) / (kSteps - 1));
    const float a = std::clamp(c.a, 0.0f, 1.0f) * opacity;
    table[i] = {c.r * a, c.g * a, c.b * a, a};
  }
  const Affine toDesign = map().Inverse();
  // The design-space move for one pixel to the right, (0.5, 0) at scale 2.
  const Vec step{toDesign.a, toDesign.b};
  const int n = x1 - x0;
  std::vector<int> stepIndex(solid ? 0 : n);
  for (int y = y0; y < y1; ++y) {
    const float* cov = a_mask.coverage.data() + static_cast<size_t>(y - a_mask.y0) * a_mask.width + (x0 - a_mask.x0);
    float* dst = m_Pixels.data() + (static_cast<size_t>(y) * m_Width + x0) * 4;
    const float* clipRow = clip ? clip->coverage.data() + static_cast<size_t>(y) * m_Width + x0 : nullptr;
    if (!solid) {
      // Design-space position of this row's first pixel centre; a linear
      // gradient moves by the same amount from pixel to pixel.
      const Vec rowStart = toDesign.Apply({x0 + 0.5f, y + 0.5f});
      // Rounds to the nearest step and holds the end colours outside 0..1: t = 0.5 gives 128.
      auto index = [](float a_t) { return static_cast<int>(std::clamp(a_t, 0.0f, 1.0f) * (kSteps - 1) + 0.5f); };
      if (kind == Paint::eKind::Linear) {
        const float t0 = a_paint.Unclamped(rowStart), dt = a_paint.Unclamped(rowStart + step) - t0;
        for (int i = 0; i < n; ++i) stepIndex[i] = index(t0 + dt * static_cast<float>(i));
      } else {
        for (int i = 0; i < n; ++i) stepIndex[i] = index(a_paint.Unclamped(rowStart + step * static_cast<float>(i)));
      }
    }
    for (int i = 0; i < n; ++i, dst += 4) {
      // Shapes leave wide empty stretches (the inside of a ring, the corners
      // of a round one): step over them eight cells at a time.
      if ((i & 7) == 0 && i + 8 <= n && std::all_of(cov + i, cov + i + 8, [](float a_v) { return a_v <= 0; })) {
        // The loop header adds the last step: 7 + 1 cells and 28 + 4 floats.
        i += 7, dst += 28;
        continue;
      }
      float k = cov[i];
      if (clipRow) k *= clipRow[i];
      if (k <= 0) continue;
      const std::array<float, 4>& src = table[solid ? 0 : stepIndex[i]];
      // Premultiplied source-over uses one factor for all four channels: alpha 0.8 at coverage 0.5
      // keeps 0.6 of what was there.
      const float keep = 1 - src[3] * k;
      dst[0] = src[0] * k + dst[0] * keep;
      dst[1] = src[1] * k + dst[1] * keep;
      dst[2] = src[2] * k + dst[2] * keep;
      dst[3] = src[3] * k + dst[3] * keep;
    }
  }
}

// The current map plays no part here; only the state's opacity and the clip do.
void Canvas::DrawImage(const Image& a_image, int a_x, int a_y, Color a_tint) {
  const Clip* clip = m_Clips.empty() ? nullptr : &m_Clips.back();
  int x0 = std::max(a_x, 0), y0 = std::max(a_y, 0);
  int x1 = std::min(a_x + a_image.width, m_Width), y1 = std::min(a_y + a_image.height, m_Height);
  if (clip) {
    x0 = std::max(x0, clip->x0), y0 = std::max(y0, clip->y0);
    x1 = std::min(x1, clip->x1), y1 = std::min(y1, clip->y1);
  }
  const float alpha = std::clamp(a_tint.a, 0.0f, 1.0f) * m_States.back().opacity / 255.0f;
  const float tint[3] = {a_tint.r / 255.0f, a_tint.g / 255.0f, a_tint.b / 255.0f};
  for (int y = y0; y < y1; ++y) {
    // A picture placed at x = -5 starts with its column 5.
    const uint8_t* src = a_image.At(x0 - a_x, y - a_y);
    float* dst = m_Pixels.data() + (static_cast<size_t>(y) * m_Width + x0) * 4;
    const float* clipRow = clip ? clip->coverage.data() + static_cast<size_t>(y) * m_Width + x0 : nullptr;
    for (int x = x0; x < x1; ++x, src += 4, dst += 4) {
      float a = src[3] * alpha;
      if (clipRow) a *= clipRow[x - x0];
      if (a <= 0) continue;
      const float keep = 1 - a;
      for (int c = 0; c < 3; ++c) dst[c] = src[c] * tint[c] * a + dst[c] * keep;
      dst[3] = a + dst[3] * keep;
    }
  }
}

Image Canvas::ToImage() const {
  Image img;
  img.width = m_Width;
  img.height = m_Height;
  img.pixels.assign(m_Pixels.size(), 0);
  auto byte = [](float a_v) { return static_cast<uint8_t>(std::clamp(a_v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  // Plain pointers: bytes may alias anything, and the vectors' own pointers
  // would be read again after every store.
  const float* src = m_Pixels.data();
  uint8_t* out = img.pixels.data();
  const size_t count = m_Pixels.size();
  for (size_t i = 0; i < count; i += 4) {
    const float a = src[i + 3];
    // Clear pixels stay zero, opaque ones need no division.
    if (a <= 1e-6f) continue;
    // Undoes the premultiplication: red 0.25 at alpha 0.5 is stored as 0.5, byte 128.
    const float inv = a >= 1 ? 1.0f : 1.0f / a;
    const uint8_t r = byte(src[i] * inv), g = byte(src[i + 1] * inv), b = byte(src[i + 2] * inv);
    out[i] = r, out[i + 1] = g, out[i + 2] = b, out[i + 3] = byte(a);
  }
  return img;
}

}  // namespace art
