#include "art/tips/TipsKit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "art/SpriteArt.h"
#include "art/Toon.h"

namespace art::tips {

using namespace toon;

namespace {

const char* KindName(eKind a_kind) {
  switch (a_kind) {
    case eKind::Red:
      return "red";
    case eKind::Blue:
      return "blue";
    case eKind::Green:
      return "green";
    case eKind::Chest:
      return "box";
    case eKind::Blank:
      return "blank";
  }
  return "red";
}

std::optional<eKind> KindOf(char a_letter) {
  switch (a_letter) {
    case 'R':
      return eKind::Red;
    case 'B':
      return eKind::Blue;
    case 'G':
      return eKind::Green;
    case 'C':
      return eKind::Chest;
    case 'X':
      return eKind::Blank;
    default:
      return std::nullopt;
  }
}

std::vector<std::string_view> Split(std::string_view a_text, char a_by) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= a_text.size()) {
    const size_t end = std::min(a_text.find(a_by, start), a_text.size());
    const std::string_view part = a_text.substr(start, end - start);
    if (!part.empty()) parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

// Points of a polygon for an arrow along a_from -> a_to.
std::vector<Vec> ArrowShape(Vec a_from, Vec a_to, float a_width) {
  const Vec d = a_to - a_from;
  const float len = std::max(Length(d), 1e-3f);
  const Vec u = d * (1 / len), n{-u.y, u.x};
  const float head = std::min(a_width * 1.15f, len * 0.6f), half = a_width / 2,
              wing = a_width * 0.95f;
  const Vec neck = a_to - u * head;
  return {a_from + n * half, neck + n * half, neck + n * wing,  a_to,
          neck - n * wing,   neck - n * half, a_from - n * half};
}

}  // namespace

namespace {
const Path& Frame() {
  static const Path frame = RoundRect(3, 3, kWidth - 6, kHeight - 6, 22);
  return frame;
}
}  // namespace

Picture::Picture(Canvas& a_canvas) : m_Canvas(a_canvas) {
  const float w = static_cast<float>(a_canvas.width()), h = static_cast<float>(a_canvas.height());
  const float s = std::min(w / kWidth, h / kHeight);
  a_canvas.Translate((w - kWidth * s) / 2, (h - kHeight * s) / 2);
  a_canvas.Scale(s, s);
  // A piece of the battle screen at night blue, so the panels glow on it as they do in play.
  a_canvas.Fill(Frame(),
                Paint::Linear({0, 0}, {0, kHeight}, {{0, Hex(0x34386e)}, {1, Hex(0x181a3c)}}));
  a_canvas.PushClip(Frame());
  a_canvas.Fill(Ellipse({kWidth / 2, kHeight * 0.45f}, kWidth * 0.55f, kHeight * 0.55f),
                Paint::Radial({kWidth / 2, kHeight * 0.45f}, kWidth * 0.55f, kHeight * 0.55f,
                              {{0, Color{1, 1, 1, 0.08f}}, {1, Color{1, 1, 1, 0}}}));
}

void Picture::Finish() {
  m_Canvas.PopClip();
  if (!m_Complete) {
    m_Canvas.Fill(Path().AddRect(0, 0, kWidth, kHeight), Hex(0xff00ff));
    return;
  }
  m_Canvas.Stroke(RoundRect(8, 8, kWidth - 16, kHeight - 16, 18), 1.5f, Color{1, 1, 1, 0.12f});
  m_Canvas.Stroke(Frame(), 4, kInk);
}

void Picture::Sprite(std::string_view a_id, Vec a_centre, Vec a_size, Color a_tint) {
  const Affine& m = m_Canvas.map();
  const Vec p0 = m.Apply(a_centre - a_size * 0.5f), p1 = m.Apply(a_centre + a_size * 0.5f);
  const int x0 = static_cast<int>(std::lround(p0.x)), y0 = static_cast<int>(std::lround(p0.y));
  const int w = static_cast<int>(std::lround(p1.x)) - x0,
            h = static_cast<int>(std::lround(p1.y)) - y0;
  if (w < 1 || h < 1) return;
  std::string key = std::string(a_id) + "@" + std::to_string(w) + "x" + std::to_string(h);
  auto it = m_Sprites.find(key);
  if (it == m_Sprites.end()) {
    std::optional<Image> image = RenderSprite(a_id, w, h);
    if (!image) {
      m_Complete = false;
      return;
    }
    it = m_Sprites.emplace(std::move(key), std::move(*image)).first;
  }
  m_Canvas.DrawImage(it->second, x0, y0, a_tint);
}

void Picture::Panel(const PanelLook& a_look, Vec a_centre, float a_size) {
  m_Canvas.Save();
  m_Canvas.SetOpacity(a_look.alpha);
  // A group that adds up to ten stands a little proud of the board in a warm halo.
  const bool marked = a_look.ten || a_look.finish;
  const float size = marked ? a_size * 1.06f : a_size;
  if (marked) {
    const Color halo = a_look.finish ? Color{1, 0.5f, 0.15f, 1} : Color{1, 0.95f, 0.65f, 0.9f};
    Sprite("ui/panel_glow", a_centre, size * 1.2f, halo);
  }
  const std::string kind = KindName(a_look.kind);
  Sprite("panel/" + kind, a_centre, size * 0.95f);
  if (a_look.atMax && a_look.kind != eKind::Blank)
    Sprite("panel_max/" + kind, a_centre, size * 0.95f);
  const bool colour =
      a_look.kind == eKind::Red || a_look.kind == eKind::Blue || a_look.kind == eKind::Green;
  if (colour) Sprite("sword", a_centre + Vec{-0.3f, -0.3f} * size, size * 0.27f);
  if (a_look.number > 0 && a_look.kind != eKind::Blank) {
    // Big across the face as the board shows it, narrowed to fit three digits.
    const std::string text = std::to_string(a_look.number);
    float height = size * 0.42f;
    height = std::min(height, height * size * 0.88f / NumberWidth(text, height));
    Number(text, a_centre + Vec{0, size * 0.05f}, height);
  }
  m_Canvas.Restore();
}

void Picture::EmptyCell(Vec a_centre, float a_size) {
  Sprite("ui/cell", a_centre, a_size);
}

Picture::Board Picture::DrawBoard(std::string_view a_layout, Vec a_centre, float a_cell) {
  std::vector<std::vector<std::string_view>> rows;
  size_t cols = 0;
  for (std::string_view row : Split(a_layout, '/')) {
    rows.push_back(Split(row, ' '));
    cols = std::max(cols, rows.back().size());
  }
  Board board;
  board.cell = a_cell;
  const float w = a_cell * static_cast<float>(cols), h = a_cell * static_cast<float>(rows.size());
  const Vec origin = a_centre - Vec{w / 2, h / 2};
  const float pad = a_cell * 0.12f;
  m_Canvas.Fill(RoundRect(origin.x - pad, origin.y - pad, w + 2 * pad, h + 2 * pad, a_cell * 0.22f),
                Color{0.04f, 0.03f, 0.1f, 0.75f});
  for (size_t r = 0; r < rows.size(); ++r) {
    board.cells.emplace_back();
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const Vec centre = origin + Vec{(c + 0.5f) * a_cell, (r + 0.5f) * a_cell};
      board.cells.back().push_back(centre);
      const std::string_view token = rows[r][c];
      if (token == ".") continue;
      EmptyCell(centre, a_cell);
      const std::optional<eKind> kind = KindOf(token[0]);
      if (!kind) continue;
      PanelLook look;
      look.kind = *kind;
      size_t i = 1;
      while (i < token.size() && token[i] >= '0' && token[i] <= '9')
        look.number = look.number * 10 + (token[i++] - '0');
      for (; i < token.size(); ++i) {
        if (token[i] == '*') look.ten = true;
        if (token[i] == '!') look.finish = true;
        if (token[i] == '^') look.atMax = true;
        if (token[i] == '~') look.alpha = 0.35f;
      }
      Panel(look, centre, a_cell);
    }
  }
  return board;
}

