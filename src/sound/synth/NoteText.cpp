/*
 * Turns a line of note text into timed events in one left-to-right pass. Group walks the text and
 * hands each word to Note and each bracket to Repeat, which calls Group again for its contents.
 * They share a read position, a running tick and the last length given. The first error is stored
 * in the result and stops the reading, with the events read so far left in place.
 */
#include "sound/synth/NoteText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace {

constexpr std::string_view kDrums = "ksohc";

// Good for one Run, which moves the finished line out.
class Reader {
 public:
  Reader(std::string_view a_text, int32_t a_barTicks) : m_Text(a_text), m_BarTicks(a_barTicks) {}

  NoteLine Run() {
    Group(false);
    if (m_Line.m_Error.empty() && m_Pos < m_Text.size()) Fail("unexpected ']'");
    m_Line.m_LengthTicks = m_Tick;
    return std::move(m_Line);
  }

 private:
  void Fail(std::string_view a_what) {
    // Keeps the first error. A bad note is reported at the position just past its word, since Word
    // has already consumed it.
    if (!m_Line.m_Error.empty()) return;
    m_Line.m_Error = std::string(a_what) + " at character " + std::to_string(m_Pos);
  }

  bool Ok() const { return m_Line.m_Error.empty(); }

  void SkipSpace() {
    while (m_Pos < m_Text.size() && std::isspace(static_cast<unsigned char>(m_Text[m_Pos]))) ++m_Pos;
  }

  std::string_view Word() {
    const size_t start = m_Pos;
    while (m_Pos < m_Text.size() && !std::isspace(static_cast<unsigned char>(m_Text[m_Pos])) &&
           m_Text[m_Pos] != '[' && m_Text[m_Pos] != ']' && m_Text[m_Pos] != '|') {
      ++m_Pos;
    }
    return m_Text.substr(start, m_Pos - start);
  }

  // Reads up to the matching ']' (a_nested) or the end of the text.
  void Group(bool a_nested) {
    while (Ok()) {
      SkipSpace();
      if (m_Pos >= m_Text.size()) {
        if (a_nested) Fail("missing ']'");
        return;
      }
      const char c = m_Text[m_Pos];
      if (c == ']') {
        // A nested group leaves the bracket unread for Repeat to step over.
        if (!a_nested) Fail("unexpected ']'");
        return;
      }
      if (c == '|') {
        // Checked only where a bar line is written, so a bar line may also follow several full
        // bars. Inside a repeat only the first pass is checked, as later passes are copied rather
        // than read again.
        if (m_Tick % m_BarTicks != 0) Fail("bar line inside a bar");
        ++m_Pos;
      } else if (c == '[') {
        Repeat();
      } else {
        Note(Word());
      }
    }
  }

  void Repeat() {
    ++m_Pos;
    const size_t firstEvent = m_Line.m_Events.size();
    const int32_t startTick = m_Tick;
    Group(true);
    if (!Ok()) return;
    ++m_Pos;  // the ']'
    // The count must touch the bracket: a space after it yields an empty word and an error.
    const std::string_view count = Word();
    int32_t times = 0;
    if (count.size() < 2 || count[0] != 'x' ||
        std::from_chars(count.data() + 1, count.data() + count.size(), times).ec != std::errc{} || times < 1) {
      Fail("a repeat needs a count such as 'x2'");
      return;
    }
    // Fixed before copying so the loop does not pick up its own copies. Inner repeats are already
    // expanded here and get copied along with the rest.
    const size_t lastEvent = m_Line.m_Events.size();
    const int32_t span = m_Tick - startTick;
    for (int32_t pass = 1; pass < times; ++pass) {
      for (size_t i = firstEvent; i < lastEvent; ++i) {
        NoteEvent copy = m_Line.m_Events[i];
        // A span of 10 ticks repeated x3 puts the copies 10 and 20 ticks later and moves m_Tick to
        // 30 past the start. Lengths are copied too, so a note that inherited its length from
        // before the bracket keeps it in later passes.
        copy.m_StartTick += span * pass;
        m_Line.m_Events.push_back(copy);
      }
    }
    m_Tick = startTick + span * times;
  }

