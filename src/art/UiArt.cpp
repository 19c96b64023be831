// Frames, bars and effect sprites. These are drawn in pixels at the size they
// are shown, so corners and outlines keep their thickness on any window.

#include <algorithm>
#include <cmath>

#include "art/ArtFamilies.h"
#include "art/Toon.h"
#include "art/WindowFrame.h"

namespace art {
namespace {

using namespace toon;

struct Size {
  float w, h, s;  // s: the short side
};

Size SizeOf(const Canvas& a_c) {
  const float w = static_cast<float>(a_c.width()), h = static_cast<float>(a_c.height());
  return {w, h, std::min(w, h)};
}

// A raised face on a darker lip. Pressed, the face sinks most of the way onto
// the lip and dims a little, inside the same outline, so swapping the two
// pictures under a finger reads as a push without the button moving.
void Button(Canvas& a_c, Color a_top, Color a_bottom, bool a_pressed = false) {
  const Size z = SizeOf(a_c);
  const float ink = std::max(1.5f, z.s * 0.06f), lip = z.s * 0.1f, r = z.s * 0.3f;
  const float m = ink;
  const float sink = a_pressed ? lip * 0.7f : 0;
  if (a_pressed) a_top = Darker(a_top, 0.06f), a_bottom = Darker(a_bottom, 0.06f);
  a_c.Fill(RoundRect(m, m + lip, z.w - 2 * m, z.h - 2 * m - lip, r), Darker(a_bottom, 0.35f));
  const Path face = RoundRect(m, m + sink, z.w - 2 * m, z.h - 2 * m - lip, r);
  a_c.Fill(face, Paint::Linear({0, m + sink}, {0, z.h - lip + sink}, {{0, a_top}, {1, a_bottom}}));
  a_c.PushClip(face);
  if (a_pressed) {
    // The top edge in shade: the face now sits below the rim.
    Path rim = RoundRect(-m, -m, z.w + 2 * m, z.h + 2 * m, r);
    rim.AddRoundRect(m, m + sink + ink * 0.8f, z.w - 2 * m, z.h - 2 * m - lip, r);
    a_c.Shadow(rim, Color{0.3f, 0.08f, 0, 0.4f}, ink, {}, eFillRule::EvenOdd);
  } else {
    a_c.Fill(RoundRect(m + r * 0.4f, m + ink, z.w - 2 * m - r * 0.8f, (z.h - lip) * 0.38f, r * 0.7f),
             Color{1, 1, 1, 0.3f});
  }
  a_c.PopClip();
  a_c.Stroke(RoundRect(m, m, z.w - 2 * m, z.h - 2 * m, r), ink, kInk);
}

void Window(Canvas& a_c) {
  const Size z = SizeOf(a_c);
  const float ink = std::max(2.0f, z.s * 0.012f), r = z.s * 0.06f, m = z.s * kWindowMargin;
  const Path outer = RoundRect(m, m, z.w - 2 * m, z.h - 2 * m, r);
  a_c.Shadow(outer, Color{0, 0, 0, 0.45f}, m, {0, m * 0.4f});
  a_c.Fill(outer, Paint::Linear({0, 0}, {0, z.h}, {{0, Hex(0x3b3f7a)}, {1, Hex(0x23264f)}}));
  const float b = z.s * kWindowBand;
  const Path inner = RoundRect(m + b, m + b, z.w - 2 * (m + b), z.h - 2 * (m + b), r * 0.7f);
  a_c.Fill(inner, Paint::Linear({0, 0}, {0, z.h}, {{0, Hex(0xfff8e8)}, {1, Hex(0xf1e2c4)}}));
  a_c.Stroke(inner, ink * 0.8f, Hex(0xc9a45a));
  const float line = z.s * kWindowInnerLine;
  a_c.Stroke(RoundRect(line, line, z.w - 2 * line, z.h - 2 * line, r * 0.55f), ink * 0.5f, Hex(0xd9bf85, 0.8f));
  a_c.Stroke(outer, ink, kInk);
  // Gold studs at the corners.
  const float sr = b * 0.55f;
  for (Vec p : {Vec{m + b * 0.5f + r * 0.3f, m + b * 0.5f + r * 0.3f}, Vec{z.w - m - b * 0.5f - r * 0.3f, m + b * 0.5f + r * 0.3f},
                Vec{m + b * 0.5f + r * 0.3f, z.h - m - b * 0.5f - r * 0.3f},
                Vec{z.w - m - b * 0.5f - r * 0.3f, z.h - m - b * 0.5f - r * 0.3f}})
    Blob(a_c, Circle(p, sr), Hex(0xffc93a), ink * 0.6f, true);
}

// A list row inside a window: a paper plate a shade darker than the window,
// with a soft gold edge, so rows read as separate cards.
void Row(Canvas& a_c) {
  const Size z = SizeOf(a_c);
  const float ink = std::max(1.5f, z.s * 0.025f), r = z.s * 0.16f, m = ink;
  const Path plate = RoundRect(m, m, z.w - 2 * m, z.h - 2 * m, r);
  a_c.Fill(plate, Paint::Linear({0, 0}, {0, z.h}, {{0, Hex(0xfdf1d8)}, {1, Hex(0xeed9ae)}}));
  a_c.Stroke(plate, ink, Hex(0xc9a45a));
}

// A bar track: dark inside, metal rim; the fills go inside it.
void Frame(Canvas& a_c, Color a_rim) {
  const Size z = SizeOf(a_c);
  const float ink = std::max(1.5f, z.s * 0.08f), r = z.s / 2;
  const Path outer = RoundRect(ink / 2, ink / 2, z.w - ink, z.h - ink, r);
  a_c.Fill(outer, Paint::Linear({0, 0}, {0, z.h}, {{0, Lighter(a_rim, 0.3f)}, {1, Darker(a_rim, 0.3f)}}));
  const float b = z.s * 0.16f;
  const Path track = RoundRect(b, b, z.w - 2 * b, z.h - 2 * b, r - b);
  a_c.Fill(track, Paint::Linear({0, b}, {0, z.h - b}, {{0, Hex(0x0e0a18)}, {1, Hex(0x2a2440)}}));
  a_c.Stroke(outer, ink, kInk);
}

void Fill(Canvas& a_c, Color a_top, Color a_bottom) {
  const Size z = SizeOf(a_c);
  const float r = z.s / 2;
  const Path bar = RoundRect(0, 0, z.w, z.h, r);
  a_c.Fill(bar, Paint::Linear({0, 0}, {0, z.h}, {{0, a_top}, {1, a_bottom}}));
  a_c.PushClip(bar);
  a_c.Fill(RoundRect(r * 0.5f, z.h * 0.12f, z.w - r, z.h * 0.3f, z.h * 0.15f), Color{1, 1, 1, 0.45f});
  a_c.Fill(Path().AddRect(0, z.h * 0.8f, z.w, z.h * 0.2f), Color{0, 0, 0, 0.15f});
  a_c.PopClip();
}

void Header(Canvas& a_c) {
  const Size z = SizeOf(a_c);
  const float trim = std::max(2.0f, z.h * 0.05f);
  a_c.Fill(Path().AddRect(0, 0, z.w, z.h - trim),
           Paint::Linear({0, 0}, {0, z.h}, {{0, Hex(0x2b2d5c)}, {1, Hex(0x161735)}}));
  // A faint diamond lattice keeps the band from looking empty.
  a_c.PushClip(Path().AddRect(0, 0, z.w, z.h - trim));
  const float step = z.h * 0.5f;
  for (float x = -z.h; x < z.w + z.h; x += step) {
    a_c.Stroke(Path().MoveTo({x, 0}).LineTo({x + z.h, z.h}), std::max(1.0f, z.h * 0.01f), Color{1, 1, 1, 0.05f});
    a_c.Stroke(Path().MoveTo({x + z.h, 0}).LineTo({x, z.h}), std::max(1.0f, z.h * 0.01f), Color{1, 1, 1, 0.05f});
  }
  a_c.PopClip();
  a_c.Fill(Path().AddRect(0, z.h - trim, z.w, trim), Paint::Linear({0, z.h - trim}, {0, z.h}, {{0, Hex(0xffd866)}, {1, Hex(0xc98a1a)}}));
  a_c.Fill(Path().AddRect(0, z.h - trim * 1.4f, z.w, trim * 0.4f), Hex(0x0b0b1e));
}

void Balloon(Canvas& a_c) {
  const Size z = SizeOf(a_c);
  const float ink = std::max(1.5f, z.s * 0.05f), tail = z.h * 0.22f;
  const float bodyH = z.h - tail - ink;
  const float r = std::min(bodyH, z.w) * 0.35f;
  Path body = RoundRect(ink, ink, z.w - 2 * ink, bodyH - ink, r);
  Path pointer = Poly({{z.w * 0.4f, bodyH - ink * 1.5f}, {z.w * 0.6f, bodyH - ink * 1.5f}, {z.w * 0.5f, z.h - ink}});
  a_c.Shadow(body, Color{0, 0, 0, 0.3f}, ink * 1.5f, {0, ink});
  a_c.Stroke(body, ink * 1.3f, kInk);
  a_c.Stroke(pointer, ink * 1.3f, kInk);
  a_c.Fill(body, Color{1, 1, 1, 1});
  a_c.Fill(pointer, Color{1, 1, 1, 1});
  a_c.Fill(RoundRect(ink * 2, bodyH * 0.6f, z.w - ink * 4, bodyH * 0.35f, r * 0.6f), Hex(0xe9ecf8));
}

void Cell(Canvas& a_c, float a_light) {
  const Size z = SizeOf(a_c);
  const float m = z.s * 0.04f, r = z.s * 0.16f;
  const Path cell = RoundRect(m, m, z.w - 2 * m, z.h - 2 * m, r);
  a_c.Fill(cell, Color{0.06f, 0.05f, 0.14f, 0.6f - a_light * 0.1f});
  a_c.PushClip(cell);
  // Inner shadow along the top edge: the cell reads as sunk into the board.
  Path rim = RoundRect(-m, -m, z.w + 2 * m, z.h + 2 * m, r);
  rim.AddRoundRect(m, m + z.s * 0.08f, z.w - 2 * m, z.h - 2 * m, r);
  a_c.Shadow(rim, Color{0, 0, 0, 0.5f}, z.s * 0.06f, {}, eFillRule::EvenOdd);
  a_c.PopClip();
  a_c.Stroke(cell, std::max(1.0f, z.s * 0.025f), Color{1, 1, 1, 0.12f + a_light * 0.25f});
}

// The tray the next row waits on: darker than the board and sunk, so its
// panels read as set aside rather than in play.
void NextShelf(Canvas& a_c) {
  const Size z = SizeOf(a_c);
  const float m = z.s * 0.04f, r = z.s * 0.22f;
  const Path tray = RoundRect(m, m, z.w - 2 * m, z.h - 2 * m, r);
  a_c.Fill(tray, Paint::Linear({0, 0}, {0, z.h}, {{0, Hex(0x05060f, 0.9f)}, {1, Hex(0x1a1f3d, 0.9f)}}));
  a_c.PushClip(tray);
  Path rim = RoundRect(-m, -m, z.w + 2 * m, z.h + 2 * m, r);
  rim.AddRoundRect(m, m + z.s * 0.1f, z.w - 2 * m, z.h - 2 * m, r);
  a_c.Shadow(rim, Color{0, 0, 0, 0.7f}, z.s * 0.08f, {}, eFillRule::EvenOdd);
  a_c.PopClip();
  a_c.Stroke(tray, std::max(1.0f, z.s * 0.03f), Color{1, 1, 1, 0.18f});
}

// A small arrow under each waiting panel, pointing at the column it drops into.
void NextArrow(Canvas& a_c) {
  const Size z = SizeOf(a_c);
  const float ink = std::max(1.0f, z.s * 0.12f);
  const Path arrow = Poly({{ink, ink}, {z.w - ink, ink}, {z.w / 2, z.h - ink}});
  a_c.Stroke(arrow, ink, Color{0.04f, 0.04f, 0.1f, 0.8f});
  a_c.Fill(arrow, Hex(0xc9d2ff));
}

void Trail(Canvas& a_c) {
  const Size z = SizeOf(a_c);
  // A comet lying along x: head on the right, tail fading to the left.
  Path streak;
  streak.MoveTo({0, z.h / 2}).QuadTo({z.w * 0.6f, z.h * 0.1f}, {z.w - z.h / 2, z.h * 0.12f})
      .ArcTo({z.w - z.h / 2, z.h / 2}, z.h * 0.38f, z.h * 0.38f, -kPi / 2, kPi / 2)
      .QuadTo({z.w * 0.6f, z.h * 0.9f}, {0, z.h / 2}).Close();
  a_c.Shadow(streak, Color{1, 1, 1, 0.6f}, z.h * 0.12f);
  a_c.Fill(streak, Paint::Linear({0, 0}, {z.w, 0}, {{0, Color{1, 1, 1, 0}}, {0.7f, Color{1, 1, 1, 0.7f}}, {1, Color{1, 1, 1, 1}}}));
  a_c.Fill(Circle({z.w - z.h / 2, z.h / 2}, z.h * 0.22f), Color{1, 1, 1, 1});
}

void ShockRim(Canvas& a_c) {
  const Size z = SizeOf(a_c);
  const Vec c{z.w / 2, z.h / 2};
  const float r = z.s * 0.4f;
  Path ring;
  ring.AddCircle(c, r + z.s * 0.05f).AddCircle(c, r - z.s * 0.05f);
  a_c.Shadow(ring, Color{1, 0.95f, 0.7f, 0.9f}, z.s * 0.05f, {}, eFillRule::EvenOdd);
  a_c.Fill(ring, Color{1, 1, 1, 0.95f}, eFillRule::EvenOdd);
}

// The band of light that sweeps the screen after a reincarnation: clear at
// both edges, a warm white in the middle.
void Wipe(Canvas& a_c) {
  const Size z = SizeOf(a_c);
  a_c.Fill(Path().AddRect(0, 0, z.w, z.h),
           Paint::Linear({0, 0}, {0, z.h},
                         {{0, Color{1, 0.96f, 0.82f, 0}}, {0.5f, Color{1, 0.98f, 0.9f, 0.95f}}, {1, Color{1, 0.96f, 0.82f, 0}}}));
}

void Spark(Canvas& a_c) {
  const Size z = SizeOf(a_c);
  const Vec c{z.w / 2, z.h / 2};
  a_c.Fill(Circle(c, z.s * 0.3f), Paint::Radial(c, z.s * 0.3f, {{0, Color{1, 1, 1, 0.8f}}, {1, Color{1, 1, 1, 0}}}));
  Twinkle(a_c, c, z.s * 0.48f, Color{1, 1, 1, 1});
  a_c.Save();
  a_c.Translate(c.x, c.y);
  a_c.Rotate(kPi / 4);
  Twinkle(a_c, {0, 0}, z.s * 0.24f, Color{1, 1, 1, 0.9f});
  a_c.Restore();
}

// A band of light: the ring between two rounded rectangles, glowing outward.
void GlowRing(Canvas& a_c, float a_m, float a_r, float a_ink, float a_glow) {
  const Size z = SizeOf(a_c);
  Path ring = RoundRect(a_m, a_m, z.w - 2 * a_m, z.h - 2 * a_m, a_r);
  ring.AddRoundRect(a_m + a_ink, a_m + a_ink, z.w - 2 * (a_m + a_ink), z.h - 2 * (a_m + a_ink),
                    std::max(0.0f, a_r - a_ink));
  a_c.Shadow(ring, Color{1, 1, 1, 0.75f}, a_glow, {}, eFillRule::EvenOdd);
  a_c.Fill(ring, Color{1, 1, 1, 1}, eFillRule::EvenOdd);
}

// Around a full skill gauge: a pill of light that says "ready", white for
// the rim's colour to tint.
void GaugeGlow(Canvas& a_c) {
  const Size z = SizeOf(a_c);
  // The ring hugs the gauge's frame from outside; the light spreads outward
  // from under it.
  const float ink = z.s * 0.06f, glow = z.s * 0.12f, m = glow;
  const Path pill = RoundRect(m, m, z.w - 2 * m, z.h - 2 * m, (z.h - 2 * m) / 2);
  a_c.Shadow(pill, Color{1, 1, 1, 1}, glow);
  GlowRing(a_c, m, (z.h - 2 * m) / 2, ink, glow * 0.5f);
}

// Around the board while a skill waits for its target: a glowing outline with
// bold corners, drawn white so the skill's colour can tint it.
void SkillFrame(Canvas& a_c) {
  const Size z = SizeOf(a_c);
  const float ink = z.s * 0.014f, glow = ink * 2.5f, m = glow + ink;
  GlowRing(a_c, m, z.s * 0.04f, ink, glow);
  const float arm = z.s * 0.12f, bold = ink * 2.2f;
  for (const Vec corner : {Vec{m, m}, Vec{z.w - m, m}, Vec{m, z.h - m}, Vec{z.w - m, z.h - m}}) {
    const float dx = corner.x < z.w / 2 ? 1.0f : -1.0f, dy = corner.y < z.h / 2 ? 1.0f : -1.0f;
    const Path bracket = Path().MoveTo({corner.x, corner.y + dy * arm}).LineTo(corner).LineTo({corner.x + dx * arm, corner.y});
    a_c.Stroke(bracket, bold, Color{1, 1, 1, 1});
  }
}

// Over the row a slider drags: a glowing band with a chevron at each end, the
// two ways the row can go; white, for the slider's colour to tint.
void SkillRow(Canvas& a_c) {
  const Size z = SizeOf(a_c);
  const float ink = z.h * 0.05f, glow = ink * 2, m = glow + ink;
  GlowRing(a_c, m, z.h * 0.2f, ink, glow);
  const float h = z.h * 0.22f, w = h * 0.8f, mid = z.h / 2, in = m + ink * 3;
  a_c.Fill(Poly({{in, mid}, {in + w, mid - h}, {in + w, mid + h}}), Color{1, 1, 1, 1});
  a_c.Fill(Poly({{z.w - in, mid}, {z.w - in - w, mid - h}, {z.w - in - w, mid + h}}), Color{1, 1, 1, 1});
}

}  // namespace

void AddUiArt(SpriteTable& a_table) {
  a_table.Add("ui/button", [](Canvas& c) { Button(c, Hex(0xffc24a), Hex(0xf0782a)); });
  a_table.Add("ui/button_pressed", [](Canvas& c) { Button(c, Hex(0xffc24a), Hex(0xf0782a), true); });
  a_table.Add("ui/button_small", [](Canvas& c) { Button(c, Hex(0x6fd6f0), Hex(0x2f86d8)); });
  a_table.Add("ui/button_small_pressed", [](Canvas& c) { Button(c, Hex(0x6fd6f0), Hex(0x2f86d8), true); });
  // Laid over a button that cannot be used now: a grey face, still a button.
  a_table.Add("ui/button_off", [](Canvas& c) { Button(c, Hex(0xb4b2ae), Hex(0x85827d)); });
  a_table.Add("ui/window", Window);
  a_table.Add("ui/row", Row);
  a_table.Add("ui/dim", [](Canvas& c) { c.Fill(Path().AddRect(0, 0, c.width(), c.height()), Color{0, 0, 0, 0.6f}); });
  // The screen cover: the game tints it with white and fades its alpha, so it is plain and opaque.
  a_table.Add("ui/cover", [](Canvas& c) { c.Fill(Path().AddRect(0, 0, c.width(), c.height()), Hex(0x0a0912)); });
  a_table.Add("ui/white", [](Canvas& c) { c.Fill(Path().AddRect(0, 0, c.width(), c.height()), Color{1, 1, 1, 1}); });
  a_table.Add("ui/gauge_frame", [](Canvas& c) { Frame(c, Hex(0x9aa3c8)); });
  a_table.Add("ui/gauge_fill", [](Canvas& c) { Fill(c, Hex(0xffe66a), Hex(0xf29a1e)); });
  a_table.Add("ui/hp_frame", [](Canvas& c) { Frame(c, Hex(0xe0b25a)); });
  a_table.Add("ui/hp_fill", [](Canvas& c) { Fill(c, Hex(0xb6f56a), Hex(0x37b03a)); });
  a_table.Add("ui/header", Header);
  a_table.Add("ui/balloon", Balloon);
  a_table.Add("ui/cell", [](Canvas& c) { Cell(c, 0); });
  a_table.Add("ui/upcoming_slot", [](Canvas& c) { Cell(c, 1); });
  a_table.Add("ui/next_shelf", NextShelf);
  a_table.Add("ui/next_arrow", NextArrow);
  a_table.Add("ui/gauge_glow", GaugeGlow);
  a_table.Add("ui/skill_frame", SkillFrame);
  a_table.Add("ui/skill_row", SkillRow);
  a_table.Add("fx/trail", Trail);
  a_table.Add("fx/shock_rim", ShockRim);
  a_table.Add("fx/spark", Spark);
  a_table.Add("fx/wipe", Wipe);
}

}  // namespace art
