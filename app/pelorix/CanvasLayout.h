#pragma once
// Where the phone-shaped canvas sits in the drawable pixels: scaled to fit,
// centred, with bars on the spare sides. Canvas units have their origin at the
// centre and y up; pixels have theirs at the top left and y down.

#include "engine/Math.h"

class CanvasLayout {
 public:
  // a_pixelWidth x a_pixelHeight is the drawable size in real pixels.
  void Fit(int a_pixelWidth, int a_pixelHeight);

  float scale() const { return m_Scale; }  // pixels per canvas unit
  // The canvas area in pixels: left, top, width, height.
  float left() const { return m_Left; }
  float top() const { return m_Top; }
  float width() const { return m_Width; }
  float height() const { return m_Height; }

  engine::Vec2 ToPixel(engine::Vec2 a_canvas) const;
  engine::Vec2 ToCanvas(engine::Vec2 a_pixel) const;

  friend bool operator==(const CanvasLayout&, const CanvasLayout&) = default;

 private:
  float m_Scale = 1;
  float m_Left = 0;
  float m_Top = 0;
  float m_Width = 0;
  float m_Height = 0;
};
