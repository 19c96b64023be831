/*
 * Turns the argument list into HeadlessOptions in one pass, then checks the options against each
 * other. An argument is either a flag that stands alone or a name that takes the next argument as
 * its value, and a repeated option overwrites the earlier value. The pass stops at the first bad
 * argument. The cross checks wait until the end, because the options may come in any order.
 */
#include "game/HeadlessOptions.h"

#include <charconv>
#include <string_view>

namespace {

// Far more than any run needs; a typo with extra digits gets an error, not a day.
constexpr int64_t kMaxMoves = 100'000'000;

// The whole text must be one number: from_chars skips no spaces and takes no plus sign, and
// stopping early, as at the x of "12x", fails the ptr == end test. A number too large for T comes
// back as an error code instead of wrapping. a_out can already be changed when the range test
// fails: "0" with a_min 1 stores 0 and returns false, so look at the result first.
template <class T>
bool Whole(std::string_view a_text, T a_min, T a_max, T& a_out) {
  const char* end = a_text.data() + a_text.size();
  auto [ptr, ec] = std::from_chars(a_text.data(), end, a_out);
  return ec == std::errc() && ptr == end && a_out >= a_min && a_out <= a_max;
}

}  // namespace

// The upper limit of --moves is written out here by hand; change it together with kMaxMoves.
const char* HeadlessUsageText() {
  return "usage: pelorix --headless --data-dir DIR [--seed N] [--lang ja|en] [--dump FILE] [--fast]\n"
         "                [--script FILE | --bot greedy --moves N [--reborn-at N] [--redo]]\n"
         "  --data-dir DIR     folder of the save file (created if missing)\n"
         "  --seed N           seed of every random source (default: the clock)\n"
         "  --lang ja|en       language of the texts (default en)\n"
         "  --script FILE      the script to play (default: standard input)\n"
         "  --dump FILE        write the state as JSON at exit\n"
         "  --bot greedy       play by itself instead of a script, checking the game after every move and skill\n"
         "  --moves N          settled moves the bot plays, 1 to 100000000\n"
         "  --reborn-at N      the bot reincarnates once the stage level reaches N (default: never)\n"
         "  --redo             the bot pays for every redo a reincarnation offers\n"
         "  --fast             the fast pace: two game steps a frame (the same game in half the frames)\n"
         "exit status: 0 done, 1 a command failed, the bot found a broken rule or the data folder\n"
         "             cannot be used, 2 bad options or scripts (or a data folder path over 4064 bytes),\n"
         "             3 done but a save failed during the run\n";
}

std::optional<HeadlessOptions> ParseHeadlessOptions(const std::vector<std::string>& a_args, std::string& a_error) {
  HeadlessOptions options;
  bool movesGiven = false;
  bool headless = false;
  for (size_t i = 0; i < a_args.size(); ++i) {
    const std::string& arg = a_args[i];
    // Moves i onto the value, so the loop's own ++i continues behind it. The next argument is
    // taken whatever it looks like: in "--dump --fast" the file is named "--fast".
    auto value = [&]() -> const std::string* {
      if (i + 1 >= a_args.size() || a_args[i + 1].empty()) {
        a_error = arg + " needs a value";
        return nullptr;
      }
      return &a_args[++i];
    };
    if (arg == "--headless") {
      headless = true;
      continue;
    }
    if (arg == "--redo") {
      options.redo = true;
      continue;
    }
    if (arg == "--fast") {
      options.fast = true;
      continue;
    }
    // Refused before value() runs, so an unknown last word is called unknown rather than short of
    // a value. A new option with a value must be added both here and to the chain below, whose
    // last else treats whatever is left as --moves.
    if (arg != "--data-dir" && arg != "--seed" && arg != "--lang" && arg != "--script" && arg != "--dump" &&
        arg != "--bot" && arg != "--moves" && arg != "--reborn-at") {
      a_error = "unknown argument \"" + arg + "\"";
      return std::nullopt;
    }
    const std::string* v = value();
    if (!v) return std::nullopt;
    if (arg == "--data-dir") {
      options.dataDir = *v;
    } else if (arg == "--seed") {
      uint64_t seed = 0;
      if (!Whole<uint64_t>(*v, 0, UINT64_MAX, seed)) {
        a_error = "--seed takes a whole number, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--lang") {
      if (*v != "ja" && *v != "en") {
        a_error = "--lang takes ja or en, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.language = *v;
    } else if (arg == "--script") {
      options.script = *v;
    } else if (arg == "--dump") {
      options.dump = *v;
    } else if (arg == "--bot") {
      if (*v != "greedy") {
        a_error = "--bot takes greedy, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.bot = *v;
    } else if (arg == "--reborn-at") {
      // Starting at 1 keeps 0 free to mean never, and lets the cross check below read rebornAt > 0
      // as "was given".
      if (!Whole<int32_t>(*v, 1, INT32_MAX, options.rebornAt)) {
        a_error = "--reborn-at takes a stage level from 1 on, not \"" + *v + "\"";
        return std::nullopt;
      }
    } else {
      if (!Whole<int64_t>(*v, 1, kMaxMoves, options.moves)) {
        a_error = "--moves takes a whole number from 1 to " + std::to_string(kMaxMoves) + ", not \"" + *v + "\"";
        return std::nullopt;
      }
      movesGiven = true;
    }
  }
  if (!headless) a_error = "these options need --headless";
  else if (options.dataDir.empty()) a_error = "--headless needs --data-dir DIR";
  else if (!options.bot.empty() && !movesGiven) a_error = "--bot needs --moves N";
  else if (options.bot.empty() && movesGiven) a_error = "--moves only goes with --bot";
  else if (options.bot.empty() && (options.rebornAt > 0 || options.redo))
    a_error = "--reborn-at and --redo only go with --bot";
  else if (!options.bot.empty() && !options.script.empty()) a_error = "--bot plays instead of a script: not both";
  // Success is judged by a_error still being empty, so the caller must pass it in empty.
  if (!a_error.empty()) return std::nullopt;
  return options;
}
