#pragma once
// A fresh folder for one test, removed when the test ends. Tests never touch the
// player's own data folder.

#include <filesystem>
#include <string>

namespace testsupport {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return m_Path; }
  std::string str() const { return m_Path.string(); }

 private:
  std::filesystem::path m_Path;
};

}  // namespace testsupport
