/*
 * Turns script text into numbered commands without touching the game. Parse cuts the text into
 * lines, drops comments, splits the rest into words and lets the first word choose how the others
 * are checked. The converters return nothing for a bad word, so one test per command covers both a
 * wrong number of words and an unreadable one. The first bad line ends the parse and empties the
 * list, so the caller gets either the whole script or just an error. Mode names and the size of
 * the board are not checked here, but when the script is run.
 */
#include "game/HeadlessScript.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "core/DecimalText.h"
#include "core/UntrustedText.h"

namespace HeadlessScript {

namespace {

// Splits at any run of white space, which also removes the carriage return of a Windows line
// ending. There is no quoting, so a path or file name with a space cannot be written in a script.
std::vector<std::string> Words(std::string_view a_line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(a_line)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A whole non-negative number that fits an int; nothing otherwise.
std::optional<int> Count(const std::string& a_word) {
  int v = 0;
  auto [end, ec] = std::from_chars(a_word.data(), a_word.data() + a_word.size(), v);
  // Refuses "3x" because the end is not reached, "-5" by its sign, and a number beyond int by the
  // error code.
  if (ec != std::errc() || end != a_word.data() + a_word.size() || v < 0) return std::nullopt;
  return v;
}

std::optional<double> Seconds(const std::string& a_word) {
  const std::optional<double> v = DecimalText::ParseDouble(a_word);
  if (!v || *v < 0) return std::nullopt;
  return v;
}

// A finite number within the canvas's reach; nothing otherwise.
std::optional<double> CanvasUnits(const std::string& a_word) {
  const std::optional<double> v = DecimalText::ParseDouble(a_word);
  if (!v || std::fabs(*v) > kMaxCanvasUnits) return std::nullopt;
  return v;
}

// Built from the limits themselves, so the messages follow when a limit changes.
const std::string kTooManyFrames = "more than " + std::to_string(kMaxFrames) + " frames";
const std::string kTooLongAHold =
    "a hold of more than " + std::to_string(static_cast<int>(kMaxHoldSeconds)) + " seconds";

}  // namespace

Parsed Parse(std::string_view a_text) {
  Parsed out;
  int number = 0;
  size_t start = 0;
  // The <= lets empty text or a final newline yield one last empty line, which is skipped. Setting
  // start to end + 1 ends the loop: for "a\nb", of size 3, start goes 0, 2, 4.
  while (start <= a_text.size()) {
    size_t end = a_text.find('\n', start);
    if (end == std::string_view::npos) end = a_text.size();
    std::string_view line = a_text.substr(start, end - start);
    start = end + 1;
    // Counted before blank and comment lines are skipped, so the number matches the one an editor
    // shows.
    ++number;
    // A "#" cuts the line even inside a word: "tap a#b" taps "a".
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      out.error = "line " + std::to_string(number) + ": " + why;
      out.lines.clear();
      return out;
    };
    const std::string& verb = w[0];
    const size_t args = w.size() - 1;
    if (verb == "frames") {
      // The number of words is tested before w[1] is read, so a missing word leads to the usage
      // message and not to a read past the end. The other commands do the same.
      auto n = args == 1 ? Count(w[1]) : std::nullopt;
      if (!n) return fail("usage: frames N");
      if (*n > kMaxFrames) return fail(kTooManyFrames);
      // The values fill Command in the order of its fields: kind, count, column, row, seconds,
      // text. Changing that order means changing each of these lists.
      out.lines.push_back({number, {Command::eKind::Frames, *n, 0, 0, 0, {}}});
    } else if (verb == "until") {
      // Starts with a value so that a missing N passes; an N that cannot be read empties it and
      // brings up the usage message.
      std::optional<int> limit = kDefaultUntilLimit;
      if (args == 2) limit = Count(w[2]);
      if ((args != 1 && args != 2) || !limit) return fail("usage: until MODE [N]");
      if (*limit > kMaxFrames) return fail(kTooManyFrames);
      out.lines.push_back({number, {Command::eKind::Until, *limit, 0, 0, 0, w[1]}});
    } else if (verb == "tap") {
      if (args != 1) return fail("usage: tap PATH");
      out.lines.push_back({number, {Command::eKind::Tap, 0, 0, 0, 0, w[1]}});
    } else if (verb == "cell") {
      auto c = args == 2 ? Count(w[1]) : std::nullopt;
      auto r = args == 2 ? Count(w[2]) : std::nullopt;
      if (!c || !r) return fail("usage: cell C R");
      out.lines.push_back({number, {Command::eKind::Cell, 0, *c, *r, 0, {}}});
    } else if (verb == "hold") {
      auto c = args == 3 ? Count(w[1]) : std::nullopt;
      auto r = args == 3 ? Count(w[2]) : std::nullopt;
      auto s = args == 3 ? Seconds(w[3]) : std::nullopt;
      if (!c || !r || !s) return fail("usage: hold C R SECONDS");
      if (*s > kMaxHoldSeconds) return fail(kTooLongAHold);
      out.lines.push_back({number, {Command::eKind::Hold, 0, *c, *r, *s, {}}});
    } else if (verb == "drag") {
      auto c = args == 3 ? Count(w[1]) : std::nullopt;
      auto r = args == 3 ? Count(w[2]) : std::nullopt;
      auto dx = args == 3 ? CanvasUnits(w[3]) : std::nullopt;
      if (!c || !r || !dx) return fail("usage: drag C R DX");
      Command drag{Command::eKind::Drag, 0, *c, *r, 0, {}};
      // x and y come after text in Command and are left out of the list, so they start at 0 and
      // are set by name.
      drag.x = *dx;
      out.lines.push_back({number, drag});
    } else if (verb == "press" || verb == "move" || verb == "release") {
      auto x = args == 2 ? CanvasUnits(w[1]) : std::nullopt;
      auto y = args == 2 ? CanvasUnits(w[2]) : std::nullopt;
      if (!x || !y) return fail("usage: " + verb + " X Y");
      const Command::eKind kind = verb == "press"  ? Command::eKind::Press
                                  : verb == "move" ? Command::eKind::Move
                                                   : Command::eKind::Release;
      Command pointer{kind, 0, 0, 0, 0, {}};
      pointer.x = *x;
      pointer.y = *y;
      out.lines.push_back({number, pointer});
    } else if (verb == "back") {
      if (args != 0) return fail("usage: back");
      out.lines.push_back({number, {Command::eKind::Back, 0, 0, 0, 0, {}}});
    } else if (verb == "video") {
      const bool ready = args == 2 && w[1] == "ready" && (w[2] == "finished" || w[2] == "skipped" || w[2] == "failed");
      const bool off = args == 1 && w[1] == "off";
      if (!ready && !off) return fail("usage: video ready finished|skipped|failed, or video off");
      // Stores the result word or "off", never "ready", since HeadlessRunner::Video tells the
      // cases apart by this one word.
      out.lines.push_back({number, {Command::eKind::Video, 0, 0, 0, 0, ready ? w[2] : w[1]}});
    } else if (verb == "dump") {
      if (args != 1) return fail("usage: dump FILE");
      out.lines.push_back({number, {Command::eKind::Dump, 0, 0, 0, 0, w[1]}});
    } else {
      return fail("unknown command \"" + Echo(verb) + "\"");
    }
  }
  return out;
}

std::string Echo(std::string_view a_word) { return UntrustedText::Echo(a_word, kEchoMax); }

}  // namespace HeadlessScript
