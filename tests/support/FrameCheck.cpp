/*
 * Finds pictures and buttons that reach over the frame of the window they lie in. FindFrames runs
 * first and collects the frames; FramesCrossed then walks the tree, asks FrameAround for the frame
 * at each candidate's position and has OverTheFrame word the fault. Both walks skip an inactive
 * element together with its children.
 */
#include "FrameCheck.h"

#include <cmath>
#include <cstdio>

#include "art/WindowFrame.h"
#include "engine/ElementSearch.h"

namespace framecheck {
namespace {

// Whether a_outer reaches over all of a_inner: a screen's dimmed background.
bool Covers(const engine::Rect& a_outer, const engine::Rect& a_inner) {
  return a_outer.x <= a_inner.x && a_outer.y <= a_inner.y && a_outer.x + a_outer.w >= a_inner.x + a_inner.w &&
         a_outer.y + a_outer.h >= a_inner.y + a_inner.h;
}

}  // namespace

void FindFrames(const engine::Element& a_element, std::vector<Frame>& a_frames) {
  if (!a_element.activeSelf()) return;
  if (const engine::Image* image = a_element.image(); image && image->sprite == "ui/window") {
    const engine::Rect rect = a_element.WorldRect();
    // The sizes lose their sign, so a negative width or height gives the same inset as a positive
    // one.
    a_frames.push_back({rect, art::WindowFrameInset(std::fabs(rect.w), std::fabs(rect.h))});
  }
  for (size_t i = 0; i < a_element.childCount(); ++i) FindFrames(*a_element.child(i), a_frames);
}

// The result points into a_frames and is valid only while that vector is unchanged.
const Frame* FrameAround(const std::vector<Frame>& a_frames, engine::Vec2 a_point) {
  const Frame* best = nullptr;
  for (const Frame& f : a_frames) {
    const bool inside = a_point.x >= f.rect.x + f.inset && a_point.x <= f.rect.x + f.rect.w - f.inset &&
                        a_point.y >= f.rect.y + f.inset && a_point.y <= f.rect.y + f.rect.h - f.inset;
    // With nested windows the smaller area wins; of two equal ones the first found stays.
    if (inside && (!best || f.rect.w * f.rect.h < best->rect.w * best->rect.h)) best = &f;
  }
  return best;
}

std::string OverTheFrame(const engine::Rect& a_drawn, const Frame& a_frame) {
  const float left = a_frame.rect.x + a_frame.inset, right = a_frame.rect.x + a_frame.rect.w - a_frame.inset;
  const float bottom = a_frame.rect.y + a_frame.inset, top = a_frame.rect.y + a_frame.rect.h - a_frame.inset;
  char over[160] = "";
  auto side = [&](const char* a_side, float a_by) {
    // Half a unit is tolerated, and only the first side over is reported. With x 0 and inset 10
    // the left limit is 10: something drawn from 4 crosses by 6, from 9.6 it passes.
    if (a_by > 0.5f && !over[0])
      std::snprintf(over, sizeof over, "crosses the window's frame at its %s by %.0f units", a_side, a_by);
  };
  side("top", a_drawn.y + a_drawn.h - top);
  side("bottom", bottom - a_drawn.y);
  side("left", left - a_drawn.x);
  side("right", a_drawn.x + a_drawn.w - right);
  return over;
}

void FramesCrossed(const engine::Element& a_element, const std::vector<Frame>& a_frames, std::string& a_faults) {
  if (!a_element.activeSelf()) return;
  const engine::Image* image = a_element.image();
  // A window's own frame picture is not measured against a frame, unless it is also a button.
  if ((image && image->sprite != "ui/window") || a_element.button())
    if (const Frame* frame = FrameAround(a_frames, a_element.WorldPosition());
        frame && !Covers(a_element.WorldRect(), frame->rect))
      if (const std::string over = OverTheFrame(a_element.WorldRect(), *frame); !over.empty())
        a_faults += engine::PathOf(&a_element) + ": " + over + "\n";
  for (size_t i = 0; i < a_element.childCount(); ++i) FramesCrossed(*a_element.child(i), a_frames, a_faults);
}

}  // namespace framecheck
