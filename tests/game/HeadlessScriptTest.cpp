/*
 * Tests the script reader alone, with no game running. Parse turns a text into commands that keep
 * their source line numbers, or into one error naming the line it refused. Echo shortens a word
 * before it is quoted in such an error. The tables pair a text with the exact message expected, so
 * changing a usage text means changing them too.
 */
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
  // Ten lines of text, less the comment line and the blank one.
  ASSERT_EQ(p.lines.size(), 8u);
  // An until without a count gets the default limit, so it cannot wait forever.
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
  // A number too large to read, such as 99999999999, gets the usage text like any malformed one; a
  // readable number past the limit has its own message, tested below.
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
    // A refused text leaves no commands behind, so a caller cannot play part of it.
    EXPECT_TRUE(p.lines.empty());
  }
}

TEST(HeadlessScript, CountsAndHoldsPastTheirLimitsAreRefusedSoEveryRunEnds) {
  const std::pair<const char*, const char*> kCases[] = {
      {"frames 10000001", "line 1: more than 10000000 frames"},
      {"until TouchWait 10000001", "line 1: more than 10000000 frames"},
      // A float sum of frame times stops growing near a million seconds: this never ended.
      {"\n\nhold 0 0 2000000", "line 3: a hold of more than 86400 seconds"},
      {"hold 0 0 86400.5", "line 1: a hold of more than 86400 seconds"},
  };
  for (const auto& [text, error] : kCases) {
    const Parsed p = Parse(text);
    EXPECT_EQ(p.error, error) << text;
  }
  // The limits themselves are allowed; the table above refuses 10000001 frames and 86400.5
  // seconds, just past them.
  const Parsed longest = Parse("frames 10000000\nuntil Result 10000000\nhold 5 4 86400");
  ASSERT_EQ(longest.error, "");
  EXPECT_EQ(longest.lines[0].command.count, kMaxFrames);
  EXPECT_EQ(longest.lines[1].command.count, kMaxFrames);
  EXPECT_EQ(longest.lines[2].command.seconds, 86400.0);
}

TEST(HeadlessScript, AWordQuotedBackIsCutToEightyCharacters) {
  const std::string megabyte(1 << 20, 'x');
  const Parsed p = Parse(megabyte + " 1");
  EXPECT_EQ(p.error, "line 1: unknown command \"" + std::string(80, 'x') + "...\"");

  EXPECT_EQ(Echo("short"), "short");
  // Exactly eighty characters fit, so no dots are added.
  EXPECT_EQ(Echo(std::string(80, 'y')), std::string(80, 'y'));
  // Characters, not bytes: a cut never splits one.
  std::string kana;
  // This kana takes three bytes in UTF-8: 100 of them are 300 bytes, and the expected cut keeps
  // 80, or 240 bytes, before the dots.
  for (int i = 0; i < 100; ++i) kana += "あ";
  std::string eighty;
  for (int i = 0; i < 80; ++i) eighty += "あ";
  EXPECT_EQ(Echo(kana), eighty + "...");
  // Found by fuzzing: a lead byte followed by a megabyte of continuation bytes
  // was one "character", echoed whole.
  const std::string stray = "h" + std::string(1 << 20, '\x80');
  // A UTF-8 character has at most four bytes, and the dots add three: with a limit of 80 that is
  // 323 bytes, however the input is malformed.
  EXPECT_LE(Echo(stray).size(), 4 * kEchoMax + 3);
}

TEST(HeadlessScript, PointerCommandsTakeSignedCanvasUnits) {
  const Parsed p = Parse("drag 2 3 -50\npress -40.5 -110\nmove 12 -110\nrelease 80 400");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.lines.size(), 4u);
  EXPECT_TRUE(p.lines[0].command.kind == Command::eKind::Drag);
  EXPECT_EQ(p.lines[0].command.column, 2);
  EXPECT_EQ(p.lines[0].command.row, 3);
  // The distance may be negative, while the column and row before it may not: the table below
  // refuses "drag -1 3 50".
  EXPECT_EQ(p.lines[0].command.x, -50);
  EXPECT_TRUE(p.lines[1].command.kind == Command::eKind::Press);
  // -40.5 has an exact binary form, so comparing with equality is sound.
  EXPECT_EQ(p.lines[1].command.x, -40.5);
  EXPECT_EQ(p.lines[1].command.y, -110);
  EXPECT_TRUE(p.lines[2].command.kind == Command::eKind::Move);
  EXPECT_TRUE(p.lines[3].command.kind == Command::eKind::Release);
  EXPECT_EQ(p.lines[3].command.y, 400);

  const std::pair<const char*, const char*> kCases[] = {
      {"drag 2 3", "line 1: usage: drag C R DX"},
      {"drag -1 3 50", "line 1: usage: drag C R DX"},
      {"drag 2 3 inf", "line 1: usage: drag C R DX"},
      {"press 10", "line 1: usage: press X Y"},
      {"move 1e9 0", "line 1: usage: move X Y"},
      {"release 0 nan", "line 1: usage: release X Y"},
  };
  for (const auto& [text, error] : kCases) EXPECT_EQ(Parse(text).error, error) << text;
}

TEST(HeadlessScript, TheVideoServiceIsReadiedWithAnEndingOrTurnedOff) {
  const Parsed p = Parse("video ready finished\nvideo ready skipped\nvideo ready failed\nvideo off");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.lines.size(), 4u);
  // The ending is kept as the command's text, and "off" uses the same field, so one loop checks
  // all four lines.
  const char* const kEndings[] = {"finished", "skipped", "failed", "off"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(p.lines[i].command.kind == Command::eKind::Video);
    EXPECT_EQ(p.lines[i].command.text, kEndings[i]);
  }
  // "video finished" names an ending without "ready" and is refused like the rest, with one usage
  // text for both forms.
  for (const char* text : {"video", "video ready", "video ready later", "video off now", "video on", "video finished"})
    EXPECT_EQ(Parse(text).error, "line 1: usage: video ready finished|skipped|failed, or video off") << text;
}
