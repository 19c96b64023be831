#pragma once
// Points and affine maps of the vector painter. Drawing code works in its own
// design units; the canvas maps them to pixels, y pointing down.

#include <cmath>

namespace art {

struct Vec {
  float x = 0;
  float y = 0;

  friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
  friend Vec operator*(float s, Vec a) { return {a.x * s, a.y * s}; }
};

inline float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec a) { return std::sqrt(Dot(a, a)); }
inline Vec Lerp(Vec a, Vec b, float t) { return a + (b - a) * t; }

inline constexpr float kPi = 3.14159265358979f;

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Vec Apply(Vec p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // this after a_inner: points go through a_inner first.
  Affine Then(const Affine& a_inner) const {
    return {a * a_inner.a + c * a_inner.b, b * a_inner.a + d * a_inner.b,
            a * a_inner.c + c * a_inner.d, b * a_inner.c + d * a_inner.d,
            a * a_inner.e + c * a_inner.f + e, b * a_inner.e + d * a_inner.f + f};
  }
  Affine Inverse() const {
    const float det = a * d - b * c;
    const float inv = det != 0 ? 1.0f / det : 0.0f;
    const float na = d * inv, nb = -b * inv, nc = -c * inv, nd = a * inv;
    return {na, nb, nc, nd, -(na * e + nc * f), -(nb * e + nd * f)};
  }
  // How much a length grows on average: the pen width and curve flattening use it.
  float Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

  static Affine Translate(float a_x, float a_y) { return {1, 0, 0, 1, a_x, a_y}; }
  static Affine Scaling(float a_sx, float a_sy) { return {a_sx, 0, 0, a_sy, 0, 0}; }
  static Affine Rotation(float a_radians) {
    const float cs = std::cos(a_radians), sn = std::sin(a_radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
};

}  // namespace art
