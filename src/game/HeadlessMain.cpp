/*
 * Runs one headless session from start to exit code. Run checks, prepares and locks the data
 * folder, reads and parses the script unless a bot plays, applies the options and starts the host,
 * then hands it to HeadlessRunner or GreedyBot. Both ways end alike: the state is dumped if asked
 * for, and after that the count of failed saves may still change the exit code. Whatever fails up
 * to and including the host's start returns at once, with a message and without a dump.
 */
#include "game/HeadlessMain.h"

#include <filesystem>
#include <istream>
#include <ostream>
#include <optional>

#include "engine/Random.h"
#include "engine/TemplateLibrary.h"
#include "game/GameHost.h"
#include "game/GreedyBot.h"
#include "game/HeadlessDump.h"
#include "game/HeadlessRunner.h"
#include "game/HeadlessScript.h"
#include "game/ScriptFile.h"
#include "platform/DataFolder.h"
#include "save/DataFolderLock.h"
#include "save/SaveData.h"
#include "save/SaveLocation.h"
#include "text/SystemLanguage.h"

namespace HeadlessMain {

namespace {

// The state at exit, when asked for; false when it could not be written.
bool DumpAtExit(GameHost& a_host, const HeadlessOptions& a_options, std::ostream& a_err) {
  if (a_options.dump.empty()) return true;
  std::string error;
  if (HeadlessDump::Write(a_host, a_options.dump, error)) return true;
  a_err << "pelorix: " << error << '\n';
  return false;
}

// A run that went through still fails when a save wrote nothing: the game
// played on, but the player would have lost it.
int SavesChecked(int a_exit, std::ostream& a_err) {
  const int64_t failed = SaveData::FailedSaves();
  if (failed == 0) return a_exit;
  a_err << "pelorix: " << failed << (failed == 1 ? " save" : " saves") << " failed during the run (the last: "
        << SaveData::LastSaveError() << ")\n";
  // Only kExitOk is replaced: with failed saves 0 becomes 3, while a run that already ended with 1
  // keeps its 1.
  return a_exit == kExitOk ? kExitSaveFailed : a_exit;
}

int RunBot(GameHost& a_host, const HeadlessOptions& a_options, std::ostream& a_out, std::ostream& a_err) {
  GreedyBot bot(a_host, a_options.moves, {a_options.rebornAt, a_options.redo});
  const std::string failure = bot.Run();
  a_out << bot.report().Text();
  // The dump is written for a broken run too, so it comes before the look at failure. A dump that
  // could not be written turns a good run into kExitFailed.
  const bool dumped = DumpAtExit(a_host, a_options, a_err);
  if (failure.empty()) return SavesChecked(dumped ? kExitOk : kExitFailed, a_err);
  a_err << "pelorix: greedy bot: " << failure << '\n';
  // The state that broke the rule goes with the report, in a file or here.
  if (a_options.dump.empty()) a_err << HeadlessDump::Text(a_host) << '\n';
  return SavesChecked(kExitFailed, a_err);
}

}  // namespace

int Run(const HeadlessOptions& a_options, std::istream& a_script, std::ostream& a_out, std::ostream& a_err) {
  if (const auto tooLong = SaveLocation::CheckPathRoom(a_options.dataDir)) {
    a_err << "pelorix: " << *tooLong << '\n';
    return kExitUsage;
  }
  // A folder the game cannot run on, as the window program's: exit 1.
  if (const auto why = DataFolder::Prepare(a_options.dataDir)) {
    a_err << "pelorix: " << *why << '\n';
    return kExitFailed;
  }
  std::string lockError;
  // Declared before the host, so it is destroyed after it: the lock object outlives everything the
  // host does, its destructor included.
  const auto lock = DataFolderLock::Take(a_options.dataDir, lockError);
  if (!lock) {
    a_err << "pelorix: " << lockError << '\n';
    return kExitFailed;
  }

  // The whole script is read and parsed before the host exists, so a syntax error on the last line
  // is reported without playing a single frame.
  HeadlessScript::Parsed script;
  if (a_options.bot.empty()) {
    const std::string name = a_options.script.empty() ? std::string("standard input") : a_options.script;
    std::string error;
    const std::optional<std::string> text =
        a_options.script.empty() ? ScriptFile::Read(a_script, name, error) : ScriptFile::Read(a_options.script, error);
    if (!text) {
      a_err << "pelorix: " << error << '\n';
      return kExitUsage;
    }
    script = HeadlessScript::Parse(*text);
    if (!script.error.empty()) {
      a_err << "pelorix: " << name << ": " << script.error << '\n';
      return kExitFailed;
    }
  }

  SaveLocation::SetDataDir(a_options.dataDir);
  SystemLanguage::Set(a_options.language);

  GameHost host;
  // Seeded before Start, so random numbers drawn during the start already follow the seed. Seed 0
  // counts as given, because the test is on the optional and not on its value.
  if (a_options.seed) engine::Random::InitState(*a_options.seed);
  if (a_options.fast) host.SetSpeed(GameHost::kFastSpeed);
  try {
    host.Start();
  } catch (const engine::TemplateError& e) {
    a_err << "pelorix: broken screen data: " << e.what() << '\n';
    return kExitFailed;
  }
  if (!a_options.bot.empty()) return RunBot(host, a_options, a_out, a_err);

  HeadlessRunner runner(host);
  // The failure text is held back until the dump is done, so the file shows the state in which the
  // failing line left the game.
  const std::string failure = runner.Run(script.lines);
  const bool dumped = DumpAtExit(host, a_options, a_err);
  if (!failure.empty()) {
    a_err << "pelorix: " << (a_options.script.empty() ? std::string("standard input") : a_options.script) << ": "
          << failure << '\n';
    return SavesChecked(kExitFailed, a_err);
  }
  return SavesChecked(dumped ? kExitOk : kExitFailed, a_err);
}

}  // namespace HeadlessMain
