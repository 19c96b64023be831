// The mixer the sound card is fed from, on plain sample buffers: what each
// channel adds, where a clip ends or loops, and what the sum does at the edge
// of the sample range.

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "PcmMixer.h"

namespace {

// 1, 2, 3 ... a_count: every sample tells where in the clip it comes from.
std::vector<int16_t> Ramp(int a_count) {
  // Starts at 1, not 0, so that a sample of the clip cannot be mistaken for silence.
  std::vector<int16_t> samples(static_cast<size_t>(a_count));
  std::iota(samples.begin(), samples.end(), int16_t{1});
  return samples;
}

// Each call moves the playing channels on by a_count samples, so successive calls within a test
// hear successive stretches of a clip.
std::vector<int16_t> Mixed(PcmMixer& a_mixer, int a_count) {
  std::vector<int16_t> out(static_cast<size_t>(a_count), int16_t{-7});  // stale data the mixer must overwrite
  a_mixer.Mix(out);
  return out;
}

TEST(PcmMixer, ChannelsAddUpAndSilenceIsZero) {
  PcmMixer mixer(3);
  EXPECT_EQ(Mixed(mixer, 4), (std::vector<int16_t>{0, 0, 0, 0})) << "nothing playing";
  const std::vector<int16_t> a{100, -200, 300, 0}, b{1000, 1000, -1000, 5};
  mixer.Play(0, a, false);
  mixer.Play(2, b, false);
  // Channel 1 was never given a clip and must add nothing between the two that play: 100 + 1000 is
  // 1100, and -200 + 1000 is 800.
  EXPECT_EQ(Mixed(mixer, 4), (std::vector<int16_t>{1100, 800, -700, 5}));
}

TEST(PcmMixer, TheSumIsClippedToTheSampleRangeWithoutWrappingRound) {
  struct Case {
    int16_t a, b;
    int16_t expected;
  };
  // 30000 + 30000 is 60000, which would wrap to -5536 in 16 bits; it must stop at 32767. The last
  // case reaches 32767 exactly, so the limit itself is still a valid sum.
  const Case cases[] = {
      {30000, 30000, 32767}, {-30000, -30000, -32768}, {32767, 1, 32767},
      {-32768, -1, -32768},  {30000, -30000, 0},       {20000, 12767, 32767},
  };
  for (const Case& c : cases) {
    PcmMixer mixer(2);
    const std::vector<int16_t> a{c.a}, b{c.b};
    mixer.Play(0, a, false);
    mixer.Play(1, b, false);
    EXPECT_EQ(Mixed(mixer, 1)[0], c.expected) << c.a << " + " << c.b;
  }
}

TEST(PcmMixer, VolumeScalesItsOwnChannelOnly) {
  struct Case {
    float volume;
    int16_t expected;  // 1000 at that volume, plus the other channel's 10
  };
  // Volumes outside 0 to 1 are held to that range: 2 sounds like 1, giving 1000 + 10, and -1 is
  // silence, not an inverted wave, leaving the other channel's 10.
  const Case cases[] = {{1.0f, 1010}, {0.5f, 510}, {0.25f, 260}, {0.0f, 10}, {2.0f, 1010}, {-1.0f, 10}};
  for (const Case& c : cases) {
    PcmMixer mixer(2);
    const std::vector<int16_t> loud(4, 1000), quiet(4, 10);
    mixer.Play(0, loud, false);
    mixer.Play(1, quiet, false);
    mixer.SetVolume(0, c.volume);
    EXPECT_EQ(Mixed(mixer, 4), std::vector<int16_t>(4, c.expected)) << "volume " << c.volume;
  }
}

TEST(PcmMixer, AVolumeChangeAppliesFromTheNextBufferWithoutLosingThePlace) {
  PcmMixer mixer(1);
  const std::vector<int16_t> flat(6, 800);
  mixer.Play(0, flat, false);
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{800, 800}));
  // Samples three and four of the six pass unheard. Had the channel paused at volume 0, the last
  // buffer would hold four samples of 400 instead of two.
  mixer.SetVolume(0, 0);
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{0, 0})) << "silent, but still moving on";
  mixer.SetVolume(0, 0.5f);
  EXPECT_EQ(Mixed(mixer, 4), (std::vector<int16_t>{400, 400, 0, 0})) << "two samples were left";
}

