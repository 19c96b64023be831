/*
 * Runs HeadlessMain inside the test process, with string streams in place of the program's own,
 * and checks the exit code, the error text, the dumped state and what is left in the data folder.
 * Argument parsing is tested apart, without a game. What a run leaves in SystemLanguage, TextMgr
 * and the log sink outlives it, so the tests put these back afterwards. The last tests compare
 * whole bot games through their dumps, which must agree for the same seed and at either pace.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "FreshGame.h"
#include "core/Log.h"
#include "game/HeadlessMain.h"
#include "game/ScriptFile.h"
#include "save/DataFolderLock.h"
#include "save/SaveLocation.h"
#include "text/SystemLanguage.h"
#include "text/TextMgr.h"

namespace {

struct HeadlessMainFixture : ::testing::Test {
  testsupport::FreshGame game;
  // Both streams gather the text of every Run in a test, so a test that compares err after a
  // further run empties it first.
  std::ostringstream out, err;

  void TearDown() override {
    SystemLanguage::Reset();
    TextMgr::Reset();
  }
  HeadlessOptions Options() const {
    HeadlessOptions o;
    // A subfolder of the test's own folder, so the dumps, scripts and other files a test puts
    // beside it stay out of the game's data.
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
  // 0 stands for no threshold, which is why the option itself refuses 0 and takes levels from 1
  // on.
  EXPECT_EQ(o->rebornAt, 0) << "the bot never reincarnates unless told";
  EXPECT_FALSE(o->redo);
  const auto reborn = Parse({"--headless", "--data-dir", "d", "--bot", "greedy", "--moves", "5", "--reborn-at", "25",
                             "--redo"},
                            error);
  ASSERT_TRUE(reborn) << error;
  EXPECT_EQ(reborn->rebornAt, 25);
  EXPECT_TRUE(reborn->redo);

  // Each entry pairs the arguments with the whole expected message. Where two things are wrong the
  // text also fixes which is told: "--bot lazy" lacks --moves as well, but the unknown bot name is
  // what gets reported.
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
      {{"--headless", "--data-dir", "d", "--bot", "greedy", "--moves", "3", "--reborn-at", "0"},
       "--reborn-at takes a stage level from 1 on, not \"0\""},
      {{"--headless", "--data-dir", "d", "--redo"}, "--reborn-at and --redo only go with --bot"},
      {{"--headless", "--data-dir", "d", "--reborn-at", "18"}, "--reborn-at and --redo only go with --bot"},
  };
  for (const auto& [args, expected] : kBad) {
    // Cleared because the last two cases expect the same text: a message left over from the first
    // would let the second pass without reporting anything.
    error.clear();
    EXPECT_FALSE(Parse(args, error));
    EXPECT_EQ(error, expected);
  }
}

TEST_F(HeadlessMainFixture, AScriptThatRunsThroughExitsZeroAndDumpsTheStateAtExit) {
  HeadlessOptions o = Options();
  // The dump goes beside the data folder, not into it.
  o.dump = (game.dataDir().path() / "state.json").string();
  ASSERT_EQ(Run(o, "frames 20\ntap Title\nuntil TouchWait"), HeadlessMain::kExitOk) << err.str();
  std::ifstream file(o.dump);
  const auto state = nlohmann::json::parse(file);
  EXPECT_EQ(state["mode"], "TouchWait");
  EXPECT_EQ(state["save"]["m_NowStageLevel"], 1);
  EXPECT_EQ(state["board"].size(), 30u);
}

TEST_F(HeadlessMainFixture, FailuresExitOneNamingTheLineAndUnusableInputsExitTwo) {
  // Nothing taps the title here, so the three frames run out with the game still in Load. The
  // message counts script lines from 1.
  EXPECT_EQ(Run(Options(), "frames 1\nuntil TouchWait 3"), HeadlessMain::kExitFailed);
  EXPECT_EQ(err.str(), "pelorix: standard input: line 2: not in TouchWait after 3 frames (still in Load)\n");
  err.str("");
  EXPECT_EQ(Run(Options(), "frames 1\nwait 3"), HeadlessMain::kExitFailed);
  EXPECT_EQ(err.str(), "pelorix: standard input: line 2: unknown command \"wait\"\n");
  // A script file that does not exist is an input the program cannot use, so it exits 2; the two
  // scripts above were read and then failed, which is 1.
  HeadlessOptions missing = Options();
  missing.script = (game.dataDir().path() / "nothing.txt").string();
  EXPECT_EQ(Run(missing, ""), HeadlessMain::kExitUsage);
}

// A folder path of exactly a_length bytes under a_base, in components the
// system takes.
std::string PathOfLength(const std::filesystem::path& a_base, size_t a_length) {
  // Each round adds a slash and at most 200 letters, and the last round takes just what is left.
  // From a base of 20 bytes to a length of 300: 20 + 1 + 200 = 221, then 221 + 1 + 78 = 300. A
  // base already that long comes back unchanged.
  std::string path = a_base.string();
  while (path.size() < a_length) path += "/" + std::string(std::min<size_t>(200, a_length - path.size() - 1), 'd');
  return path;
}

TEST_F(HeadlessMainFixture, AFolderPathWithoutRoomForTheGamesFileNamesIsRefused) {
  // The longest folder path that still leaves room for the longest file name and one byte more.
  // One byte above it must be refused, and the value itself must work.
  const size_t longest = SaveLocation::kPathMax - SaveLocation::kLongestFileName - 1;
  HeadlessOptions o = Options();
  // 4078 bytes used to be taken, and then no save could ever be written.
  for (size_t length : {size_t{4078}, longest + 1}) {
    o.dataDir = PathOfLength(game.dataDir().path(), length);
    err.str("");
    EXPECT_EQ(Run(o, "frames 1"), HeadlessMain::kExitUsage) << length;
    EXPECT_EQ(err.str(), "pelorix: the data folder's path is " + std::to_string(length) +
                             " bytes long; the game's file names need it to be at most " + std::to_string(longest) +
                             "\n");
  }
  // At the limit the refusal must not come, and the game must really write its save there, which
  // shows that the room reckoned above is enough.
  o.dataDir = PathOfLength(game.dataDir().path(), longest);
  EXPECT_EQ(Run(o, "frames 20\ntap Title\nuntil TouchWait"), HeadlessMain::kExitOk) << err.str();
  EXPECT_TRUE(std::filesystem::is_regular_file(o.dataDir + "/SaveData.json"));
}

// As for the window program: a data folder the game cannot run on exits 1,
// a path no system could take (above) exits 2.
TEST_F(HeadlessMainFixture, ADataFolderThatCannotBeMadeOrWrittenExitsOne) {
  const std::filesystem::path file = game.dataDir().path() / "a-file";
  // A plain file stands where a parent folder would be needed, so making "data" under it fails for
  // the superuser as well.
  std::ofstream(file) << "not a folder";
  const std::filesystem::path readOnly = game.dataDir().path() / "read-only";
  std::filesystem::create_directories(readOnly);
  // Without the write right the folder can still be entered and listed, but no file can be made in
  // it.
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // The superuser writes into a read-only folder all the same.
  const bool readOnlyHolds = geteuid() != 0;
  struct Case {
    std::filesystem::path dir;
    const char* says;
  };
  for (const Case& c : {Case{file / "data", "cannot create the data folder"},
                        Case{readOnly, readOnlyHolds ? "cannot write into the data folder" : nullptr}}) {
    // A null text marks a case that cannot fail for the current user, so it is skipped.
    if (!c.says) continue;
    HeadlessOptions o = Options();
    o.dataDir = c.dir.string();
    err.str("");
    EXPECT_EQ(Run(o, "frames 1"), HeadlessMain::kExitFailed) << c.dir;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
  }
  // The checks in the loop are EXPECTs, so even after a failed one the run gets here and the
  // folder does not stay read-only.
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

TEST_F(HeadlessMainFixture, AScriptThatIsAFolderIsRefused) {
  HeadlessOptions o = Options();
  o.script = game.dataDir().str();
  EXPECT_EQ(Run(o, ""), HeadlessMain::kExitUsage);
  EXPECT_EQ(err.str(), "pelorix: the script \"" + o.script + "\" is a folder\n");
}

// A script that is no script file is refused at once, before it is read into
// memory or waited on.
TEST_F(HeadlessMainFixture, AScriptThatIsNoRegularFileOrTooBigIsRefused) {
  const std::filesystem::path dir = game.dataDir().path();
  const std::filesystem::path fifo = dir / "script.fifo";
  // Nobody writes to this pipe, so opening it in the usual way to read would wait for ever; the
  // refusal has to come from looking at the kind of file first.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path huge = dir / "huge.txt";
  std::ofstream(huge) << "frames 1\n";
  // One byte past the limit of 16777216, so the smallest size that must be refused.
  std::filesystem::resize_file(huge, ScriptFile::kMaxBytes + 1);  // sparse: no disk used
  struct Case {
    std::string path;
    std::string says;
  };
  for (const Case& c : {Case{"/dev/zero", "is not a regular file"}, Case{fifo.string(), "is not a regular file"},
                        Case{huge.string(), "is larger than 16777216 bytes"}}) {
    HeadlessOptions o = Options();
    o.script = c.path;
    err.str("");
    EXPECT_EQ(Run(o, ""), HeadlessMain::kExitUsage) << c.path;
    EXPECT_EQ(err.str(), "pelorix: the script \"" + c.path + "\" " + c.says +
                             (c.says.starts_with("is larger") ? ", more than any script needs\n" : "\n"));
  }
  // Standard input the same way, as `pelorix --headless < /dev/zero` gives it.
  std::istringstream endless(std::string(ScriptFile::kMaxBytes + 1, ' '));
  err.str("");
  // Options() names no script, so the stream itself is read, and it too is one byte over the
  // limit.
  EXPECT_EQ(HeadlessMain::Run(Options(), endless, out, err), HeadlessMain::kExitUsage);
  EXPECT_NE(err.str().find("the script \"standard input\" is larger than"), std::string::npos) << err.str();
}

// A folder already stands under the temporary name that the save needs for its new content, so
// saving fails while the game itself can play on. The script must still reach its end, and only
// the exit code and the error text tell of the lost saves.
TEST_F(HeadlessMainFixture, ARunWhoseSavesFailEndsTheScriptThenExitsThree) {
  HeadlessOptions o = Options();
  // The folder cannot take the save's new content, as a full disk would refuse it.
  std::filesystem::create_directories(o.dataDir + "/SaveData.json.tmp");
  std::vector<std::string> errors;
  // The sink keeps a reference to the local errors, so it must be taken out before the test
  // returns.
  Log::SetSink([&errors](Log::eLevel a_level, std::string_view a_line) {
    if (a_level == Log::eLevel::Error) errors.emplace_back(a_line);
  });
  // A new player closes the first tip before the first move.
  const int exit = Run(o, "frames 20\ntap Title\nuntil Tips\ntap Tips/btn_close\nuntil TouchWait\nframes 3\ncell 0 0\n"
                          "until PaneAct\nuntil TouchWait");
  // Taken out before the first check, because a failing ASSERT leaves the test at once and would
  // leave the sink pointing at a vector that is gone.
  Log::SetSink({});
  EXPECT_EQ(exit, HeadlessMain::kExitSaveFailed) << err.str();
  // The search text begins after the number of failed saves and ends before the path, so neither
  // has to be known here.
  EXPECT_NE(err.str().find(" saves failed during the run (the last: cannot create "), std::string::npos) << err.str();
  ASSERT_EQ(errors.size(), 1u) << "one line for the whole run of failures";
  EXPECT_NE(errors[0].find("it tries again at the next save point"), std::string::npos);
}

TEST_F(HeadlessMainFixture, ADamagedSaveIsToldOnStandardErrorEvenWithTheLogOff) {
  HeadlessOptions o = Options();
  std::filesystem::create_directories(o.dataDir);
  std::ofstream(o.dataDir + "/SaveData.json") << "not a save";
  std::vector<std::string> errors;
  Log::SetSink([&errors](Log::eLevel a_level, std::string_view a_line) {
    if (a_level == Log::eLevel::Error) errors.emplace_back(a_line);
  });
  const int exit = Run(o, "frames 2");
  Log::SetSink({});
  EXPECT_EQ(exit, HeadlessMain::kExitOk) << err.str();
  // The log is off by now, yet the sink has received the error: the player's notice does not
  // depend on the switch.
  EXPECT_FALSE(Log::IsEnabled()) << "the game switched its diagnostics off";
  ASSERT_EQ(errors.size(), 1u);
  // rfind from position 0 can match only at the very start, so this is a test of the beginning;
  // the reason in brackets after it is left open.
  EXPECT_EQ(errors[0].rfind("Your save could not be read. It was kept as " + o.dataDir +
                                "/SaveData.json.damaged; a new game has started. (",
                            0),
            0u)
      << errors[0];
}

TEST_F(HeadlessMainFixture, ASavedFightStartsWithoutADiagnosticLine) {
  HeadlessOptions o = Options();
  // The first run only makes the saved fight. The second uses the same options and so finds that
  // save in the same folder.
  ASSERT_EQ(Run(o, "frames 20\ntap Title\nuntil Tips\ntap Tips/btn_close\nuntil TouchWait"), HeadlessMain::kExitOk)
      << err.str();
  // A new process: diagnostics are on until the game switches them off, and
  // reading the saved fight (its enemy checked against the tables) comes first.
  Log::SetEnabled(true);
  std::vector<std::string> lines;
  // Unlike the sinks above, this one keeps lines of every level, since not even an information
  // line may appear.
  Log::SetSink([&lines](Log::eLevel, std::string_view a_line) { lines.emplace_back(a_line); });
  const int exit = Run(o, "frames 2");
  Log::SetSink({});
  EXPECT_EQ(exit, HeadlessMain::kExitOk) << err.str();
  // The streamed part is evaluated only when the check fails, so front() is never called on an
  // empty vector.
  EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(HeadlessMainFixture, ASecondCopyOnTheSameDataFolderIsRefusedAndTouchesNothing) {
  const HeadlessOptions o = Options();
  std::filesystem::create_directories(o.dataDir);
  std::string error;
  // The lock is held in firstCopy until the test ends, so the run below meets it taken although
  // both are in one process.
  const auto firstCopy = DataFolderLock::Take(o.dataDir, error);
  ASSERT_NE(firstCopy, nullptr) << error;
  EXPECT_EQ(Run(o, "frames 20\ntap Title\nuntil TouchWait"), HeadlessMain::kExitFailed);
  EXPECT_NE(err.str().find("another copy of Pelorix"), std::string::npos) << err.str();
  // The refused run was given a script that would have started a game, so a missing save shows it
  // was stopped before writing one.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(o.dataDir) / "SaveData.json"));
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
    // Left empty, since the bot plays instead of a script.
    std::istringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(HeadlessMain::Run(o, in, out, err), HeadlessMain::kExitOk) << err.str();
    std::ifstream file(o.dump);
    // Parsing and dumping again drops differences in layout, so the two runs are compared by
    // content.
    const std::string state = nlohmann::json::parse(file).dump();
    if (run == 0) first = state;
    else EXPECT_EQ(state, first);
  }
  // There is no fixture here, so the test does by hand what TearDown does for the others.
  SystemLanguage::Reset();
  TextMgr::Reset();
}

namespace {

// What two runs are compared by: the dump's text without the notices, and the driver's frame
// count. The count stays 0 if the report names none, and the strict bounds on the ratio then fail.
struct BotRun {
  std::string state;
  long long frames = 0;
};

// Plays one whole bot game in a new folder and returns its result. Pace, moves and seed are the
// only inputs that differ between calls, so any difference at equal moves and seed comes from the
// pace.
BotRun PlayGreedy(bool a_fast, int64_t a_moves, uint64_t a_seed) {
  testsupport::FreshGame fresh;
  HeadlessOptions o;
  o.dataDir = fresh.dataDir().str();
  o.dump = (fresh.dataDir().path() / "state.json").string();
  o.seed = a_seed;
  o.bot = "greedy";
  o.moves = a_moves;
  o.fast = a_fast;
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(HeadlessMain::Run(o, in, out, err), HeadlessMain::kExitOk) << err.str();
  BotRun run;
  std::ifstream file(o.dump);
  nlohmann::json state = nlohmann::json::parse(file);
  // A notice (a tip announced, an upgrade unlocked) is up for real seconds, so
  // at the fast pace it stays for more of the game's steps: one the normal run
  // has seen go may still show at the same step of the fast run. It is only on
  // screen; the rest, and every window the flow waits on, must match.
  // Notices show in the dump under their template's name, "Info".
  nlohmann::json& windows = state["windows"];
  // Removes every "Info" entry and keeps the order of the other windows. The name windows refers
  // into state, so the dump below is already without them.
  windows.erase(std::remove(windows.begin(), windows.end(), "Info"), windows.end());
  run.state = state.dump();
  // The report's "frames N" are the driver's frames.
  const std::string report = out.str();
  const size_t at = report.find("frames ");
  // "frames " is seven characters long, so the number starts at at + 7, and stoll stops at the
  // first character that is no digit.
  if (at != std::string::npos) run.frames = std::stoll(report.substr(at + 7));
  SystemLanguage::Reset();
  TextMgr::Reset();
  return run;
}

TEST(HeadlessMain, TheFastPacePlaysTheSameMovesToTheSameStateInFewerFrames) {
  for (uint64_t seed : {uint64_t{2}, uint64_t{7}}) {
    const BotRun normal = PlayGreedy(false, 120, seed);
    const BotRun fast = PlayGreedy(true, 120, seed);
    EXPECT_EQ(fast.state, normal.state) << "seed " << seed;
    // Two game steps a frame: about half the frames.
    EXPECT_GT(fast.frames, normal.frames * 4 / 10) << "seed " << seed;
    // With 1000 normal frames the fast run must take from 401 to 599. Multiplying before dividing
    // matters: in whole numbers 6 / 10 alone would be 0.
    EXPECT_LT(fast.frames, normal.frames * 6 / 10) << "seed " << seed;
  }
}

}  // namespace
