#include "TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// Marks that must not begin a line; they stay with the character before.
constexpr std::string_view kNoLineStart[] = {"。", "、", "」", "』", "）", "！", "？", "ー", "っ", "ゃ", "ゅ",
                                             "ょ", "ッ", "ャ", "ュ", "ョ", "…", "．", "，", ".", ",", "!", "?"};

size_t CodepointLength(unsigned char a_lead) {
  if (a_lead < 0x80) return 1;
  if ((a_lead >> 5) == 0x6) return 2;
  if ((a_lead >> 4) == 0xe) return 3;
  if ((a_lead >> 3) == 0x1e) return 4;
  return 1;  // a stray continuation byte: one unit on its own
}

bool MustNotStartLine(std::string_view a_unit) {
  return std::find(std::begin(kNoLineStart), std::end(kNoLineStart), a_unit) != std::end(kNoLineStart);
}

// The pieces a line may break between: an ASCII word with its trailing spaces,
// a katakana word ("コピー", never "コ" and "ピー"), or one other wider
// character; each with any closing marks after it.
std::vector<std::string_view> BreakUnits(std::string_view a_text) {
  std::vector<std::string_view> units;
  bool inKatakanaWord = false;  // the last unit ends in a katakana letter
  size_t i = 0;
  while (i < a_text.size()) {
    size_t end = i;
    const auto lead = static_cast<unsigned char>(a_text[i]);
    if (lead < 0x80) {
      while (end < a_text.size() && static_cast<unsigned char>(a_text[end]) < 0x80 && a_text[end] != ' ') ++end;
      while (end < a_text.size() && a_text[end] == ' ') ++end;
    } else {
      end = std::min(a_text.size(), i + CodepointLength(lead));
    }
    const std::string_view unit = a_text.substr(i, end - i);
    const bool katakana = IsKatakanaLetter(unit);
    if (!units.empty() && (MustNotStartLine(unit) || (katakana && inKatakanaWord))) {
      const std::string_view& last = units.back();
      units.back() = std::string_view(last.data(), last.size() + unit.size());
    } else {
      units.push_back(unit);
    }
    inKatakanaWord = katakana;
    i = end;
  }
  return units;
}

}  // namespace

bool IsKatakanaLetter(std::string_view a_character) {
  if (a_character.size() != 3 || static_cast<unsigned char>(a_character[0]) != 0xe3) return false;
  const auto second = static_cast<unsigned char>(a_character[1]),
             third = static_cast<unsigned char>(a_character[2]);
  const bool katakana = (second == 0x82 && third >= 0xa0) || second == 0x83;
  return katakana && a_character != "・";
}

std::vector<LaidLine> LayoutText(const std::vector<ui::RichTextRun>& a_runs, float a_pixelsPerUnit,
                                 int a_wrapWidth, const MeasureText& a_measure) {
  std::vector<LaidLine> lines(1);
  auto addPiece = [&](const ui::RichTextRun& a_run, int a_px) {
    lines.back().pieces.push_back({{}, a_run.color, a_px, 0, 0});
  };
  for (const ui::RichTextRun& run : a_runs) {
    if (run.newLine) lines.emplace_back();
    const int px = std::max(1, static_cast<int>(std::lround(run.size * a_pixelsPerUnit)));
    if (run.text.empty()) {
      // An empty run still gives an empty line a piece, and with it a pixel size.
      if (lines.back().pieces.empty()) addPiece(run, px);
      continue;
    }
    for (std::string_view unit : BreakUnits(run.text)) {
      const int width = a_measure(std::string(unit), px);
      LaidLine* line = &lines.back();
      // With a wrap width of 100 and 80 used, a unit of 20 stays and one of 21 moves down. A line
      // without width takes its first unit however wide it is.
      if (a_wrapWidth > 0 && !line->pieces.empty() && line->width > 0 && line->width + width > a_wrapWidth) {
        lines.emplace_back();
        line = &lines.back();
      }
      LaidPiece* piece = line->pieces.empty() ? nullptr : &line->pieces.back();
      if (!piece || piece->pixelSize != px || !(piece->color == run.color)) {
        addPiece(run, px);
        piece = &line->pieces.back();
      }
      piece->text.append(unit);
      line->width += width;
    }
  }
  // Exact widths, with the spaces that end a wrapped line not counted.
  for (LaidLine& line : lines) {
    if (line.pieces.empty()) continue;
    std::string& tail = line.pieces.back().text;
    while (!tail.empty() && tail.back() == ' ') tail.pop_back();
    int x = 0;
    for (LaidPiece& piece : line.pieces) {
      piece.x = x;
      piece.width = piece.text.empty() ? 0 : a_measure(piece.text, piece.pixelSize);
      x += piece.width;
    }
    line.width = x;
  }
  return lines;
}
