/*
 * Opens up to three font faces and cuts UTF-8 text into runs by the face that has each character.
 * Measuring goes through Split, then Sized; the faces are shared, so each keeps its latest
 * caller's size and outline and must be set again before use.
 */
#include "FontSet.h"

#include "core/Log.h"

namespace {

// Faces are opened once and resized for each text: each open face keeps its
// own copy of the font's tables.
constexpr int kOpenSize = 32;

}  // namespace

FontSet::FontSet(const FontChoice& a_choice) {
  m_Regular = Open(a_choice.regular);
  // When both weights name the same file and index they share one handle, which the destructor
  // must not close twice.
  m_Bold = a_choice.bold == a_choice.regular ? m_Regular : Open(a_choice.bold);
  if (a_choice.fallback) {
    m_Fallback = TTF_OpenFontIndex(a_choice.fallback->path.c_str(), kOpenSize, a_choice.fallback->index);
    if (!m_Fallback) Log::Error("FontSet: no fallback font " + a_choice.fallback->path + ": " + TTF_GetError());
  }
}

FontSet::~FontSet() {
  if (m_Bold && m_Bold != m_Regular) TTF_CloseFont(m_Bold);
  if (m_Regular) TTF_CloseFont(m_Regular);
  if (m_Fallback) TTF_CloseFont(m_Fallback);
}

TTF_Font* FontSet::Open(const FontFile& a_file) {
  TTF_Font* font = TTF_OpenFontIndex(a_file.path.c_str(), kOpenSize, a_file.index);
  if (!font && m_Error.empty()) m_Error = "cannot open the font " + a_file.path + ": " + TTF_GetError();
  return font;
}

std::vector<FontSet::Segment> FontSet::Split(const std::string& a_text, bool a_bold) const {
  TTF_Font* main = Main(a_bold);
  std::vector<Segment> segments;
  size_t i = 0;
  while (i < a_text.size()) {
    const size_t start = i;
    const uint32_t code = NextCodePoint(a_text, i);
    TTF_Font* font = main;
    // The main face wins whenever it has the character; the fallback is taken only if it can draw
    // it.
    if (m_Fallback && !TTF_GlyphIsProvided32(main, code) && TTF_GlyphIsProvided32(m_Fallback, code))
      font = m_Fallback;
    if (segments.empty() || segments.back().font != font) segments.push_back({{}, font});
    segments.back().text.append(a_text, start, i - start);
  }
  return segments;
}

int FontSet::Measure(const std::string& a_text, int a_pixelSize, bool a_bold) {
  int total = 0;
  for (const Segment& segment : Split(a_text, a_bold)) {
    int w = 0, h = 0;
    TTF_SizeUTF8(Sized(segment.font, a_pixelSize, 0), segment.text.c_str(), &w, &h);
    total += w;
  }
  return total;
}

TTF_Font* FontSet::Sized(TTF_Font* a_font, int a_pixelSize, int a_outline) {
  Setting* setting = nullptr;
  // Finds a_font's own slot, or else the first empty one; slots fill from the front, one for each
  // distinct face.
  for (Setting& s : m_Settings)
    if (s.font == a_font || (!s.font && !setting)) setting = &s;
  if (!setting) {
    // Not one of these faces: set it as asked.
    TTF_SetFontSize(a_font, a_pixelSize);
    TTF_SetFontOutline(a_font, a_outline);
    return a_font;
  }
  setting->font = a_font;
  if (setting->pixelSize != a_pixelSize) {
    TTF_SetFontSize(a_font, a_pixelSize);
    setting->pixelSize = a_pixelSize;
  }
  if (setting->outline != a_outline) {
    TTF_SetFontOutline(a_font, a_outline);
    setting->outline = a_outline;
  }
  return a_font;
}

bool FontSet::Draws(uint32_t a_code, bool a_bold) const {
  return TTF_GlyphIsProvided32(Main(a_bold), a_code) || (m_Fallback && TTF_GlyphIsProvided32(m_Fallback, a_code));
}

uint32_t NextCodePoint(const std::string& a_text, size_t& a_pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(a_text[i]); };
  const unsigned char lead = byte(a_pos);
  // The lead byte's high bits tell how many bytes follow, -1 if it cannot start a character. For
  // E3 81 82, 0xE3 gives 2, the mask 0x0F leaves 3, and adding six bits twice makes 0xC1, then
  // 0x3042.
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || a_pos + extra >= a_text.size()) {
    ++a_pos;
    return 0xFFFD;
  }
  uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    // Only the lead byte is skipped, so a valid character right after it is still read.
    if ((byte(a_pos + k) & 0xC0) != 0x80) {
      ++a_pos;
      return 0xFFFD;
    }
    code = (code << 6) | (byte(a_pos + k) & 0x3F);
  }
  a_pos += extra + 1;
  return code;
}