void Picture::Finger(Vec a_tip, float a_angle, float a_size) {
  m_Canvas.Save();
  m_Canvas.Translate(a_tip.x, a_tip.y);
  m_Canvas.Rotate(a_angle);
  m_Canvas.Scale(a_size, a_size);
  const Color glove = Hex(0xfdfbff), cuff = Hex(0x4aa8f0);
  const Path finger = Capsule({0, 8}, {0, 42}, 8);
  const Path palm = RoundRect(-13, 32, 36, 42, 14);
  m_Canvas.Shadow(palm, Color{0, 0, 0, 0.35f}, 5, {5, 5});
  m_Canvas.Shadow(finger, Color{0, 0, 0, 0.3f}, 4, {4, 4});
  Blob(m_Canvas, finger, glove, 3);
  Blob(m_Canvas, palm, glove, 3);
  for (float y : {40.0f, 51.0f, 62.0f}) Blob(m_Canvas, Capsule({9, y}, {22, y}, 6), glove, 2.5f);
  Blob(m_Canvas, Capsule({-13, 62}, {-5, 44}, 7), glove, 2.5f);
  Blob(m_Canvas, RoundRect(-14, 71, 38, 14, 5), cuff, 3);
  m_Canvas.Restore();
}

void Picture::Ripple(Vec a_centre, float a_radius) {
  m_Canvas.Stroke(Circle(a_centre, a_radius), 3.5f, Color{1, 1, 1, 0.9f});
  m_Canvas.Stroke(Circle(a_centre, a_radius * 1.45f), 2.5f, Color{1, 1, 1, 0.45f});
}

