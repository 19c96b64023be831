#pragma once
// A text laid out in pixels exactly as the renderer draws it: its lines with
// their heights, its whole size with the outline, and for a text allowed to
// shrink, the size at which it fits its box. The text-fit test measures with
// this too, so what it passes is what the player sees.

#include <vector>

#include "DisplayList.h"
#include "FontSet.h"
#include "TextLayout.h"

struct TextBlock {
  struct Line {
    LaidLine laid;
    int ascent = 0;  // pixels from the line's top to its baseline
    int height = 0;  // the line's share of the block's height
  };
  std::vector<Line> lines;
  int outline = 0;  // pixels of outline around every letter
  int width = 0;    // pixels, outline included
  int height = 0;
  float fontScale = 1;  // below 1 when the text shrank to fit its box

  // Whether the block lies within a box of the given pixel size; a side of 0
  // sets no limit.
  bool FitsIn(int a_width, int a_height) const {
    return (a_width <= 0 || width <= a_width) && (a_height <= 0 || height <= a_height);
  }
};

// a_item's text at a_pixelsPerUnit, wrapped at a_boxWidth pixels (0: only at
// its own line breaks). A text with a smallest size shrinks, down to that
// size, until it fits a_boxWidth by a_boxHeight.
TextBlock LayOutBlock(FontSet& a_fonts, const DrawItem& a_item, float a_pixelsPerUnit, int a_boxWidth,
                      int a_boxHeight);
