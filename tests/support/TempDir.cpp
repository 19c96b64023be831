/*
 * Makes a randomly named folder under PELORIX_TEST_TMP, or the system's temporary folder if that
 * is unset, and removes it with its contents.
 */
#include "TempDir.h"

#include <cstdlib>
#include <random>
#include <system_error>

namespace testsupport {

TempDir::TempDir() {
  const char* base = std::getenv("PELORIX_TEST_TMP");
  std::filesystem::path root = base ? base : std::filesystem::temp_directory_path();
  std::random_device rd;
  for (;;) {
    m_Path = root / ("pelorix-test-" + std::to_string(rd()));
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    // False for a name already taken, so two tests do not share a folder.
    if (std::filesystem::create_directory(m_Path, ec)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(m_Path, ec);
}

}  // namespace testsupport
