#include "save/SaveFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

std::string Failure(std::string_view a_what, const std::filesystem::path& a_path, int a_errno) {
  return std::string(a_what) + " " + a_path.string() + ": " + std::strerror(a_errno);
}

void Report(std::string* a_error, std::string a_text) {
  if (a_error) *a_error = std::move(a_text);
}

// write may take only part of the content, so the loop goes on with what is left; a call
// interrupted by a signal is simply repeated.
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
  // A bare file name has an empty parent path, which stands for the current folder.
  const int fd = ::open(a_dir.empty() ? "." : a_dir.c_str(), O_RDONLY | O_DIRECTORY);
  // Not reported as a failure, because the file already has its new name by now.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes a new file that must not exist yet; errno tells why when false.
bool WriteNew(const std::filesystem::path& a_path, std::string_view a_content) {
  // O_EXCL makes a taken name fail with EEXIST, which KeepAside takes as the cue to try the next
  // number.
  const int fd = ::open(a_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, a_content) && ::fsync(fd) == 0;
  // close and unlink may overwrite errno, so the value is carried across them.
  const int err = errno;
  ::close(fd);
  // A half-written copy would hold the name and pass for a kept file.
  if (!ok) ::unlink(a_path.c_str());
  errno = err;
  return ok;
}

// Moves a_from to a_to unless a_to exists; errno is EEXIST when it does. The
// new name is made as a second name of the file, which never replaces one,
// and the old name is dropped after. Where there is no second name to be had
// (a folder, or a file system without hard links such as the browser's), the
// new name is claimed with an empty entry of the same kind, which fails when
// the name is taken, and only that claim is moved over.
bool MoveNoReplace(const std::filesystem::path& a_from, const std::filesystem::path& a_to) {
  if (::link(a_from.c_str(), a_to.c_str()) == 0) {
    if (::unlink(a_from.c_str()) == 0) return true;
    const int err = errno;
    ::unlink(a_to.c_str());
    errno = err;
    return false;
  }
  if (errno == EEXIST || errno == ENOENT) return false;
  struct stat st;
  if (::lstat(a_from.c_str(), &st) != 0) return false;
  const bool folder = S_ISDIR(st.st_mode);
  if (folder ? ::mkdir(a_to.c_str(), 0700) != 0 : !WriteNew(a_to, {})) return false;
  if (::rename(a_from.c_str(), a_to.c_str()) == 0) return true;
  const int err = errno;
  if (folder) {
    ::rmdir(a_to.c_str());
  } else {
    ::unlink(a_to.c_str());
  }
  errno = err;
  return false;
}

// Copies a_from to a_to unless a_to exists: a second name for the same file
// where the file system has them (the game's next save replaces the name, not
// the file), else a copy of its bytes.
bool CopyNoReplace(const std::filesystem::path& a_from, const std::filesystem::path& a_to) {
  if (::link(a_from.c_str(), a_to.c_str()) == 0) return true;
  // With the name taken or the source gone a byte copy cannot help. Other failures, such as a file
  // system without hard links, go on to it.
  if (errno == EEXIST || errno == ENOENT) return false;
  const std::optional<std::string> content = SaveFile::Read(a_from);
  if (!content) {
    // Read does not report through errno, yet KeepAside decides by it; a leftover value could be
    // mistaken for a taken name.
    errno = EIO;
    return false;
  }
  return WriteNew(a_to, *content);
}

}  // namespace

// Folders and other special files count as unreadable. The error_code overload keeps a failed
// lookup from throwing.
std::optional<std::string> SaveFile::Read(const std::filesystem::path& a_path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(a_path, ec)) return std::nullopt;
  std::ifstream in(a_path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  // An empty file sets the fail bit on content, not on in, so it is returned as an empty string
  // rather than as nothing.
  if (in.bad()) return std::nullopt;
  return content.str();
}

// "SaveData.json" gives "SaveData.json.tmp" in the same folder; rename cannot cross file systems,
// so the two must stay together.
std::filesystem::path SaveFile::TempPath(const std::filesystem::path& a_path) {
  std::filesystem::path temp = a_path;
  temp += ".tmp";
  return temp;
}

bool SaveFile::RemoveStaleTemp(const std::filesystem::path& a_path) {
  return ::unlink(TempPath(a_path).c_str()) == 0;
}

bool SaveFile::Replace(const std::filesystem::path& a_path, std::string_view a_content, std::string* a_error,
                       eSync a_sync) {
  const std::filesystem::path dir = a_path.parent_path();
  std::error_code ec;
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (ec) {
    Report(a_error, Failure("cannot create the save folder", dir, ec.value()));
    return false;
  }
  const std::filesystem::path temp = TempPath(a_path);
  // A fresh file under the temporary name: whatever stands there (a save cut
  // short, a link planted there) is removed, never written through.
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    Report(a_error, Failure("cannot create", temp, errno));
    return false;
  }
  const bool written = WriteAll(fd, a_content);
  const int writeErrno = errno;
  const bool synced = written && (a_sync == eSync::None || ::fsync(fd) == 0);
  const int syncErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !synced || !closed) {
    Report(a_error, Failure("cannot write", temp, !written ? writeErrno : !synced ? syncErrno : errno));
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), a_path.c_str()) != 0) {
    Report(a_error, Failure("cannot replace", a_path, errno));
    ::unlink(temp.c_str());
    return false;
  }
  if (a_sync == eSync::Durable) SyncFolder(dir);
  return true;
}

std::optional<std::filesystem::path> SaveFile::KeepAside(const std::filesystem::path& a_path,
                                                         std::string_view a_suffix, bool a_move,
                                                         std::string* a_error) {
  // Cleared first, because no path with an empty error means there was nothing to keep.
  Report(a_error, {});
  // n = 0 tries the bare suffix, so up to 1000 names are tried; with suffix ".bad" the third is
  // a_path + ".bad.2".
  for (int n = 0; n <= kMaxKeptCopies; ++n) {
    std::filesystem::path kept = a_path;
    kept += std::string(a_suffix);
    if (n > 0) kept += "." + std::to_string(n);
    const bool done = a_move ? MoveNoReplace(a_path, kept) : CopyNoReplace(a_path, kept);
    if (done) {
      SyncFolder(a_path.parent_path());
      return kept;
    }
    // Only a taken name leads to the next number; any other failure ends the search.
    if (errno == EEXIST) continue;
    if (errno != ENOENT) Report(a_error, Failure("cannot keep the save file as", kept, errno));
    return std::nullopt;
  }
  Report(a_error, "cannot keep the save file: " + std::to_string(kMaxKeptCopies) + " kept copies of " +
                      a_path.filename().string() + std::string(a_suffix) + " already exist");
  return std::nullopt;
}
