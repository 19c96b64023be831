/*
 * Turns an item's rich text into lines with pixel heights and a total size that includes the
 * outline. LayOutBlock first lays the text out at full size through LayOutAt. Only a text that may
 * shrink and does not fit its box is laid out again at smaller scales, until the search settles on
 * one.
 */
#include "TextBlock.h"

#include <algorithm>
#include <cmath>

#include "ui/RichText.h"

namespace {

// A fourteenth of the font size, rounded, and at least one pixel: 28 gives 2, 16 gives 1.
int OutlinePixels(int a_pixelSize) { return std::max(1, static_cast<int>(std::lround(a_pixelSize / 14.0f))); }

TextBlock LayOutAt(FontSet& a_fonts, const DrawItem& a_item, float a_pixelsPerUnit, int a_wrapPixels) {
  TextBlock block;
  const int basePx = std::max(1, static_cast<int>(std::lround(a_item.fontSize * a_pixelsPerUnit)));
  block.outline = a_item.outlineColor.a > 0 ? OutlinePixels(basePx) : 0;
  // The outline is part of the text's width, so lines wrap short of it.
  const int wrap = a_wrapPixels > 0 ? std::max(1, a_wrapPixels - 2 * block.outline) : 0;
  const bool bold = a_item.bold;
  auto measure = [&](const std::string& a_text, int a_px) { return a_fonts.Measure(a_text, a_px, bold); };
  const std::vector<LaidLine> lines =
      LayoutText(ui::ParseRichText(a_item.id, a_item.color, a_item.fontSize), a_pixelsPerUnit, wrap, measure);
  TTF_Font* main = a_fonts.Main(bold);
  int textWidth = 0;
  for (const LaidLine& laid : lines) {
    TextBlock::Line line{laid};
    int descent = 0, skip = 0;
    for (const LaidPiece& piece : laid.pieces) {
      a_fonts.Sized(main, piece.pixelSize, 0);
      line.ascent = std::max(line.ascent, TTF_FontAscent(main));
      descent = std::max(descent, -TTF_FontDescent(main));
      skip = std::max(skip, TTF_FontLineSkip(main));
    }
    const bool last = &laid == &lines.back();
    // The last line ends at its lowest descent, with no line gap below it; the others advance by
    // the tallest font's line skip times the spacing.
    line.height = last ? line.ascent + descent : static_cast<int>(std::lround(skip * a_item.lineSpacing));
    line.height = std::max(line.height, 1);
    textWidth = std::max(textWidth, laid.width);
    block.height += line.height;
    block.lines.push_back(std::move(line));
  }
  if (textWidth > 0) {
    block.width = textWidth + 2 * block.outline;
    block.height += 2 * block.outline;
  } else {
    block.height = 0;  // draws nothing
  }
  return block;
}

}  // namespace

TextBlock LayOutBlock(FontSet& a_fonts, const DrawItem& a_item, float a_pixelsPerUnit, int a_boxWidth,
                      int a_boxHeight) {
  TextBlock block = LayOutAt(a_fonts, a_item, a_pixelsPerUnit, a_boxWidth);
  if (a_item.minFontSize <= 0 || a_item.minFontSize >= a_item.fontSize || block.FitsIn(a_boxWidth, a_boxHeight))
    return block;
  auto at = [&](float a_scale) {
    TextBlock scaled = LayOutAt(a_fonts, a_item, a_pixelsPerUnit * a_scale, a_boxWidth);
    scaled.fontScale = a_scale;
    return scaled;
  };
  // The largest size that fits, to the pixel: wrapping makes the size a text
  // needs jump, so it is searched for rather than worked out.
  float fits = a_item.minFontSize / a_item.fontSize, overflows = 1;
  TextBlock best = at(fits);
  // Even the smallest size overflows, so it is returned as it is and sticks out of the box.
  if (!best.FitsIn(a_boxWidth, a_boxHeight)) return best;
  const float pixel = 1.0f / std::max(1.0f, a_item.fontSize * a_pixelsPerUnit);
  // Halves the gap while best stays the layout at scale fits. With 40 pixels shrinking to 20 at
  // least, the gap goes from 0.5 to below 1/40 in five tries.
  while (overflows - fits > pixel) {
    const float middle = (fits + overflows) / 2;
    TextBlock tried = at(middle);
    if (tried.FitsIn(a_boxWidth, a_boxHeight)) {
      fits = middle;
      best = std::move(tried);
    } else {
      overflows = middle;
    }
  }
  return best;
}
