#pragma once
// The compact note language of the scores, one voice line per text:
//
//   "G4/8 B4 D5/4 | C5,E5,G5/2 r/4. | [k,h/8 h s,h h]x2"
//
// - a note is a pitch (C4 is middle C, sharps "#" and flats "b") or a drum
//   letter (k kick, s snare, h hat, o open hat, c crash), then "/" and a length;
//   without a length the previous one is kept;
// - a length is a note value 1, 2, 4, 8, 16 or 32, "." adds half again, "t"
//   makes it a triplet, and "+" joins values ("2+8" is a half tied to an eighth);
// - "r" is a rest; notes joined by "," sound together;
// - "|" marks a bar line and must fall on one; "[ ... ]xN" repeats a group.
// A whole note is 96 ticks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct NoteEvent {
  int32_t m_StartTick = 0;
  int32_t m_LengthTicks = 0;
  int32_t m_Key = 0;   // MIDI key number (60 is C4); unused for drums
  char m_Drum = '\0';  // the drum letter, or '\0' for a pitched note
};

struct NoteLine {
  std::vector<NoteEvent> m_Events;  // in start order
  int32_t m_LengthTicks = 0;
  std::string m_Error;  // empty when the text was read whole
};

class NoteText {
 public:
  static constexpr int32_t kWholeTicks = 96;

  static NoteLine Parse(std::string_view a_text, int32_t a_barTicks = kWholeTicks);
};
