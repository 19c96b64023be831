#pragma once
// Lines of a rich text, broken to fit a width: English breaks between words,
// Japanese between any two characters except before closing punctuation and
// inside a katakana word.
// Widths come from the caller, so this knows nothing of fonts.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/RichText.h"

struct LaidPiece {
  std::string text;
  engine::Color color;
  int pixelSize = 0;  // font size in pixels
  int x = 0;          // from the line's left edge
  int width = 0;
};

struct LaidLine {
  std::vector<LaidPiece> pieces;  // at least one, perhaps empty, so the line has a height
  int width = 0;
};

// One katakana letter (U+30A0 to U+30FF but the middle dot "・" that parts two
// words): a run of them is one word, and no line breaks inside it.
bool IsKatakanaLetter(std::string_view a_character);

// Width in pixels of a_text at a_pixelSize.
using MeasureText = std::function<int(const std::string& a_text, int a_pixelSize)>;

// a_pixelsPerUnit turns the runs' sizes into pixels; a_wrapWidth 0 breaks only
// at the text's own line breaks. A word wider than the whole line stays whole.
std::vector<LaidLine> LayoutText(const std::vector<ui::RichTextRun>& a_runs, float a_pixelsPerUnit,
                                 int a_wrapWidth, const MeasureText& a_measure);
