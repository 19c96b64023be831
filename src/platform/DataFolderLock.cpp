#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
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
  for (char c : text)
    if (c < '0' || c > '9') return {};
  return std::string(text);
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& a_dir, std::string& a_error) {
  const std::filesystem::path path = a_dir / kFileName;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    a_error = "cannot make the lock file " + path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    const std::string holder = HolderOf(fd);
    close(fd);
    if (why == EWOULDBLOCK) {
      a_error = "another copy of Pelorix" + (holder.empty() ? std::string() : " (process " + holder + ")") +
                " is already playing from the data folder " + a_dir.string() +
                "; close it first, or start this one with --data-dir and another folder";
    } else {
      a_error = "cannot lock the data folder " + a_dir.string() + ": " + std::strerror(why);
    }
    return nullptr;
  }
  // Who holds it, for the message a second copy shows.
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The lock itself holds; only the message of a second copy loses the id.
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { close(m_Fd); }
