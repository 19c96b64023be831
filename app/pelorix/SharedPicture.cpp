/*
 * Finds the desktop's pictures folder and copies a finished picture into it under a time-stamped
 * name. PicturesFolder takes its paths from the caller's GetEnv and scans user-dirs.dirs line by
 * line. Keep opens the source first, then tries numbered names until one can be created, and
 * streams the bytes across. Nothing is remembered between calls; failure shows as an empty
 * optional, which Keep explains in a_error.
 */
#include "SharedPicture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace SharedPicture {

namespace {

// A numbered name is tried this many times before giving up.
constexpr int kNamesTried = 100;

fs::path AbsoluteFromEnv(const GetEnv& a_getenv, const char* a_name) {
  const char* value = a_getenv(a_name);
  if (!value || value[0] != '/') return {};
  return fs::path(value);
}

// The value of a line `XDG_PICTURES_DIR="$HOME/Pictures"`, with $HOME
// expanded; the file allows only "$HOME/..." or an absolute path.
std::optional<fs::path> PicturesLine(std::string_view a_line, const fs::path& a_home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  while (!a_line.empty() && (a_line.front() == ' ' || a_line.front() == '\t')) a_line.remove_prefix(1);
  // The key must follow the leading blanks directly, so a line commented out with # does not
  // match.
  if (a_line.substr(0, kKey.size()) != kKey) return std::nullopt;
  a_line.remove_prefix(kKey.size());
  const size_t end = a_line.find('"');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view value = a_line.substr(0, end);
  // An empty path is an answer, unlike nullopt: it says the desktop has no pictures folder, and it
  // overrides an earlier line that named one.
  if (value == "$HOME" || value == "$HOME/") return fs::path();
  if (value.substr(0, 6) == "$HOME/") {
    if (a_home.empty()) return std::nullopt;
    // Dropping six characters takes the slash too, because operator/ would discard a_home before
    // an absolute right-hand side. With home /home/ann, "$HOME/Pictures" gives /home/ann/Pictures.
    return a_home / std::string(value.substr(6));
  }
  if (!value.empty() && value.front() == '/') return fs::path(std::string(value));
  return std::nullopt;
}

bool CopyInto(int a_fd, int a_in, std::string& a_error) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = read(a_in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      a_error = "the picture could not be read";
      return false;
    }
    if (got == 0) return true;
    // write may take fewer bytes than offered: if 40000 of 65536 go out, the next round sends the
    // remaining 25536 from offset 40000.
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = write(a_fd, buffer.data() + done, static_cast<size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        a_error = std::strerror(errno);
        return false;
      }
      done += put;
    }
  }
}

// The picture to copy, opened only when it is a regular file: a link is not
// followed, and a FIFO is neither waited on nor read.
int OpenPicture(const fs::path& a_picture) {
  const int fd = open(a_picture.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  // The check is made on the open descriptor, not the path, so it describes the very file that
  // will be read even if the name is changed meanwhile.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::optional<fs::path> PicturesFolder(const GetEnv& a_getenv) {
  const fs::path home = AbsoluteFromEnv(a_getenv, "HOME");
  fs::path config = AbsoluteFromEnv(a_getenv, "XDG_CONFIG_HOME");
  if (config.empty()) {
    if (home.empty()) return std::nullopt;
    config = home / ".config";
  }
  std::ifstream file(config / "user-dirs.dirs");
  std::optional<fs::path> folder;
  // The last matching line wins. A file that could not be opened yields no lines and leaves folder
  // unset.
  for (std::string line; std::getline(file, line);)
    if (auto named = PicturesLine(line, home)) folder = std::move(named);
  std::error_code ec;
  if (!folder || folder->empty() || !fs::is_directory(*folder, ec)) return std::nullopt;
  return folder;
}

std::string FileName(const std::tm& a_when, int a_number) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &a_when);
  std::string name = std::string("pelorix-") + stamp;
  // The first try carries no number, so the second name for the same second ends in -2.
  if (a_number > 1) name += "-" + std::to_string(a_number);
  return name + ".png";
}

std::optional<fs::path> Keep(const fs::path& a_picture, const fs::path& a_folder, const std::tm& a_when,
                             std::string& a_error) {
  const int in = OpenPicture(a_picture);
  if (in < 0) {
    a_error = "there is no picture at " + a_picture.string();
    return std::nullopt;
  }
  // Closes the source on every return below.
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closeIn{in};
  for (int number = 1; number <= kNamesTried; ++number) {
    const fs::path target = a_folder / FileName(a_when, number);
    // O_EXCL: a name that is taken, even by a link, is never written through.
    const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      // Only a taken name is worth another number; an error such as a missing folder ends the
      // search. The source is still unread at this point, so the next try needs no rewind.
      if (errno == EEXIST) continue;
      a_error = "cannot create " + target.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    std::string why;
    const bool copied = CopyInto(fd, in, why);
    // close can report a write error that was held back, so its result counts towards success. It
    // runs even after a failed copy, which keeps the descriptor from leaking.
    const bool closed = close(fd) == 0;
    if (copied && closed) return target;
    // O_EXCL guarantees this call created the file, so no earlier picture is removed.
    std::remove(target.c_str());
    a_error = "cannot write " + target.string() + ": " + (why.empty() ? std::strerror(errno) : why);
    return std::nullopt;
  }
  a_error = "every name for a picture of this second is taken in " + a_folder.string();
  return std::nullopt;
}

std::string ForDisplay(const fs::path& a_path, const GetEnv& a_getenv) {
  const fs::path home = AbsoluteFromEnv(a_getenv, "HOME");
  const std::string path = a_path.string();
  if (home.empty()) return path;
  // Joining with "" ends the prefix in a slash, so with home /home/ann the path /home/annex/a.png
  // stays whole, while /home/ann/a.png becomes ~/a.png.
  const std::string prefix = (home / "").string();
  if (path.compare(0, prefix.size(), prefix) == 0) return "~/" + path.substr(prefix.size());
  return path;
}

}  // namespace SharedPicture
