/*
 * Picks two figures out of Linux's process status text.
 */
#include "platform/ResidentMemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace ResidentMemory {

Reading Read() {
  Reading reading;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    std::istringstream fields(line);
    std::string key;
    int64_t kib = 0;
    // Lines without a number as second word are skipped; if the file cannot be opened, both
    // figures stay 0.
    if (!(fields >> key >> kib)) continue;
    if (key == "VmRSS:") reading.m_NowKiB = kib;
    if (key == "VmHWM:") reading.m_PeakKiB = kib;
  }
  return reading;
}

}  // namespace ResidentMemory
