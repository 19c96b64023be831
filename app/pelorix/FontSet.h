#pragma once
// The open faces of the fonts texts are drawn with, and which face draws each
// stretch of a text: the main family's regular or bold face, or the fallback
// for the characters that family lacks.

#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FontLocator.h"

class FontSet {
 public:
  explicit FontSet(const FontChoice& a_choice);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // False when a face of the main family cannot be opened; error() says why.
  bool ok() const { return m_Regular && m_Bold; }
  const std::string& error() const { return m_Error; }

  // A stretch of text drawn with one face.
  struct Segment {
    std::string text;
    TTF_Font* font = nullptr;
  };
  // a_text cut where it passes between the main face of the weight and the
  // fallback. A character no face has stays with the main face, which shows
  // its box.
  std::vector<Segment> Split(const std::string& a_text, bool a_bold) const;
  // Width in pixels of a_text at a_pixelSize, without outline.
  int Measure(const std::string& a_text, int a_pixelSize, bool a_bold);
  // The face whose line metrics a line of the weight takes.
  TTF_Font* Main(bool a_bold) const { return a_bold ? m_Bold : m_Regular; }
  // a_font, one of these faces, set to a_pixelSize with an outline of
  // a_outline pixels. A face is changed only when it is asked for another
  // size or outline: every change empties its cache of drawn glyphs.
  TTF_Font* Sized(TTF_Font* a_font, int a_pixelSize, int a_outline);
  // Whether a text of the weight shows the character rather than a box.
  bool Draws(uint32_t a_code, bool a_bold) const;

 private:
  TTF_Font* Open(const FontFile& a_file);

  TTF_Font* m_Regular = nullptr;
  TTF_Font* m_Bold = nullptr;
  TTF_Font* m_Fallback = nullptr;
  std::string m_Error;
  // What each face was last set to (none yet: -1).
  struct Setting {
    TTF_Font* font = nullptr;
    int pixelSize = -1;
    int outline = -1;
  };
  Setting m_Settings[3];
};

// The code point starting at a_pos of UTF-8 text, which moves past it; a
// broken sequence gives U+FFFD and moves one byte on.
uint32_t NextCodePoint(const std::string& a_text, size_t& a_pos);