void Picture::Tap(Vec a_panel, float a_cell) {
  Ripple(a_panel, a_cell * 0.42f);
  Finger(a_panel + Vec{0.24f, 0.28f} * a_cell, 0.6f, a_cell / 76);
}

void Picture::Arrow(Vec a_from, Vec a_to, float a_width, Color a_color) {
  const Path arrow = Poly(ArrowShape(a_from, a_to, a_width));
  m_Canvas.Shadow(arrow, Color{0, 0, 0, 0.35f}, 3, {2, 3});
  Blob(m_Canvas, arrow, a_color, 3);
}

void Picture::Motion(const std::vector<Vec>& a_points, float a_width, Color a_color) {
  if (a_points.size() < 2) return;
  const Vec end = a_points.back(), before = a_points[a_points.size() - 2];
  const Vec d = end - before;
  const Vec u = d * (1 / std::max(Length(d), 1e-3f)), n{-u.y, u.x};
  const float head = a_width * 2.2f;
  // The line stops inside the head, so its round end never pokes out of the tip.
  std::vector<Vec> line = a_points;
  line.back() = end - u * head * 0.6f;
  const Path body = line.size() == 2 ? Path().MoveTo(line[0]).LineTo(line[1]) : SmoothOpen(line);
  const Path tip =
      Poly({end, end - u * head + n * head * 0.75f, end - u * head - n * head * 0.75f});
  m_Canvas.Stroke(body, a_width + 5, kInk);
  m_Canvas.Fill(tip, kInk);
  m_Canvas.Stroke(tip, 5, kInk);
  m_Canvas.Stroke(body, a_width, a_color);
  m_Canvas.Fill(tip, a_color);
}

void Picture::Burst(Vec a_centre, float a_radius, Color a_color) {
  const Path star = Path().AddStar(a_centre, 12, a_radius, a_radius * 0.6f, 0.1f);
  m_Canvas.Shadow(star, WithAlpha(a_color, 0.8f), a_radius * 0.25f);
  Blob(m_Canvas, star, a_color, 2.5f);
  m_Canvas.Fill(Path().AddStar(a_centre, 12, a_radius * 0.62f, a_radius * 0.38f, 0.36f),
                Lighter(a_color, 0.6f));
}

