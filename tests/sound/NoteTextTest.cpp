/*
 * Checks how a line of note text becomes timed events. Each test hands text to NoteText::Parse and
 * reads back the events, the total length and the error text, which is empty when the line was
 * accepted. Times are in ticks, 24 to a quarter note, so a bar of four quarters has 96.
 */
#include <gtest/gtest.h>

#include "sound/synth/NoteText.h"

namespace {

// A drum of '\0' marks a pitched note, with key 60 for C4; for drums the key is not compared.
struct Expected {
  int32_t start;
  int32_t length;
  int32_t key;
  char drum = '\0';
};

struct ParseCase {
  std::string_view text;
  std::vector<Expected> events;
  int32_t length;
};

TEST(NoteTextTest, ReadsPitchesLengthsChordsAndRepeats) {
  // A length holds until the next one is given, and the one after a chord counts for all its
  // notes. A dot adds half (24 becomes 36), "t" takes two thirds (24 becomes 16), and "2+8" joins
  // 48 and 12 into 60.
  const ParseCase cases[] = {
      {"C4/4", {{0, 24, 60}}, 24},
      {"A4/8 C#5 Bb3/16", {{0, 12, 69}, {12, 12, 73}, {24, 6, 58}}, 30},
      {"G4/4. r/8 B0/2+8", {{0, 36, 67}, {48, 60, 23}}, 108},
      {"E5/4t E5 E5 C5/2 | C5/1", {{0, 16, 76}, {16, 16, 76}, {32, 16, 76}, {48, 48, 72}, {96, 96, 72}}, 192},
      {"C4,E4,G4/2", {{0, 48, 60}, {0, 48, 64}, {0, 48, 67}}, 48},
      {"[k,h/8 s]x2", {{0, 12, 0, 'k'}, {0, 12, 0, 'h'}, {12, 12, 0, 's'}, {24, 12, 0, 'k'}, {24, 12, 0, 'h'},
                       {36, 12, 0, 's'}}, 48},
      {"[[C4/32]x2 D4/16]x2", {{0, 3, 60}, {3, 3, 60}, {6, 6, 62}, {12, 3, 60}, {15, 3, 60}, {18, 6, 62}}, 24},
  };
  for (const ParseCase& c : cases) {
    const NoteLine line = NoteText::Parse(c.text);
    ASSERT_TRUE(line.m_Error.empty()) << c.text << ": " << line.m_Error;
    EXPECT_EQ(line.m_LengthTicks, c.length) << c.text;
    ASSERT_EQ(line.m_Events.size(), c.events.size()) << c.text;
    for (size_t i = 0; i < c.events.size(); ++i) {
      const NoteEvent& got = line.m_Events[i];
      EXPECT_EQ(got.m_StartTick, c.events[i].start) << c.text << " #" << i;
      EXPECT_EQ(got.m_LengthTicks, c.events[i].length) << c.text << " #" << i;
      EXPECT_EQ(got.m_Drum, c.events[i].drum) << c.text << " #" << i;
      if (got.m_Drum == '\0') {
        EXPECT_EQ(got.m_Key, c.events[i].key) << c.text << " #" << i;
      }
    }
  }
}

TEST(NoteTextTest, RefusesMalformedText) {
  // Only the presence of an error is checked, not its wording. A 64th note would need 1.5 ticks.
  const std::string_view bad[] = {
      "C4",           // no length yet
      "C4/3",         // not a note value
      "C4/64",        // shorter than the grid
      "H4/4",         // no such pitch
      "C#/4",         // no octave
      "x/4",          // no such drum
      "C4/4 | D4/2",  // bar line in the middle of a bar
      "[C4/4",        // unclosed repeat
      "C4/4]x2",      // stray close
      "[C4/4]",       // repeat without a count
      "[C4/4]x0",
  };
  for (const std::string_view text : bad) {
    EXPECT_FALSE(NoteText::Parse(text).m_Error.empty()) << text;
  }
}

TEST(NoteTextTest, BarLinesFollowTheMeter) {
  // The second argument is the bar length: 72 ticks are three quarters. The second bar fits as 36
  // + 12 + 24, while four quarters make 96 and overshoot the bar line.
  EXPECT_TRUE(NoteText::Parse("C4/4 D4 E4 | F4/4. G4/8 A4/4 |", 72).m_Error.empty());
  EXPECT_FALSE(NoteText::Parse("C4/4 D4 E4 F4 |", 72).m_Error.empty());
}

}  // namespace
