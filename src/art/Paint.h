#pragma once
// What fills a shape: one colour, or a linear or radial gradient given in the
// same design units as the shapes.

#include <initializer_list>
#include <vector>

#include "art/Color.h"
#include "art/Geometry.h"

namespace art {

struct GradientStop {
  float offset;
  Color color;
};

class Paint {
 public:
  enum class eKind { Solid, Linear, Radial };

  Paint(Color a_color) : m_Color(a_color) {}  // NOLINT: a colour is a paint
  static Paint Linear(Vec a_from, Vec a_to, std::initializer_list<GradientStop> a_stops);
  // a_rx, a_ry: radii of the ellipse where the last stop is reached.
  static Paint Radial(Vec a_center, float a_rx, float a_ry, std::initializer_list<GradientStop> a_stops);
  static Paint Radial(Vec a_center, float a_r, std::initializer_list<GradientStop> a_stops) {
    return Radial(a_center, a_r, a_r, a_stops);
  }

  eKind kind() const { return m_Kind; }
  const Color& color() const { return m_Color; }
  // Gradient position 0..1 of a design-space point.
  float Position(Vec a_p) const;
  // The same before clamping: for a linear gradient it changes by a fixed
  // step along a row of pixels, which the painter uses to skip the sums.
  float Unclamped(Vec a_p) const;
  // Colour of the gradient at t, straight alpha.
  Color At(float a_t) const;

 private:
  Paint() = default;
  eKind m_Kind = eKind::Solid;
  Color m_Color;
  Vec m_From, m_To;
  float m_Rx = 1, m_Ry = 1;
  std::vector<GradientStop> m_Stops;
};

}  // namespace art
