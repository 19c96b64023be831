/*
 * Runs the save tool's commands in process and checks the exit code, standard output and standard
 * error of each run. RunTool feeds SaveTool::Run from string streams and returns all three as one
 * Outcome. The cases work in the fixture's temporary folder, so what WriteSave or an encode leaves
 * there is what a following load or decode reads. Code 0 goes with a result, 1 with a record or
 * folder the tool could not use, and 2 with bad arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "IndependentSave.h"
#include "SaveFolderFixture.h"
#include "core/Version.h"
#include "save/DataFolderLock.h"
#include "save/EncryptUtil.h"
#include "save/SaveTool.h"

namespace {

struct Outcome {
  int m_Code;
  std::string m_Out;
  std::string m_Err;
};

using SaveToolTest = SaveFolderTest;

// Takes the arguments by value so that a case can pass a braced list; a_stdin matters to encode,
// which reads its JSON from there.
Outcome RunTool(std::vector<std::string> a_args, const std::string& a_stdin = "") {
  std::istringstream in(a_stdin);
  std::ostringstream out;
  std::ostringstream err;
  const int code = SaveTool::Run(a_args, in, out, err);
  return {code, out.str(), err.str()};
}

TEST_F(SaveToolTest, DecodePrintsTheStoredTextOrSaysWhatFailed) {
  WriteSave(fixture::kIndependentFile);
  const Outcome ok = RunTool({"decode", SavePath().string()});
  EXPECT_EQ(ok.m_Code, 0);
  // decode ends its text with a newline of its own, which is not part of the stored record.
  EXPECT_EQ(ok.m_Out, std::string(fixture::kIndependentJson) + "\n");

  // One newline after the Base64 text is enough to make decode fail. This run also puts the option
  // before the command and names no file, so the tool has to find SaveData.json in the folder
  // itself.
  WriteSave(std::string(fixture::kIndependentFile) + "\n");
  const Outcome damaged = RunTool({"--data-dir", m_Dir.str(), "decode"});
  EXPECT_EQ(damaged.m_Code, 1);
  EXPECT_TRUE(damaged.m_Out.empty());
  EXPECT_NE(damaged.m_Err.find("Base64"), std::string::npos) << damaged.m_Err;
}

TEST_F(SaveToolTest, LoadPrintsWhatTheGameWouldStartWith) {
  // The life of 7 is not taken over. The expected record sets only the coins, so the life falls
  // back to its default while the 12 coins survive, and the error text names the field.
  WriteSave(EncryptUtil::EncriyptCRC(R"({"m_PlayerLife":7,"m_CoinNum":12})", EncryptUtil::GameAes()));
  const Outcome repaired = RunTool({"load", "--data-dir", m_Dir.str()});
  EXPECT_EQ(repaired.m_Code, 0);
  SaveData expected;
  expected.m_CoinNum = 12;
  EXPECT_EQ(repaired.m_Out, expected.ToJsonText() + "\n");
  EXPECT_NE(repaired.m_Err.find("m_PlayerLife"), std::string::npos);

  // Where decode fails on a damaged file, load still exits with 0: it prints a default record and
  // mentions the replacement on standard error only.
  WriteSave("garbage");
  const Outcome fresh = RunTool({"load", SavePath().string()});
  EXPECT_EQ(fresh.m_Code, 0);
  EXPECT_EQ(fresh.m_Out, SaveData().ToJsonText() + "\n");
  EXPECT_NE(fresh.m_Err.find("fresh record"), std::string::npos);

  // A record of another layout version starts a new game.
  WriteSave(EncryptUtil::EncriyptCRC(R"({"m_SaveVersion":1,"m_CoinNum":12})", EncryptUtil::GameAes()));
  // Expects a record that went through Init(), not the plain default one of the garbage case
  // above.
  SaveData renewed;
  renewed.Init();
  EXPECT_EQ(RunTool({"load", SavePath().string()}).m_Out, renewed.ToJsonText() + "\n");
}

TEST_F(SaveToolTest, EncodeWritesWhatTheGameWouldSave) {
  const Outcome out = RunTool({"encode"}, fixture::kIndependentJson);
  EXPECT_EQ(out.m_Code, 0);
  // Compared without an added newline, unlike decode: the output has to be the exact bytes of a
  // save file, and a trailing newline would make it undecodable.
  EXPECT_EQ(out.m_Out, fixture::kIndependentFile);

  const std::string file = (m_Dir.path() / "out.json").string();
  EXPECT_EQ(RunTool({"encode", "--out", file}, R"({"m_CoinNum":3})").m_Code, 0);
  // The comma in the searched text ends the number, so 3 cannot match the start of 30.
  EXPECT_EQ(RunTool({"load", file}).m_Out.find(R"("m_CoinNum":3,)") != std::string::npos, true);

  // With a data folder and no --out, encode writes the folder's SaveData.json. Fields absent from
  // the JSON take their defaults, so {} gives the same file as a default record.
  EXPECT_EQ(RunTool({"--data-dir", m_Dir.str(), "encode"}, "{}").m_Code, 0);
  EXPECT_EQ(ReadFile(SavePath()), EncryptUtil::EncriyptCRC(SaveData().ToJsonText(), EncryptUtil::GameAes()));

  // A fraction is refused for a whole-number field, not rounded, and nothing reaches standard
  // output that could be mistaken for a save.
  const Outcome bad = RunTool({"encode"}, R"({"m_CoinNum":1.5})");
  EXPECT_EQ(bad.m_Code, 1);
  EXPECT_TRUE(bad.m_Out.empty());
  EXPECT_NE(bad.m_Err.find("m_CoinNum"), std::string::npos);
}

TEST_F(SaveToolTest, EncodeIntoADataFolderWaitsForNoGameAndKeepsTheSaveItReplaces) {
  const std::string played = EncryptUtil::EncriyptCRC(R"({"m_NowStageLevel":96})", EncryptUtil::GameAes());
  WriteSave(played);
  {
    // A game is playing from the folder.
    std::string error;
    // The lock is held for as long as this pointer lives. The end of the block releases it, which
    // the successful encode further down depends on.
    const auto game = DataFolderLock::Take(m_Dir.path(), error);
    ASSERT_NE(game, nullptr) << error;
    const Outcome refused = RunTool({"--data-dir", m_Dir.str(), "encode"}, R"({"m_NowStageLevel":2})");
    EXPECT_EQ(refused.m_Code, 1);
    EXPECT_NE(refused.m_Err.find("another copy of Pelorix"), std::string::npos) << refused.m_Err;
    EXPECT_EQ(ReadFile(SavePath()), played) << "the running game's save is untouched";
    // The refusal has to come before the backup step, so no .orig may exist yet.
    EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".orig"));
  }
  const Outcome done = RunTool({"--data-dir", m_Dir.str(), "encode"}, R"({"m_NowStageLevel":2})");
  EXPECT_EQ(done.m_Code, 0) << done.m_Err;
  EXPECT_NE(done.m_Err.find("kept as " + SavePath().string() + ".orig"), std::string::npos) << done.m_Err;
  // The backup holds the old file byte for byte, stage 96, while SaveData.json now has stage 2.
  EXPECT_EQ(ReadFile(SavePath().string() + ".orig"), played);
  EXPECT_NE(RunTool({"load", SavePath().string()}).m_Out.find(R"("m_NowStageLevel":2,)"), std::string::npos);
  // A record it cannot read replaces nothing and keeps nothing more.
  EXPECT_EQ(RunTool({"--data-dir", m_Dir.str(), "encode"}, "[").m_Code, 1);
  EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".orig.1"));
}

TEST_F(SaveToolTest, EachBadArgumentIsNamed) {
  struct Case {
    std::vector<std::string> args;
    // Text the error must contain. For a stray word it includes the quotes, so "b" has to be named
    // as the surplus argument.
    std::string named;
  };
  const std::vector<Case> cases = {
      {{"load", "--verbose"}, "\"--verbose\""},   {{"frobnicate"}, "\"frobnicate\""},
      {{"decode", "a", "b"}, "\"b\""},            {{"--data-dir"}, "--data-dir needs a value"},
      {{"decode", "--out", "x"}, "--out"},         {{"encode", "file"}, "\"file\""},
      {{}, "no command"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunTool(c.args);
    EXPECT_EQ(outcome.m_Code, 2) << ::testing::PrintToString(c.args);
    // rfind from position 0 can match only at the very start, so this checks a prefix.
    EXPECT_EQ(outcome.m_Err.rfind("pelorix-save: ", 0), 0u) << outcome.m_Err;
    EXPECT_NE(outcome.m_Err.find(c.named), std::string::npos) << outcome.m_Err;
  }
}

TEST_F(SaveToolTest, VersionWinsOverEverythingElse) {
  // The unknown command fails with code 2 when alone, but --version beside it still gives 0 and an
  // empty error stream.
  for (const auto& args : std::vector<std::vector<std::string>>{{"--version"}, {"frobnicate", "--version"}}) {
    const Outcome outcome = RunTool(args);
    EXPECT_EQ(outcome.m_Code, 0);
    EXPECT_EQ(outcome.m_Out, std::string("pelorix-save ") + Version::Text() + "\n");
    EXPECT_TRUE(outcome.m_Err.empty());
  }
}

TEST_F(SaveToolTest, BadArgumentsGiveUsageAndExitTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {}, {"frobnicate"}, {"decode", "a", "b"}, {"decode", "--out", "x"}, {"encode", "file"},
      {"--data-dir"}, {"load", "--verbose"}};
  for (const auto& args : bad) {
    const Outcome outcome = RunTool(args);
    EXPECT_EQ(outcome.m_Code, 2) << ::testing::PrintToString(args);
    EXPECT_NE(outcome.m_Err.find("usage:"), std::string::npos);
  }
  // Help that was asked for goes to standard output with code 0; the usage text after a mistake
  // goes to standard error.
  const Outcome help = RunTool({"--help"});
  EXPECT_EQ(help.m_Code, 0);
  EXPECT_NE(help.m_Out.find("--data-dir DIR"), std::string::npos);
}

}  // namespace
