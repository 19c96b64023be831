#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "FreshGame.h"
#include "game/HeadlessMain.h"
#include "platform/SystemLanguage.h"
#include "text/TextMgr.h"

namespace {

struct HeadlessMainFixture : ::testing::Test {
  testsupport::FreshGame game;
  std::ostringstream out, err;

  void TearDown() override {
    SystemLanguage::Reset();
    TextMgr::Reset();
  }
  HeadlessOptions Options() const {
    HeadlessOptions o;
    o.dataDir = (game.dataDir().path() / "data").string();
    o.seed = 3;
    return o;
  }
  int Run(const HeadlessOptions& a_options, const char* a_script) {
    std::istringstream in(a_script);
    return HeadlessMain::Run(a_options, in, out, err);
  }
};

std::optional<HeadlessOptions> Parse(std::vector<std::string> a_args, std::string& a_error) {
  return ParseHeadlessOptions(a_args, a_error);
}

}  // namespace

TEST(HeadlessOptions, ReadsTheDriversArgumentsAndRefusesNonsense) {
  std::string error;
  const auto o = Parse({"--headless", "--data-dir", "d", "--seed", "42", "--lang", "ja", "--dump", "s.json",
                        "--bot", "greedy", "--moves", "20000"},
                       error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->dataDir, "d");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->language, "ja");
  EXPECT_EQ(o->dump, "s.json");
  EXPECT_EQ(o->bot, "greedy");
  EXPECT_EQ(o->moves, 20000);

  const std::pair<std::vector<std::string>, const char*> kBad[] = {
      {{"--headless"}, "--headless needs --data-dir DIR"},
      {{"--data-dir", "d", "--bot", "greedy", "--moves", "5"}, "these options need --headless"},
      {{"--headless", "--data-dir"}, "--data-dir needs a value"},
      {{"--headless", "--data-dir", "d", "--seed", "-1"}, "--seed takes a whole number, not \"-1\""},
      {{"--headless", "--data-dir", "d", "--lang", "fr"}, "--lang takes ja or en, not \"fr\""},
      {{"--headless", "--data-dir", "d", "--bot", "lazy"}, "--bot takes greedy, not \"lazy\""},
      {{"--headless", "--data-dir", "d", "--bot", "greedy"}, "--bot needs --moves N"},
      {{"--headless", "--data-dir", "d", "--moves", "3"}, "--moves only goes with --bot"},
      {{"--headless", "--data-dir", "d", "--bot", "greedy", "--moves", "0"},
       "--moves takes a whole number from 1 to 100000000, not \"0\""},
      {{"--headless", "--data-dir", "d", "--bot", "greedy", "--moves", "3", "--script", "s"},
       "--bot plays instead of a script: not both"},
      {{"--headless", "--data-dir", "d", "--frames", "3"}, "unknown argument \"--frames\""},
  };
  for (const auto& [args, expected] : kBad) {
    error.clear();
    EXPECT_FALSE(Parse(args, error));
    EXPECT_EQ(error, expected);
  }
}

TEST_F(HeadlessMainFixture, AScriptThatRunsThroughExitsZeroAndDumpsTheStateAtExit) {
  HeadlessOptions o = Options();
  o.dump = (game.dataDir().path() / "state.json").string();
  ASSERT_EQ(Run(o, "frames 20\ntap Title\nuntil TouchWait"), HeadlessMain::kExitOk) << err.str();
  std::ifstream file(o.dump);
  const auto state = nlohmann::json::parse(file);
  EXPECT_EQ(state["mode"], "TouchWait");
  EXPECT_EQ(state["save"]["m_NowStageLevel"], 1);
  EXPECT_EQ(state["board"].size(), 30u);
}

TEST_F(HeadlessMainFixture, FailuresExitOneNamingTheLineAndUnusableInputsExitTwo) {
  EXPECT_EQ(Run(Options(), "frames 1\nuntil TouchWait 3"), HeadlessMain::kExitFailed);
  EXPECT_EQ(err.str(), "pelorix: standard input: line 2: not in TouchWait after 3 frames (still in Load)\n");
  err.str("");
  EXPECT_EQ(Run(Options(), "frames 1\nwait 3"), HeadlessMain::kExitFailed);
  EXPECT_EQ(err.str(), "pelorix: standard input: line 2: unknown command \"wait\"\n");
  HeadlessOptions missing = Options();
  missing.script = (game.dataDir().path() / "nothing.txt").string();
  EXPECT_EQ(Run(missing, ""), HeadlessMain::kExitUsage);
}

TEST(HeadlessMain, TheSameSeedPlaysTheSameGame) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    testsupport::FreshGame fresh;  // each run is a new program
    HeadlessOptions o;
    o.dataDir = fresh.dataDir().str();
    o.dump = (fresh.dataDir().path() / "state.json").string();
    o.seed = 11;
    o.bot = "greedy";
    o.moves = 30;
    std::istringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(HeadlessMain::Run(o, in, out, err), HeadlessMain::kExitOk) << err.str();
    std::ifstream file(o.dump);
    const std::string state = nlohmann::json::parse(file).dump();
    if (run == 0) first = state;
    else EXPECT_EQ(state, first);
  }
  SystemLanguage::Reset();
  TextMgr::Reset();
}
