#pragma once
// The mark-up of the game's texts: <color="orange">, <color="#999">,
// <color="#rrggbb">, <color="#rrggbbaa"> and <size="N">, nested, each closed by
// </color> or </size>. Quotes around the value are optional. A tag the game
// does not know, or one left without its partner, is shown as written, so a
// typo in a text is seen on screen rather than swallowed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace ui {

struct RichTextRun {
  std::string text;  // never holds a line break
  engine::Color color;
  float size = 0;
  bool newLine = false;  // this run begins a new line
};

// Splits a_text into runs of one colour and size, breaking at every '\n'.
// a_color and a_size apply outside any tag. An empty line still yields one
// (empty) run, so line breaks are never lost.
std::vector<RichTextRun> ParseRichText(std::string_view a_text, engine::Color a_color, float a_size);

// A colour value as the mark-up writes it: a name ("orange") or "#rgb",
// "#rgba", "#rrggbb", "#rrggbbaa". False for anything else.
bool ParseMarkupColor(std::string_view a_value, engine::Color& a_out);

}  // namespace ui
