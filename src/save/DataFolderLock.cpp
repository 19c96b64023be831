#include "save/DataFolderLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

// The process id the holder wrote, for the message; empty when unknown.
std::string HolderOf(int a_fd) {
  char buffer[32] = {};
  const ssize_t n = pread(a_fd, buffer, sizeof buffer - 1, 0);
  if (n <= 0) return {};
  std::string_view text(buffer, static_cast<size_t>(n));
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  if (text.empty() || text.size() > 9) return {};
  for (char c : text)
    if (c < '0' || c > '9') return {};
  // The id of a copy that has gone (its lock is then another's, who has not
  // yet written its own) names nobody.
  const pid_t pid = static_cast<pid_t>(std::stol(std::string(text)));
  if (pid <= 0 || (kill(pid, 0) != 0 && errno != EPERM)) return {};
  return std::string(text);
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& a_dir, std::string& a_error,
                                                     bool* a_inUse) {
  if (a_inUse) *a_inUse = false;
  const std::filesystem::path path = a_dir / kFileName;
  // A link there is not followed (its target would be truncated, or made
  // outside the folder), and a FIFO is neither waited on nor used.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    a_error = "cannot make the lock file " + path.string() + ": " +
              (errno == ELOOP ? std::string("a link is in its place") : std::strerror(errno));
    return nullptr;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    a_error = "cannot make the lock file " + path.string() + ": something other than a regular file is in its place";
    return nullptr;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    const std::string holder = HolderOf(fd);
    close(fd);
    if (why == EWOULDBLOCK) {
      if (a_inUse) *a_inUse = true;
      a_error = "another copy of Pelorix" + (holder.empty() ? std::string() : " (process " + holder + ")") +
                " is already playing from the data folder " + a_dir.string() +
                "; close it first, or start this one with --data-dir and another folder";
    } else {
      a_error = "cannot lock the data folder " + a_dir.string() + ": " + std::strerror(why);
    }
    return nullptr;
  }
  // Who holds it, for the message a second copy shows: written over the old
  // id before the file is cut to it, so a reader meanwhile finds one id or
  // the other, never an empty file.
  const std::string pid = std::to_string(getpid()) + "\n";
  if (pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size()) &&
      ftruncate(fd, static_cast<off_t>(pid.size())) != 0) {
    // The lock itself holds; only the message of a second copy loses the id.
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { close(m_Fd); }