TEST(PcmMixer, AClipPlayedOnceEndsMidBufferAndLeavesSilence) {
  PcmMixer mixer(1);
  const std::vector<int16_t> clip = Ramp(5);
  mixer.Play(0, clip, false);
  EXPECT_EQ(Mixed(mixer, 3), (std::vector<int16_t>{1, 2, 3}));
  // Two samples are left for a buffer of four; the rest must be written as zero, because the
  // buffer arrives filled with -7.
  EXPECT_EQ(Mixed(mixer, 4), (std::vector<int16_t>{4, 5, 0, 0}));
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{0, 0})) << "it does not start again";
}

TEST(PcmMixer, ALoopRunsItsLastSampleStraightIntoItsFirst) {
  // Buffers that end before, on and after the seam, and one longer than the
  // whole clip, which must wrap more than once.
  const std::vector<int> buffers[] = {{2, 2, 2}, {3, 3}, {4, 2}, {13}};
  for (const std::vector<int>& sizes : buffers) {
    PcmMixer mixer(1);
    const std::vector<int16_t> clip = Ramp(3);
    mixer.Play(0, clip, true);
    std::vector<int16_t> heard;
    for (int size : sizes) {
      const std::vector<int16_t> part = Mixed(mixer, size);
      heard.insert(heard.end(), part.begin(), part.end());
    }
    std::vector<int16_t> expected;
    // The expected sample depends only on its position, not on how the buffers were cut: position
    // 3 gives 1 again, and 13 samples are four rounds of the clip and one more.
    for (size_t i = 0; i < heard.size(); ++i) expected.push_back(static_cast<int16_t>(i % 3 + 1));
    EXPECT_EQ(heard, expected) << "first buffer of " << sizes.front();
  }
}

TEST(PcmMixer, StopSilencesAtOnceAndPlayStartsFromTheTop) {
  PcmMixer mixer(2);
  // The other channel is a constant 100, so the sum minus 100 tells which sample of the ramp was
  // heard.
  const std::vector<int16_t> clip = Ramp(8), other(8, 100);
  mixer.Play(0, clip, true);
  mixer.Play(1, other, true);
  EXPECT_EQ(Mixed(mixer, 3), (std::vector<int16_t>{101, 102, 103}));
  mixer.Stop(0);
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{100, 100})) << "the other channel plays on";
  // Three samples had been heard before the stop; resuming there would give 104 instead of 101.
  mixer.Play(0, clip, false);
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{101, 102})) << "from its first sample again";
  mixer.StopAll();
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{0, 0}));
}

TEST(PcmMixer, PlayingAnotherClipReplacesTheChannelsClip) {
  PcmMixer mixer(1);
  const std::vector<int16_t> first(4, 500), second = Ramp(4);
  // The replaced clip loops and is halfway through. A position left over from it would start the
  // new clip at 3, and a loop setting left over would give 1 instead of 0 as the fifth sample.
  mixer.Play(0, first, true);
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{500, 500}));
  mixer.Play(0, second, false);
  EXPECT_EQ(Mixed(mixer, 5), (std::vector<int16_t>{1, 2, 3, 4, 0}));
}

TEST(PcmMixer, AnEmptyClipPlaysNothing) {
  PcmMixer mixer(1);
  // Looping is the harder case for an empty clip: going back to its start yields no sample, so a
  // mixer that just kept wrapping would never fill the buffer.
  mixer.Play(0, {}, true);
  EXPECT_EQ(Mixed(mixer, 3), (std::vector<int16_t>{0, 0, 0}));
}

}  // namespace
