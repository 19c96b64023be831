// The header's bars and the footer's widgets, built from the game's own
// sprites at the sizes they have on screen.

#include <algorithm>
#include <string>

#include "art/Toon.h"
#include "art/tips/TipsKit.h"

namespace art::tips {

using namespace toon;

// The frame's border takes 7 units at each end, so the fill runs within a_width - 14. Fractions
// outside 0 to 1 are clamped, and an empty a_text leaves the bar without a number.
void Picture::HpBar(Vec a_centre, float a_width, float a_fraction, std::string_view a_text) {
  const float h = 24, inner = a_width - 14;
  Sprite("ui/hp_frame", a_centre, {a_width, h});
  const float fill = inner * std::clamp(a_fraction, 0.0f, 1.0f);
  // Sprites are placed by their centre, so the centre moves with the width to keep the left end
  // fixed: with inner 200 and a fraction of 0.25, fill is 50 and its centre lies 75 left of
  // a_centre.x.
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

// a_cost is a divisor here and must be above zero.
void Picture::SkillGauge(int a_skill, Vec a_centre, float a_scale, int a_have, int a_cost) {
  const float s = a_scale;
  const bool full = a_have >= a_cost;
  if (full) {
    Glow(a_centre, 120 * s, Color{1, 0.85f, 0.35f, 0.55f});
    // Drawn before the normal frame, which covers all but a rim 8 * s wide.
    Sprite("ui/gauge_frame", a_centre, Vec{206, 86} * s, Color{1, 0.92f, 0.55f, 1});
  }
  Sprite("ui/gauge_frame", a_centre, Vec{190, 70} * s);
  // The cast keeps the division from truncating: 120 of 200 gives 0.6, not 0.
  const float inner = 166 * s,
              fill = inner * std::clamp(static_cast<float>(a_have) / a_cost, 0.0f, 1.0f);
  if (fill > 0)
    Sprite("ui/gauge_fill", {a_centre.x - inner / 2 + fill / 2, a_centre.y}, {fill, 46 * s});
  Sprite("icon/skill/" + std::to_string(a_skill), a_centre + Vec{-60, 0} * s, 52 * s);
  // The content large and the cost small after a slash, as the footer shows them.
  const std::string have = std::to_string(a_have), cost = "/" + std::to_string(a_cost);
  const float big = 30 * s, small = 17 * s;
  // The seam between the two numbers: the content ends here and the cost starts here, so they meet
  // whatever their digit counts.
  const float right = a_centre.x + 38 * s;
  Number(have, {right - NumberWidth(have, big) / 2, a_centre.y}, big);
  Number(cost, {right + NumberWidth(cost, small) / 2, a_centre.y + 6 * s}, small);
}

void Picture::Button(std::string_view a_icon, Vec a_centre, float a_scale, int a_count) {
  Sprite("ui/button_small", a_centre, Vec{110, 70} * a_scale);
  Sprite(a_icon, a_centre, 48 * a_scale);
  // A negative a_count means no number; zero is still shown.
  if (a_count >= 0) Number(std::to_string(a_count), a_centre + Vec{0, 46 * a_scale}, 18 * a_scale);
}

void Picture::Hearts(Vec a_centre, float a_size, int a_full, int a_total) {
  const float step = a_size * 1.3f;
  for (int i = 0; i < a_total; ++i) {
    // Offsets are symmetric about the centre: -1, 0, 1 steps for three hearts, -1.5 to 1.5 for
    // four.
    const Vec at = a_centre + Vec{(i - (a_total - 1) / 2.0f) * step, 0};
    Sprite(i < a_full ? "icon/heart" : "icon/heart_empty", at, a_size);
  }
}

void Picture::Tag(int a_number, Vec a_centre, float a_height) {
  const std::string text = std::to_string(a_number);
  // Short numbers share a minimum width; at height 40 that is 60, and text wider than 40 stretches
  // the tag.
  const float w = std::max(a_height * 1.5f, NumberWidth(text, a_height * 0.62f) + a_height * 0.5f);
  const Path tag =
      RoundRect(a_centre.x - w / 2, a_centre.y - a_height / 2, w, a_height, a_height / 2);
  m_Canvas.Fill(tag, Hex(0x1c1630));
  m_Canvas.Stroke(tag, 2.5f, Hex(0xffd866));
  Number(text, a_centre, a_height * 0.62f);
}

void Picture::Rim(Vec a_centre, Vec a_size) {
  Sprite("ui/panel_glow", a_centre, a_size * 1.12f, Color{1, 0.85f, 0.35f, 1});
}

}  // namespace art::tips
