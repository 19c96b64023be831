#include "platform/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace DataFolder {

std::optional<std::string> Prepare(const std::filesystem::path& a_dir) {
  std::error_code ec;
  std::filesystem::create_directories(a_dir, ec);
  if (ec || !std::filesystem::is_directory(a_dir)) {
    return "cannot create the data folder " + a_dir.string() + (ec ? ": " + ec.message() : "");
  }
  // The test file is made new: whatever has the name (a file left by a test
  // cut short, a link) is removed first, and a link is never written through.
  const std::filesystem::path probe = a_dir / kWriteTestName;
  ::unlink(probe.c_str());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return "cannot write into the data folder " + a_dir.string() + ": " + std::strerror(errno);
  const bool written = ::write(fd, "ok", 2) == 2;
  const int why = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!written) return "cannot write into the data folder " + a_dir.string() + ": " + std::strerror(why);
  return std::nullopt;
}

}  // namespace DataFolder
