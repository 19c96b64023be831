#pragma once
// How much memory this process holds now and at most so far, as the system
// counts it (resident pages), for the reports of long runs.

#include <cstdint>

namespace ResidentMemory {

struct Reading {
  int64_t m_NowKiB = 0;   // resident now
  int64_t m_PeakKiB = 0;  // the most resident at any time so far
};

// Both 0 where the system does not tell.
Reading Read();

}  // namespace ResidentMemory
