/*
 * Paints the shared monster pieces straight onto the canvas, so the order of calls is the stacking
 * order. The wings build only a left side and rely on the caller to wrap them in Mirrored for the
 * right one, while EyePair does that itself. The mouths fill their shape, paint the inside under a
 * clip, and ink the edge last so it covers ragged ends.
 */
#include "art/MonsterParts.h"

namespace art::monster {

using namespace toon;

// The second pass maps x to 100 - x, so an eye at 43 reappears at 57. a_draw runs twice, and where
// the halves meet the mirrored one lies on top.
void Mirrored(Canvas& a_c, const std::function<void()>& a_draw) {
  a_draw();
  a_c.Save();
  a_c.Translate(100, 0);
  a_c.Scale(-1, 1);
  a_draw();
  a_c.Restore();
}

void EyePair(Canvas& a_c, Vec a_left, float a_r, Color a_iris, float a_slant) {
  Mirrored(a_c, [&] { AngryEye(a_c, a_left, a_r, a_iris, a_slant); });
}

void BatWing(Canvas& a_c, Vec a_root, float a_span, Color a_skin, Color a_membrane) {
  const float s = a_span;
  Path wing;
  wing.MoveTo(a_root)
      .QuadTo(a_root + Vec{-s * 0.5f, -s * 0.75f}, a_root + Vec{-s, -s * 0.55f})
      .QuadTo(a_root + Vec{-s * 0.9f, -s * 0.1f}, a_root + Vec{-s * 0.95f, s * 0.25f})
      .QuadTo(a_root + Vec{-s * 0.75f, s * 0.05f}, a_root + Vec{-s * 0.62f, s * 0.3f})
      .QuadTo(a_root + Vec{-s * 0.48f, s * 0.1f}, a_root + Vec{-s * 0.32f, s * 0.34f})
      .QuadTo(a_root + Vec{-s * 0.2f, s * 0.15f}, a_root + Vec{0, s * 0.3f})
      .Close();
  Blob(a_c, wing, a_membrane, 3);
  // These tips repeat the corners of the membrane's lower edge above, as fractions of the span;
  // change both together or the bones miss the points.
  for (Vec tip : {Vec{-0.95f, 0.25f}, Vec{-0.62f, 0.3f}, Vec{-0.32f, 0.34f}})
    InkLine(a_c, {a_root + Vec{-s * 0.1f, -s * 0.05f}, a_root + Vec{tip.x * s * 0.7f, -s * 0.35f + tip.y * s * 0.3f},
                  a_root + tip * s},
            2.5f, Darker(a_skin, 0.2f));
  a_c.Stroke(Path().MoveTo(a_root).QuadTo(a_root + Vec{-s * 0.5f, -s * 0.75f}, a_root + Vec{-s, -s * 0.55f}), 4.5f, a_skin);
  a_c.Stroke(Path().MoveTo(a_root).QuadTo(a_root + Vec{-s * 0.5f, -s * 0.75f}, a_root + Vec{-s, -s * 0.55f}), 1.5f, kInk);
}

void FeatherWing(Canvas& a_c, Vec a_root, float a_span, Color a_color) {
  const float s = a_span;
  // Smallest first: k runs 0.49, 0.66, 0.83, 1, so the full-length feather ends up on top.
  for (int i = 3; i >= 0; --i) {
    const float k = 1 - i * 0.17f;
    Path f;
    f.MoveTo(a_root)
        .QuadTo(a_root + Vec{-s * 0.6f * k, -s * 0.9f * k}, a_root + Vec{-s * k, -s * 0.55f * k})
        .QuadTo(a_root + Vec{-s * 0.7f * k, -s * 0.1f}, a_root + Vec{-s * 0.3f, s * 0.2f})
        .Close();
    Blob(a_c, f, i % 2 ? Darker(a_color, 0.08f) : a_color, 2.5f);
  }
}

void FangMouth(Canvas& a_c, Vec a_c0, float a_w, float a_h) {
  Path mouth;
  // A quadratic curve reaches half its control offset, so a control at twice a_h makes the mouth
  // a_h deep.
  mouth.MoveTo(a_c0 + Vec{-a_w / 2, 0}).QuadTo(a_c0 + Vec{0, a_h * 2}, a_c0 + Vec{a_w / 2, 0}).Close();
  a_c.Fill(mouth, Hex(0x5a1424));
  a_c.PushClip(mouth);
  a_c.Fill(Ellipse(a_c0 + Vec{0, a_h * 1.1f}, a_w * 0.25f, a_h * 0.5f), Hex(0xe0566a));
  a_c.PopClip();
  for (float side : {-1.0f, 1.0f}) {
    const Vec b = a_c0 + Vec{side * a_w * 0.3f, 0};
    Flat(a_c, Poly({b + Vec{-a_w * 0.09f, -0.5f}, b + Vec{a_w * 0.09f, -0.5f}, b + Vec{0, a_h * 0.7f}}), Color{1, 1, 1, 1}, 1.5f);
  }
  a_c.Stroke(mouth, 2.5f, kInk);
}

void Grin(Canvas& a_c, Vec a_left, Vec a_right, float a_drop) {
  // By the same halving the lower lip sags a_drop and the upper one 0.4 of it.
  const Vec mid = Lerp(a_left, a_right, 0.5f) + Vec{0, a_drop};
  Path mouth;
  mouth.MoveTo(a_left).QuadTo(mid + Vec{0, a_drop}, a_right).QuadTo(mid - Vec{0, a_drop * 0.2f}, a_left).Close();
  a_c.Fill(mouth, Hex(0x4a1020));
  a_c.PushClip(mouth);
  const int n = 6;
  for (int i = 0; i < n; ++i) {
    const Vec p = Lerp(a_left, a_right, (i + 0.5f) / n) + Vec{0, a_drop * 0.45f};
    // Slightly over half a slot, so neighbouring teeth overlap at the root and leave no gap.
    const float w = Length(a_right - a_left) / n * 0.55f;
    a_c.Fill(Poly({p + Vec{-w, -a_drop}, p + Vec{w, -a_drop}, p + Vec{0, a_drop * 0.6f}}), Color{1, 1, 1, 1});
  }
  a_c.PopClip();
  a_c.Stroke(mouth, 2.5f, kInk);
}

void Aura(Canvas& a_c, Vec a_center, float a_r, Color a_color) {
  a_c.Fill(Circle(a_center, a_r), Paint::Radial(a_center, a_r, {{0, WithAlpha(a_color, 0.55f)}, {0.6f, WithAlpha(a_color, 0.25f)}, {1, WithAlpha(a_color, 0)}}));
}

}  // namespace art::monster