void Picture::Comet(Vec a_from, Vec a_to, float a_width, Color a_color) {
  const Vec d = a_to - a_from;
  const float len = std::max(Length(d), 1e-3f);
  const Vec u = d * (1 / len), n{-u.y, u.x};
  const float r = a_width / 2;
  Path streak;
  streak.MoveTo(a_from).QuadTo(a_to - u * (len * 0.4f) + n * r, a_to + n * r);
  streak.ArcTo(a_to, r, r, std::atan2(n.y, n.x), std::atan2(n.y, n.x) - kPi);
  streak.QuadTo(a_to - u * (len * 0.4f) - n * r, a_from).Close();
  m_Canvas.Shadow(streak, WithAlpha(a_color, 0.6f), r * 0.6f);
  m_Canvas.Fill(
      streak,
      Paint::Linear(a_from, a_to,
                    {{0, WithAlpha(a_color, 0)}, {0.6f, WithAlpha(a_color, 0.75f)}, {1, a_color}}));
  m_Canvas.Fill(Circle(a_to, r * 0.55f), Color{1, 1, 1, 1});
}

void Picture::Forbidden(Vec a_centre, float a_radius) {
  const float pen = a_radius * 0.24f;
  const Vec off = Vec{0.7071f, -0.7071f} * (a_radius - pen / 2);
  Path sign = Circle(a_centre, a_radius - pen / 2);
  Path bar = Path().MoveTo(a_centre - off).LineTo(a_centre + off);
  m_Canvas.Fill(Circle(a_centre, a_radius), Color{1, 1, 1, 0.12f});
  m_Canvas.Stroke(sign, pen + 5, kInk);
  m_Canvas.Stroke(bar, pen + 5, kInk);
  m_Canvas.Stroke(sign, pen, Hex(0xf0443a));
  m_Canvas.Stroke(bar, pen, Hex(0xf0443a));
}

void Picture::Glow(Vec a_centre, float a_radius, Color a_color) {
  m_Canvas.Fill(Circle(a_centre, a_radius),
                Paint::Radial(a_centre, a_radius, {{0, a_color}, {1, WithAlpha(a_color, 0)}}));
}

void Picture::Number(std::string_view a_text, Vec a_centre, float a_height,
                     const NumberLook& a_look) {
  DrawNumber(m_Canvas, a_text, a_centre, a_height, a_look);
}

void Picture::Score(std::string_view a_text, Vec a_centre, float a_height) {
  NumberLook look;
  look.fill = Paint::Linear({0, 10}, {0, 90},
                            {{0, Hex(0xfff7a8)}, {0.55f, Hex(0xffc83a)}, {1, Hex(0xff8a1e)}});
  look.outline = kInk;
  look.outlineWidth = 0.14f;
  Number(a_text, a_centre, a_height, look);
}

void Picture::HpBar(Vec a_centre, float a_width, float a_fraction, std::string_view a_text) {
  const float h = 24, inner = a_width - 14;
  Sprite("ui/hp_frame", a_centre, {a_width, h});
  const float fill = inner * std::clamp(a_fraction, 0.0f, 1.0f);
  if (fill > 0) Sprite("ui/hp_fill", {a_centre.x - inner / 2 + fill / 2, a_centre.y}, {fill, 14});
  if (!a_text.empty()) Number(a_text, a_centre, 13);
}

void Picture::Gauge(Vec a_centre, float a_width, float a_fraction) {
  const float inner = a_width - 12;
  Sprite("ui/gauge_frame", a_centre, {a_width, 18});
  const float fill = inner * std::clamp(a_fraction, 0.0f, 1.0f);
  if (fill > 0)
    Sprite("ui/gauge_fill", {a_centre.x - inner / 2 + fill / 2, a_centre.y}, {fill, 10});
}

