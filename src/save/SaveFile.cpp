#include "save/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/Log.h"

namespace {

void Fail(std::string_view a_what, const std::filesystem::path& a_path, int a_errno) {
  Log::Error(std::string(a_what) + " " + a_path.string() + ": " + std::strerror(a_errno));
}

bool WriteAll(int a_fd, std::string_view a_content) {
  while (!a_content.empty()) {
    const ssize_t n = ::write(a_fd, a_content.data(), a_content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    a_content.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The rename is durable only once the folder's entry is on the disk too.
void SyncFolder(const std::filesystem::path& a_dir) {
  const int fd = ::open(a_dir.empty() ? "." : a_dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> SaveFile::Read(const std::filesystem::path& a_path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(a_path, ec)) return std::nullopt;
  std::ifstream in(a_path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return content.str();
}

bool SaveFile::Replace(const std::filesystem::path& a_path, std::string_view a_content) {
  const std::filesystem::path dir = a_path.parent_path();
  std::error_code ec;
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (ec) {
    Fail("cannot create the save folder", dir, ec.value());
    return false;
  }
  std::filesystem::path temp = a_path;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Fail("cannot create", temp, errno);
    return false;
  }
  const bool written = WriteAll(fd, a_content);
  const int writeErrno = errno;
  const bool synced = written && ::fsync(fd) == 0;
  const int syncErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !synced || !closed) {
    Fail("cannot write", temp, !written ? writeErrno : !synced ? syncErrno : errno);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), a_path.c_str()) != 0) {
    Fail("cannot replace", a_path, errno);
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(dir);
  return true;
}

bool SaveFile::MoveAside(const std::filesystem::path& a_path, std::string_view a_suffix) {
  std::filesystem::path aside = a_path;
  aside += std::string(a_suffix);
  if (::rename(a_path.c_str(), aside.c_str()) != 0) {
    if (errno == ENOENT) return true;  // nothing left to protect
    Fail("cannot move the unreadable save file aside to", aside, errno);
    return false;
  }
  SyncFolder(a_path.parent_path());
  return true;
}
