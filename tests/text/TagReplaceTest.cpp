// Filling placeholders: plain substring replacement, bindings in list order.

#include <gtest/gtest.h>

#include "text/TagReplace.h"

namespace {

using TagReplace::Tag;

TEST(TagReplace, ReplacesEveryOccurrenceLeftToRightWithoutOverlap) {
  struct Case {
    const char* text;
    const char* tag;
    const char* val;
    const char* expected;
  };
  const Case kCases[] = {
      {"STAGE [0]", "[0]", "12", "STAGE 12"},
      {"[0] and [0]", "[0]", "7", "7 and 7"},
      {"[0][0]", "[0]", "x", "xx"},
      {"aaa", "aa", "b", "ba"},          // non-overlapping, from the left
      {"[0]", "[0]", "[0][0]", "[0][0]"},  // inserted text is not scanned again
      {"no tags", "[0]", "x", "no tags"},
      {"[0] left", "[0]", "", " left"},
      {"Display [1]", "", "x", "Display [1]"},  // an empty tag matches nothing
      {"[a]", "[A]", "x", "[a]"},               // case-sensitive
      {"", "[0]", "x", ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(TagReplace::ReplaceAll(c.text, c.tag, c.val), c.expected) << c.text << " / " << c.tag;
  }
}

TEST(TagReplace, LaterBindingsRewriteWhatEarlierOnesInserted) {
  EXPECT_EQ(TagReplace::Apply("[0]!", {Tag{"[0]", "[1] wins"}, Tag{"[1]", "Slime"}}), "Slime wins!");
  // The other order leaves the inserted placeholder as written.
  EXPECT_EQ(TagReplace::Apply("[0]!", {Tag{"[1]", "Slime"}, Tag{"[0]", "[1] wins"}}), "[1] wins!");
}

TEST(TagReplace, UnboundPlaceholdersStayAndUnusedTagsDoNothing) {
  EXPECT_EQ(TagReplace::Apply("[0] / [1]", {Tag{"[0]", "350"}}), "350 / [1]");
  EXPECT_EQ(TagReplace::Apply("Display [1]", {}), "Display [1]");
  EXPECT_EQ(TagReplace::Apply("× [0]", {Tag{"[3]", "9"}, Tag{"[0]", "-5"}}), "× -5");
}

TEST(TagReplace, MultiByteTextIsLeftIntact) {
  EXPECT_EQ(TagReplace::Apply("[0]体目の敵\n[1]を倒した!", {Tag{"[0]", "4"}, Tag{"[1]", "ゴブリン"}}),
            "4体目の敵\nゴブリンを倒した!");
}

}  // namespace