void Picture::SkillGauge(int a_skill, Vec a_centre, float a_scale, int a_have, int a_cost) {
  const float s = a_scale;
  const bool full = a_have >= a_cost;
  if (full) {
    Glow(a_centre, 120 * s, Color{1, 0.85f, 0.35f, 0.55f});
    Sprite("ui/gauge_frame", a_centre, Vec{206, 86} * s, Color{1, 0.92f, 0.55f, 1});
  }
  Sprite("ui/gauge_frame", a_centre, Vec{190, 70} * s);
  const float inner = 166 * s,
              fill = inner * std::clamp(static_cast<float>(a_have) / a_cost, 0.0f, 1.0f);
  if (fill > 0)
    Sprite("ui/gauge_fill", {a_centre.x - inner / 2 + fill / 2, a_centre.y}, {fill, 46 * s});
  Sprite("icon/skill/" + std::to_string(a_skill), a_centre + Vec{-60, 0} * s, 52 * s);
  // The content large and the cost small after a slash, as the footer shows them.
  const std::string have = std::to_string(a_have), cost = "/" + std::to_string(a_cost);
  const float big = 30 * s, small = 17 * s;
  const float right = a_centre.x + 38 * s;
  Number(have, {right - NumberWidth(have, big) / 2, a_centre.y}, big);
  Number(cost, {right + NumberWidth(cost, small) / 2, a_centre.y + 6 * s}, small);
}

void Picture::Button(std::string_view a_icon, Vec a_centre, float a_scale, int a_count) {
  Sprite("ui/button_small", a_centre, Vec{110, 70} * a_scale);
  Sprite(a_icon, a_centre, 48 * a_scale);
  if (a_count >= 0) Number(std::to_string(a_count), a_centre + Vec{0, 46 * a_scale}, 18 * a_scale);
}

void Picture::Hearts(Vec a_centre, float a_size, int a_full, int a_total) {
  const float step = a_size * 1.3f;
  for (int i = 0; i < a_total; ++i) {
    const Vec at = a_centre + Vec{(i - (a_total - 1) / 2.0f) * step, 0};
    Sprite(i < a_full ? "icon/heart" : "icon/heart_empty", at, a_size);
  }
}

void Picture::Tag(int a_number, Vec a_centre, float a_height) {
  const std::string text = std::to_string(a_number);
  const float w = std::max(a_height * 1.5f, NumberWidth(text, a_height * 0.62f) + a_height * 0.5f);
  const Path tag =
      RoundRect(a_centre.x - w / 2, a_centre.y - a_height / 2, w, a_height, a_height / 2);
  m_Canvas.Fill(tag, Hex(0x1c1630));
  m_Canvas.Stroke(tag, 2.5f, Hex(0xffd866));
  Number(text, a_centre, a_height * 0.62f);
}

void Picture::Tick(Vec a_centre, float a_radius) {
  m_Canvas.Shadow(Circle(a_centre, a_radius), Color{0, 0, 0, 0.35f}, a_radius * 0.2f,
                  {0, a_radius * 0.1f});
  Blob(m_Canvas, Circle(a_centre, a_radius), Hex(0x3ccf4a), std::max(2.0f, a_radius * 0.14f), true);
  const float r = a_radius;
  m_Canvas.Stroke(Path()
                      .MoveTo(a_centre + Vec{-0.45f, 0.02f} * r)
                      .LineTo(a_centre + Vec{-0.12f, 0.35f} * r)
                      .LineTo(a_centre + Vec{0.48f, -0.32f} * r),
                  r * 0.22f, Color{1, 1, 1, 1});
}

void Picture::Claws(Vec a_centre, float a_size) {
  for (int i = -1; i <= 1; ++i) {
    const Vec shift{i * a_size * 0.28f, i * a_size * 0.05f};
    const Vec from = a_centre + shift + Vec{a_size * 0.3f, -a_size * 0.45f};
    const Vec to = a_centre + shift + Vec{-a_size * 0.3f, a_size * 0.45f};
    const Path mark = Horn(from, a_size * 0.14f, to, a_size * 0.06f);
    m_Canvas.Shadow(mark, Color{1, 0.2f, 0.1f, 0.7f}, a_size * 0.06f);
    Blob(m_Canvas, mark, Hex(0xff5a4a), 2.5f);
  }
}

void Picture::Rim(Vec a_centre, Vec a_size) {
  Sprite("ui/panel_glow", a_centre, a_size * 1.12f, Color{1, 0.85f, 0.35f, 1});
}

}  // namespace art::tips
