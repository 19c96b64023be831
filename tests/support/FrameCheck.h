#pragma once
// Whether what a window holds keeps inside its frame ("ui/window"): the frame's
// gold inner line is where a window's contents end, for its texts, pictures,
// buttons and rows alike.

#include <string>
#include <vector>

#include "engine/Element.h"

namespace framecheck {

// A window's frame: the rectangle it is drawn in and how far in its frame lines
// reach, in the units of the element tree.
struct Frame {
  engine::Rect rect;
  float inset = 0;
};

// Every shown frame under a_element.
void FindFrames(const engine::Element& a_element, std::vector<Frame>& a_frames);

// The smallest frame whose inside holds a_point, if any. What is centred on a
// frame itself (the close button's cross on its corner, the slot's pointers)
// sits there on purpose.
const Frame* FrameAround(const std::vector<Frame>& a_frames, engine::Vec2 a_point);

// How far a_drawn reaches over a_frame's lines, by side; empty when it keeps inside.
std::string OverTheFrame(const engine::Rect& a_drawn, const Frame& a_frame);

// One line for each picture or button under a_element that crosses the frame
// it lies in; a dimmed background over the whole screen lies in none.
void FramesCrossed(const engine::Element& a_element, const std::vector<Frame>& a_frames, std::string& a_faults);

}  // namespace framecheck
