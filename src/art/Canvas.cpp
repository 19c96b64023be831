#include "art/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/Blur.h"
#include "art/Stroker.h"

namespace art {

Canvas::Canvas(int a_width, int a_height)
    : m_Width(std::max(0, a_width)),
      m_Height(std::max(0, a_height)),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height * 4, 0.0f),
      m_States(1) {}

void Canvas::Save() { m_States.push_back(m_States.back()); }

void Canvas::Restore() {
  if (m_States.size() > 1) m_States.pop_back();
}

void Canvas::Transform(const Affine& a_map) { m_States.back().map = m_States.back().map.Then(a_map); }

void Canvas::SetOpacity(float a_alpha) { m_States.back().opacity = std::clamp(a_alpha, 0.0f, 1.0f); }

void Canvas::Fill(const Path& a_path, const Paint& a_paint, eFillRule a_rule) {
  Composite(Rasterize(a_path.Flatten(map()), a_rule, m_Width, m_Height), a_paint);
}

void Canvas::Stroke(const Path& a_path, float a_width, const Paint& a_paint) {
  const float px = a_width * map().Scale();
  Composite(Rasterize(StrokeOutline(a_path.Flatten(map()), px), eFillRule::NonZero, m_Width, m_Height),
            a_paint);
}

void Canvas::Shadow(const Path& a_path, Color a_color, float a_radius, Vec a_offset, eFillRule a_rule) {
  Save();
  const Affine& m = map();
  const Vec shift = {m.a * a_offset.x + m.c * a_offset.y, m.b * a_offset.x + m.d * a_offset.y};
  m_States.back().map = Affine::Translate(shift.x, shift.y).Then(m);
  const float radiusPx = a_radius * m.Scale();
  CoverageMask mask = Rasterize(a_path.Flatten(map()), a_rule, m_Width, m_Height,
                                static_cast<int>(std::ceil(radiusPx * 1.5f)) + 1);
  BlurMask(mask, radiusPx);
  Composite(mask, a_color);
  Restore();
}

void Canvas::PushClip(const Path& a_path, eFillRule a_rule) {
  std::vector<float> clip(static_cast<size_t>(m_Width) * m_Height, 0.0f);
  const CoverageMask mask = Rasterize(a_path.Flatten(map()), a_rule, m_Width, m_Height);
  const std::vector<float>* outer = m_Clips.empty() ? nullptr : &m_Clips.back();
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      const size_t i = static_cast<size_t>(y + mask.y0) * m_Width + (x + mask.x0);
      const float v = mask.coverage[static_cast<size_t>(y) * mask.width + x];
      clip[i] = outer ? v * (*outer)[i] : v;
    }
  m_Clips.push_back(std::move(clip));
}

void Canvas::PopClip() {
  if (!m_Clips.empty()) m_Clips.pop_back();
}

void Canvas::Composite(const CoverageMask& a_mask, const Paint& a_paint) {
  if (a_mask.empty()) return;
  const float opacity = m_States.back().opacity;
  const std::vector<float>* clip = m_Clips.empty() ? nullptr : &m_Clips.back();
  // Gradients are looked up in a premultiplied table of 256 steps.
  constexpr int kSteps = 256;
  std::array<std::array<float, 4>, kSteps> table{};
  const bool solid = a_paint.kind() == Paint::eKind::Solid;
  for (int i = 0; i < (solid ? 1 : kSteps); ++i) {
    const Color c = solid ? a_paint.color() : a_paint.At(static_cast<float>(i) / (kSteps - 1));
    const float a = std::clamp(c.a, 0.0f, 1.0f) * opacity;
    table[i] = {c.r * a, c.g * a, c.b * a, a};
  }
  const Affine toDesign = map().Inverse();
  for (int my = 0; my < a_mask.height; ++my) {
    const int y = my + a_mask.y0;
    const float* cov = a_mask.coverage.data() + static_cast<size_t>(my) * a_mask.width;
    float* dst = m_Pixels.data() + (static_cast<size_t>(y) * m_Width + a_mask.x0) * 4;
    const float* clipRow = clip ? clip->data() + static_cast<size_t>(y) * m_Width + a_mask.x0 : nullptr;
    // Design-space position of this row's first pixel centre and its change per pixel.
    const Vec rowStart = toDesign.Apply({a_mask.x0 + 0.5f, y + 0.5f});
    const Vec step{toDesign.a, toDesign.b};
    for (int mx = 0; mx < a_mask.width; ++mx, dst += 4) {
      float k = cov[mx];
      if (clipRow) k *= clipRow[mx];
      if (k <= 0) continue;
      const std::array<float, 4>* src = &table[0];
      if (!solid) {
        const Vec p = rowStart + step * static_cast<float>(mx);
        src = &table[static_cast<int>(a_paint.Position(p) * (kSteps - 1) + 0.5f)];
      }
      const float sa = (*src)[3] * k;
      const float keep = 1 - sa;
      dst[0] = (*src)[0] * k + dst[0] * keep;
      dst[1] = (*src)[1] * k + dst[1] * keep;
      dst[2] = (*src)[2] * k + dst[2] * keep;
      dst[3] = sa + dst[3] * keep;
    }
  }
}

Image Canvas::ToImage() const {
  Image img;
  img.width = m_Width;
  img.height = m_Height;
  img.pixels.resize(m_Pixels.size());
  auto byte = [](float a_v) { return static_cast<uint8_t>(std::clamp(a_v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (size_t i = 0; i < m_Pixels.size(); i += 4) {
    const float a = m_Pixels[i + 3];
    const float inv = a > 1e-6f ? 1.0f / a : 0.0f;
    img.pixels[i] = byte(m_Pixels[i] * inv);
    img.pixels[i + 1] = byte(m_Pixels[i + 1] * inv);
    img.pixels[i + 2] = byte(m_Pixels[i + 2] * inv);
    img.pixels[i + 3] = byte(a);
  }
  return img;
}

}  // namespace art
