#pragma once
// One copy of the game per data folder: a second copy started on the same
// folder would write the same save file, and the two games would overwrite
// each other's progress. The lock is an advisory file lock that the system
// drops when the process ends, however it ends.

#include <filesystem>
#include <memory>
#include <string>

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "pelorix.lock";

  // Holds the lock of a_dir (which must exist) until the object is gone.
  // Nothing, with a_error set to a message for the player, when another copy
  // holds it (a_inUse, when given, then becomes true) or the lock file cannot
  // be made.
  static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& a_dir, std::string& a_error,
                                              bool* a_inUse = nullptr);

  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int a_fd) : m_Fd(a_fd) {}
  int m_Fd;
};
