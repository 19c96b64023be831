/*
 * Draws numbers from a table of 55 entries, at indexes 1 to 55. The constructor fills and mixes
 * the table from the seed; each draw then subtracts one entry from another and writes the result
 * back, so equal seeds give equal sequences. Draws within a range scale NextDouble.
 */
#include "engine/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

#include "engine/Random.h"

namespace engine {

namespace {
constexpr int32_t kBig = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeed = 161803398;

// The method's subtraction wraps around 32 bits. A seed above kSeed leaves one
// negative entry in the table, so the difference can leave the int range; doing
// it unsigned gives the wrap without undefined behaviour.
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t a_seed) {
  // The smallest int has no positive counterpart. Seeds 5 and -5 give the same sequence.
  const int32_t subtraction = a_seed == std::numeric_limits<int32_t>::min() ? kBig : std::abs(a_seed);
  int32_t mj = kSeed - subtraction;
  m_Seed[0] = 0;
  m_Seed[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each index from 1 to 54
    // once.
    const int ii = (21 * i) % 55;
    m_Seed[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk += kBig;
    mj = m_Seed[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      m_Seed[i] = WrapSub(m_Seed[i], m_Seed[1 + (i + 30) % 55]);
      if (m_Seed[i] < 0) m_Seed[i] += kBig;
    }
  }
}

SubtractiveRandom SubtractiveRandom::FromClock() { return SubtractiveRandom(Random::ClockSeed()); }

int32_t SubtractiveRandom::InternalSample() {
  int next = m_Next + 1;
  int nextp = m_NextP + 1;
  if (next >= 56) next = 1;
  if (nextp >= 56) nextp = 1;
  int32_t ret = WrapSub(m_Seed[next], m_Seed[nextp]);
  // Keeps the result below kBig, and so NextDouble below 1.
  if (ret == kBig) --ret;
  if (ret < 0) ret += kBig;
  m_Seed[next] = ret;
  m_Next = next;
  m_NextP = nextp;
  return ret;
}

double SubtractiveRandom::NextDouble() { return InternalSample() * (1.0 / kBig); }

int32_t SubtractiveRandom::Next() { return InternalSample(); }

int32_t SubtractiveRandom::Next(int32_t a_max) {
  if (a_max <= 0) return 0;
  return static_cast<int32_t>(NextDouble() * a_max);
}

int32_t SubtractiveRandom::Next(int32_t a_min, int32_t a_max) {
  if (a_max <= a_min) return a_min;
  // Taken in 64 bits, as the distance between two ints can exceed an int.
  const int64_t range = static_cast<int64_t>(a_max) - a_min;
  return static_cast<int32_t>(static_cast<int64_t>(NextDouble() * static_cast<double>(range)) + a_min);
}

}  // namespace engine
