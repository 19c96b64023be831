/*
 * Fit derives one scale and the bar offsets from the drawable size, and the two conversions,
 * inverses of each other, read them, so Fit has to run again whenever that size changes.
 */
#include "CanvasLayout.h"

#include <algorithm>
#include <cmath>

#include "game/GameHost.h"

void CanvasLayout::Fit(int a_pixelWidth, int a_pixelHeight) {
  // At least 1 keeps the scale above zero, which ToCanvas divides by.
  const float w = static_cast<float>(std::max(a_pixelWidth, 1));
  const float h = static_cast<float>(std::max(a_pixelHeight, 1));
  m_Scale = std::min(w / GameHost::kCanvasWidth, h / GameHost::kCanvasHeight);
  m_Width = GameHost::kCanvasWidth * m_Scale;
  m_Height = GameHost::kCanvasHeight * m_Scale;
  // Whole pixels for the bars, so the canvas edge is crisp.
  m_Left = std::floor((w - m_Width) / 2);
  // A spare height of 101 pixels puts 50 above and 51 below.
  m_Top = std::floor((h - m_Height) / 2);
}

engine::Vec2 CanvasLayout::ToPixel(engine::Vec2 a_canvas) const {
  return {m_Left + (a_canvas.x + GameHost::kCanvasWidth / 2) * m_Scale,
          m_Top + (GameHost::kCanvasHeight / 2 - a_canvas.y) * m_Scale};
}

engine::Vec2 CanvasLayout::ToCanvas(engine::Vec2 a_pixel) const {
  return {(a_pixel.x - m_Left) / m_Scale - GameHost::kCanvasWidth / 2,
          GameHost::kCanvasHeight / 2 - (a_pixel.y - m_Top) / m_Scale};
}
