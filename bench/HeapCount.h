#pragma once
// Heap allocations counted: this program replaces operator new (HeapCount.cpp),
// so a benchmark can say how many allocations each iteration made.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace heapcount {

// Every operator new so far in this program.
uint64_t Allocations();

// Adds the allocations made while it lives to a_total.
class Scope {
 public:
  explicit Scope(uint64_t& a_total) : m_Total(a_total), m_Start(Allocations()) {}
  ~Scope() { m_Total += Allocations() - m_Start; }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  uint64_t& m_Total;
  uint64_t m_Start;
};

// The benchmark's counter "allocs": a_total per iteration.
inline void Report(benchmark::State& a_state, uint64_t a_total) {
  a_state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(a_total), benchmark::Counter::kAvgIterations);
}

}  // namespace heapcount
