/*
 * Loads a whole script into memory as one string, from a path through POSIX calls or from a
 * stream, and gives up with a message once the text passes kMaxBytes. Both overloads word their
 * messages with the same helpers. a_error is written only on failure, so success is read from the
 * returned optional.
 */
#include "game/ScriptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>

namespace ScriptFile {

namespace {

std::string Quoted(const std::string& a_name) { return "the script \"" + a_name + "\""; }

std::string TooBig(const std::string& a_name) {
  return Quoted(a_name) + " is larger than " + std::to_string(kMaxBytes) + " bytes, more than any script needs";
}

}  // namespace

std::optional<std::string> Read(const std::string& a_path, std::string& a_error) {
  // Without waiting for a writer: a FIFO is refused below, never waited on.
  const int fd = ::open(a_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    a_error = "cannot read " + Quoted(a_path) + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  std::optional<std::string> text;
  if (::fstat(fd, &st) != 0) {
    a_error = "cannot read " + Quoted(a_path) + ": " + std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    a_error = Quoted(a_path) + " is a folder";
  } else if (!S_ISREG(st.st_mode)) {
    a_error = Quoted(a_path) + " is not a regular file";
  } else if (static_cast<uintmax_t>(st.st_size) > kMaxBytes) {
    a_error = TooBig(a_path);
  } else {
    // An empty string rather than nothing, so a file of zero bytes counts as read.
    text.emplace();
    char buffer[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      // A signal interrupted the call before any data came, so the same read is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        a_error = "cannot read " + Quoted(a_path) + ": " + std::strerror(errno);
        text.reset();
        break;
      }
      if (n == 0) break;
      text->append(buffer, static_cast<size_t>(n));
      // A file still growing while it is read.
      if (text->size() > kMaxBytes) {
        a_error = TooBig(a_path);
        text.reset();
        break;
      }
    }
  }
  ::close(fd);
  return text;
}

std::optional<std::string> Read(std::istream& a_in, const std::string& a_name, std::string& a_error) {
  std::string text;
  char buffer[1 << 16];
  while (a_in) {
    a_in.read(buffer, sizeof buffer);
    // The last block usually comes up short and fails the stream, yet gcount still tells how many
    // bytes arrived, so the tail is kept.
    text.append(buffer, static_cast<size_t>(a_in.gcount()));
    if (text.size() > kMaxBytes) {
      a_error = TooBig(a_name);
      return std::nullopt;
    }
  }
  // Reaching the end sets only eofbit and failbit; badbit means the reading itself broke.
  if (a_in.bad()) {
    a_error = "cannot read " + Quoted(a_name);
    return std::nullopt;
  }
  return text;
}

}  // namespace ScriptFile
