#include <gtest/gtest.h>

#include "game/HeadlessScript.h"

using namespace HeadlessScript;

TEST(HeadlessScript, ReadsEveryCommandSkippingCommentsAndBlanks) {
  const Parsed p = Parse(
      "# a Slime at stage 1\n"
      "until TouchWait\n"
      "\n"
      "cell 0 4   # red 4\n"
      "hold 2 3 0.5\n"
      "until Result 600\n"
      "tap btn_ok\n"
      "frames 30\n"
      "back\n"
      "dump out.json");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.lines.size(), 8u);
  EXPECT_EQ(p.lines[0].command.count, kDefaultUntilLimit);
  EXPECT_EQ(p.lines[1].command.row, 4);
  EXPECT_EQ(p.lines[1].number, 4);
  EXPECT_FLOAT_EQ(p.lines[2].command.seconds, 0.5f);
  EXPECT_EQ(p.lines[3].command.text, "Result");
  EXPECT_EQ(p.lines[3].command.count, 600);
  EXPECT_EQ(p.lines[4].command.text, "btn_ok");
  EXPECT_EQ(p.lines[5].command.count, 30);
  EXPECT_TRUE(p.lines[6].command.kind == Command::eKind::Back);
  EXPECT_EQ(p.lines[7].command.text, "out.json");
}

TEST(HeadlessScript, WildLinesAreRefusedWithTheirLineNumber) {
  const std::pair<const char*, const char*> kCases[] = {
      {"frames -3", "line 1: usage: frames N"},
      {"frames 99999999999", "line 1: usage: frames N"},
      {"\ncell 1", "line 2: usage: cell C R"},
      {"hold 1 2 nan", "line 1: usage: hold C R SECONDS"},
      {"hold 1 2 -1", "line 1: usage: hold C R SECONDS"},
      {"until", "line 1: usage: until MODE [N]"},
      {"jump 3", "line 1: unknown command \"jump\""},
      {"back now", "line 1: usage: back"},
  };
  for (const auto& [text, error] : kCases) {
    const Parsed p = Parse(text);
    EXPECT_EQ(p.error, error) << text;
    EXPECT_TRUE(p.lines.empty());
  }
}
