#pragma once
// The painter: fills, pen strokes, soft shadows and clips, composited
// source-over into a premultiplied float buffer, handed out as an RGBA8 Image.

#include <vector>

#include "art/Geometry.h"
#include "art/Image.h"
#include "art/Paint.h"
#include "art/Path.h"
#include "art/Rasterizer.h"

namespace art {

class Canvas {
 public:
  Canvas(int a_width, int a_height);

  int width() const { return m_Width; }
  int height() const { return m_Height; }

  // Drawing state: the design-to-pixel map and an opacity for what follows.
  void Save();
  void Restore();
  void Transform(const Affine& a_map);
  void Translate(float a_x, float a_y) { Transform(Affine::Translate(a_x, a_y)); }
  void Scale(float a_sx, float a_sy) { Transform(Affine::Scaling(a_sx, a_sy)); }
  void Rotate(float a_radians) { Transform(Affine::Rotation(a_radians)); }
  void SetOpacity(float a_alpha);
  const Affine& map() const { return m_States.back().map; }

  void Fill(const Path& a_path, const Paint& a_paint, eFillRule a_rule = eFillRule::NonZero);
  // A pen of a_width design units along the path.
  void Stroke(const Path& a_path, float a_width, const Paint& a_paint);
  // The shape blurred by a_radius design units and moved by a_offset: drop
  // shadows (offset, dark) and glows (no offset, bright).
  void Shadow(const Path& a_path, Color a_color, float a_radius, Vec a_offset = {},
              eFillRule a_rule = eFillRule::NonZero);
  // Limits drawing to the inside of a_path (within any clip already set).
  void PushClip(const Path& a_path, eFillRule a_rule = eFillRule::NonZero);
  void PopClip();
  // A finished picture laid over the canvas with its top left corner at pixel
  // (a_x, a_y), its colour multiplied by a_tint; clips and opacity apply.
  void DrawImage(const Image& a_image, int a_x, int a_y, Color a_tint = {1, 1, 1, 1});

  Image ToImage() const;

 private:
  struct State {
    Affine map;
    float opacity = 1;
  };
  // A full-canvas mask and the box outside which it is zero.
  struct Clip {
    std::vector<float> coverage;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  void Composite(const CoverageMask& a_mask, const Paint& a_paint);

  int m_Width;
  int m_Height;
  std::vector<float> m_Pixels;  // premultiplied RGBA
  std::vector<State> m_States;
  std::vector<Clip> m_Clips;  // innermost last
};

}  // namespace art
