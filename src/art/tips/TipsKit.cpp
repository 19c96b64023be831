// The picture's frame, the game's sprites placed into it, panels and boards.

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

// An unknown letter gives no kind. DrawBoard relies on this for "_", which leaves a cell without a
// panel.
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

// Empty parts are dropped, so the spaces around "/" in "R B / G" add no cells. The parts are views
// into a_text and must not outlive it.
std::vector<std::string_view> Split(std::string_view a_text, char a_by) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= a_text.size()) {
    // When no separator is left, find returns npos; the min turns that into the text's end, so
    // start then steps past it and the loop stops.
    const size_t end = std::min(a_text.find(a_by, start), a_text.size());
    const std::string_view part = a_text.substr(start, end - start);
    if (!part.empty()) parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

const Path& Frame() {
  static const Path frame = RoundRect(3, 3, kWidth - 6, kHeight - 6, 22);
  return frame;
}

}  // namespace

Picture::Picture(Canvas& a_canvas) : m_Canvas(a_canvas) {
  const float w = static_cast<float>(a_canvas.width()), h = static_cast<float>(a_canvas.height());
  // The smaller ratio keeps the whole design box visible and undistorted, and the rest is split
  // evenly on both sides: a 960 x 270 canvas gives a scale of 1 and a shift of 240 to the right.
  const float s = std::min(w / kWidth, h / kHeight);
  a_canvas.Translate((w - kWidth * s) / 2, (h - kHeight * s) / 2);
  a_canvas.Scale(s, s);
  // A piece of the battle screen at night blue, so the panels glow on it as they do in play.
  a_canvas.Fill(Frame(),
                Paint::Linear({0, 0}, {0, kHeight}, {{0, Hex(0x34386e)}, {1, Hex(0x181a3c)}}));
  // This clip stays on the canvas until Finish() pops it, so Save and Restore in between must be
  // balanced.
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

const TipsFacts& Picture::Facts() {
  if (const TipsFacts* facts = GetTipsFacts()) return *facts;
  m_Complete = false;
  // Static, so the reference handed out stays valid. Drawing carries on with these defaults, and
  // Finish() then paints over the result.
  static const TipsFacts kNone;
  return kNone;
}

void Picture::Sprite(std::string_view a_id, Vec a_centre, Vec a_size, Color a_tint) {
  const Affine& m = m_Canvas.map();
  // Both corners are rounded to pixels and the size is taken from them, so neighbours share an
  // edge: at scale 1, sprites spanning 0 to 12.5 and 12.5 to 25 become 13 and 12 pixels wide with
  // no gap.
  const Vec p0 = m.Apply(a_centre - a_size * 0.5f), p1 = m.Apply(a_centre + a_size * 0.5f);
  const int x0 = static_cast<int>(std::lround(p0.x)), y0 = static_cast<int>(std::lround(p0.y));
  const int w = static_cast<int>(std::lround(p1.x)) - x0,
            h = static_cast<int>(std::lround(p1.y)) - y0;
  // A sprite that rounds to nothing is skipped before its id is looked up, so the picture still
  // counts as complete.
  if (w < 1 || h < 1) return;
  // The size is part of the key because each size is rendered separately. The tint is left out, as
  // it is applied only when drawing, so differently tinted copies share one image.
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

// Layers go from back to front: halo, face, maximum overlay, sword, digit. The opacity set here
// covers them all until Restore().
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
  // Facts() is asked only for a 1 without oneShown, so a picture with no such panel can be
  // complete before the facts are set.
  const bool digit =
      a_look.number > 1 || (a_look.number == 1 && (a_look.oneShown || Facts().onesShowDigit));
  if (digit && a_look.kind != eKind::Blank) {
    // Big across the face as the board shows it, narrowed to fit three digits.
    const std::string text = std::to_string(a_look.number);
    float height = size * 0.42f;
    // Shrinks the height by the ratio of allowed to actual width. On a panel of size 100 the
    // height starts at 42 and the limit is 88; digits 110 wide would bring it down to 33.6.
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
  // Worked example: 3 columns and 2 rows of 66 around {118, 140} span 198 x 132, so the origin is
  // {19, 74} and At(1, 0) is {118, 107}. The widest row sets the width, and shorter rows start at
  // the same left edge.
  const Vec origin = a_centre - Vec{w / 2, h / 2};
  const float pad = a_cell * 0.12f;
  m_Canvas.Fill(RoundRect(origin.x - pad, origin.y - pad, w + 2 * pad, h + 2 * pad, a_cell * 0.22f),
                Color{0.04f, 0.03f, 0.1f, 0.75f});
  for (size_t r = 0; r < rows.size(); ++r) {
    board.cells.emplace_back();
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const Vec centre = origin + Vec{(c + 0.5f) * a_cell, (r + 0.5f) * a_cell};
      // Stored before the "." check, so a gap still takes up an index and At() matches the columns
      // of the text.
      board.cells.back().push_back(centre);
      const std::string_view token = rows[r][c];
      if (token == ".") continue;
      EmptyCell(centre, a_cell);
      const std::optional<eKind> kind = KindOf(token[0]);
      if (!kind) continue;
      PanelLook look;
      look.kind = *kind;
      // Digits build up from the left, so "R99^" goes 0, 9, 99. Without digits the number stays 0
      // and the panel shows its face alone.
      size_t i = 1;
      while (i < token.size() && token[i] >= '0' && token[i] <= '9')
        look.number = look.number * 10 + (token[i++] - '0');
      // Marks can be combined in any order, and unknown characters are ignored.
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

}  // namespace art::tips
