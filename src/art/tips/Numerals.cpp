#include "art/tips/Numerals.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::tips {
namespace {

// Glyphs are centre lines in a box 100 units tall; the pen is kPen wide, so
// ink runs from y 0 to 100 and each glyph from x 0 to its advance.
constexpr float kPen = 24;
constexpr float kGap = 4;  // between neighbouring glyphs' ink

// Every piece starts a contour of its own, so one glyph never runs into the
// next. Corners are rounded a little: a fat pen turning sharply would push
// its outline out in a spike.
struct Pen {
  Path& path;
  float x;

  static constexpr float kCorner = 7;

  Vec At(Vec a_p) const { return {a_p.x + x, a_p.y}; }
  // A polyline through a_points; with a_join it carries on the contour before.
  Pen& Line(std::initializer_list<Vec> a_points, bool a_join = false) {
    const std::vector<Vec> p(a_points);
    if (a_join)
      path.LineTo(At(p[0]));
    else
      path.MoveTo(At(p[0]));
    for (size_t i = 1; i < p.size(); ++i) {
      if (i + 1 == p.size()) {
        path.LineTo(At(p[i]));
        break;
      }
      const Vec in = p[i - 1] - p[i], out = p[i + 1] - p[i];
      const float r = std::min({kCorner, Length(in) / 2, Length(out) / 2});
      path.LineTo(At(p[i] + in * (r / Length(in))));
      path.QuadTo(At(p[i]), At(p[i] + out * (r / Length(out))));
    }
    return *this;
  }
  // An arc that starts a new contour, or carries on the one before when a_join.
  Pen& Arc(Vec a_c, float a_rx, float a_ry, float a_from, float a_to, bool a_join = false) {
    if (!a_join)
      path.MoveTo(At({a_c.x + a_rx * std::cos(a_from), a_c.y + a_ry * std::sin(a_from)}));
    path.ArcTo(At(a_c), a_rx, a_ry, a_from, a_to);
    return *this;
  }
  Pen& Ring(Vec a_c, float a_rx, float a_ry) {
    Arc(a_c, a_rx, a_ry, 0, 2 * kPi);
    path.Close();
    return *this;
  }
};

// Adds a_ch's centre lines at x; returns its advance.
float AddGlyph(Path& a_path, char a_ch, float a_x) {
  Pen p{a_path, a_x};
  switch (a_ch) {
    case '0':
      p.Ring({31, 50}, 19, 38);
      return 62;
    case '1':
      p.Line({{14, 28}, {29, 13}, {29, 88}});
      return 46;
    case '2':
      p.Arc({31, 31}, 18, 19, kPi * 1.05f, kPi * 2.25f)
          .Line({{42.5f, 44.5f}, {13, 88}, {50, 88}}, true);
      return 62;
    case '3':
      p.Arc({31, 30}, 18, 18, kPi * 1.1f, kPi * 2.5f)
          .Arc({31, 68}, 20, 20, -kPi * 0.5f, kPi * 0.9f, true);
      return 62;
    case '4':
      p.Line({{41, 12}, {41, 88}}).Line({{36, 13}, {12, 63}, {53, 63}});
      return 64;
    case '5':
      // The bowl stops short of the stem, so the 5 stays open on its left where a 6 closes.
      p.Line({{48, 12}, {18, 12}, {14, 48}}).Arc({30, 64}, 20, 21, -kPi * 0.8f, kPi * 0.6f, true);
      return 62;
    case '6':
      p.Ring({31, 66}, 19, 21);
      a_path.MoveTo(p.At({46, 14})).QuadTo(p.At({13, 20}), p.At({12, 66}));
      return 62;
    case '7':
      p.Line({{12, 12}, {50, 12}, {24, 88}});
      return 62;
    case '8':
      p.Ring({31, 30}, 16, 17.5f).Ring({31, 67}, 19, 21);
      return 62;
    case '9':
      p.Ring({31, 34}, 19, 21);
      a_path.MoveTo(p.At({50, 34})).QuadTo(p.At({49, 80}), p.At({16, 86}));
      return 62;
    case '/':
      p.Line({{42, 12}, {14, 88}});
      return 56;
    case '+':
      p.Line({{29, 32}, {29, 78}}).Line({{8, 55}, {50, 55}});
      return 58;
    case '-':
      p.Line({{10, 55}, {40, 55}});
      return 50;
    case '=':
      p.Line({{10, 42}, {46, 42}}).Line({{10, 70}, {46, 70}});
      return 56;
    case 'x':
      p.Line({{12, 38}, {44, 74}}).Line({{44, 38}, {12, 74}});
      return 56;
    default:
      return 40;  // a space
  }
}

// All of a_text's centre lines, starting at x 0; returns the total advance.
float Layout(std::string_view a_text, Path* a_path) {
  Path scratch;
  Path& path = a_path ? *a_path : scratch;
  float x = 0;
  for (size_t i = 0; i < a_text.size(); ++i) {
    if (i > 0) x += kGap;
    x += AddGlyph(path, a_text[i], x);
  }
  return x;
}

}  // namespace

float NumberWidth(std::string_view a_text, float a_height) {
  return a_height * (Layout(a_text, nullptr) / 100 + 2 * NumberLook{}.outlineWidth);
}

void DrawNumber(Canvas& a_c, std::string_view a_text, Vec a_centre, float a_height,
                const NumberLook& a_look) {
  Path centre;
  const float advance = Layout(a_text, &centre);
  const float s = a_height / 100;
  a_c.Save();
  a_c.Translate(a_centre.x - advance * s / 2, a_centre.y - a_height / 2);
  a_c.Scale(s, s);
  // One outline for the whole number, so touching glyphs share it.
  a_c.Stroke(centre, kPen + 200 * a_look.outlineWidth, a_look.outline);
  a_c.Stroke(centre, kPen, a_look.fill);
  a_c.Restore();
}

}  // namespace art::tips