  void Note(std::string_view a_word) {
    const size_t slash = a_word.find('/');
    const std::string_view pitches = a_word.substr(0, slash);
    if (slash != std::string_view::npos) {
      const std::optional<int32_t> length = Length(a_word.substr(slash + 1));
      if (!length) {
        Fail("bad length in '" + std::string(a_word) + "'");
        return;
      }
      // Stays in force for later words without a slash, and a rest's length carries over as well.
      m_Length = *length;
    }
    if (m_Length == 0) {
      Fail("the first note needs a length");
      return;
    }
    if (pitches != "r") {
      size_t from = 0;
      // The <= lets an empty piece reach Pitch and be refused, as in "C4," or "/4".
      while (from <= pitches.size()) {
        const size_t comma = std::min(pitches.find(',', from), pitches.size());
        if (!Pitch(pitches.substr(from, comma - from))) {
          Fail("bad pitch in '" + std::string(a_word) + "'");
          return;
        }
        from = comma + 1;
      }
    }
    // Moves on once per word, so the notes of a chord start together and a rest leaves a gap
    // without an event.
    m_Tick += m_Length;
  }

  bool Pitch(std::string_view a_pitch) {
    NoteEvent event;
    event.m_StartTick = m_Tick;
    event.m_LengthTicks = m_Length;
    if (a_pitch.size() == 1 && kDrums.find(a_pitch[0]) != std::string_view::npos) {
      event.m_Drum = a_pitch[0];
      m_Line.m_Events.push_back(event);
      return true;
    }
    // Semitones above C, since octave numbers change at C and not at A.
    static constexpr int32_t kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (a_pitch.size() < 2 || a_pitch[0] < 'A' || a_pitch[0] > 'G') return false;
    int32_t key = kSteps[a_pitch[0] - 'A'];
    size_t at = 1;
    if (a_pitch[at] == '#') {
      ++key;
      ++at;
    } else if (a_pitch[at] == 'b') {
      --key;
      ++at;
    }
    // The size test comes first, so "C#" is refused without reading past its end.
    if (at + 1 != a_pitch.size() || !std::isdigit(static_cast<unsigned char>(a_pitch[at]))) return false;
    // MIDI numbering: C4 is 0 + 12 * 5 = 60 and A4 is 69. An accidental may cross the octave, so
    // Cb4 is 59, the same key as B3.
    event.m_Key = key + 12 * (a_pitch[at] - '0' + 1);
    m_Line.m_Events.push_back(event);
    return true;
  }

  // Adds up parts joined by '+': "4.+16" is 3/8 + 1/16, or 7/16 of a whole note. A part that would
  // not come to whole ticks when dotted or made a triplet is refused rather than rounded, which
  // would shift later notes off the bar lines.
  static std::optional<int32_t> Length(std::string_view a_text) {
    int32_t total = 0;
    size_t from = 0;
    while (from <= a_text.size()) {
      const size_t plus = std::min(a_text.find('+', from), a_text.size());
      std::string_view part = a_text.substr(from, plus - from);
      bool dotted = false;
      bool triplet = false;
      if (!part.empty() && part.back() == '.') {
        dotted = true;
        part.remove_suffix(1);
      } else if (!part.empty() && part.back() == 't') {
        triplet = true;
        part.remove_suffix(1);
      }
      int32_t value = 0;
      if (part.empty() || std::from_chars(part.data(), part.data() + part.size(), value).ec != std::errc{} ||
          value < 1 || value > 32 || (value & (value - 1)) != 0) {
        return std::nullopt;
      }
      int32_t ticks = NoteText::kWholeTicks / value;
      if (dotted) {
        if (ticks % 2 != 0) return std::nullopt;
        ticks += ticks / 2;
      }
      if (triplet) {
        if ((ticks * 2) % 3 != 0) return std::nullopt;
        ticks = ticks * 2 / 3;
      }
      total += ticks;
      from = plus + 1;
    }
    return total;
  }

  std::string_view m_Text;
  int32_t m_BarTicks;
  size_t m_Pos = 0;
  int32_t m_Tick = 0;
  // Zero until the first length is read.
  int32_t m_Length = 0;
  NoteLine m_Line;
};

}  // namespace

NoteLine NoteText::Parse(std::string_view a_text, int32_t a_barTicks) {
  // A bar length of zero would divide by zero in the bar line check, so anything not positive
  // falls back to a whole note.
  return Reader(a_text, a_barTicks > 0 ? a_barTicks : kWholeTicks).Run();
}
