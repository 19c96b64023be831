// The clips the mixer plays, rendered off the frame loop: a clip is rendered
// as far as it is asked for, its length alone or its samples too.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "ClipBank.h"
#include "sound/synth/SoundSynth.h"

namespace {

// Asks again and again, as the frame loop does, until the answer comes.
template <typename Ask>
auto WaitFor(Ask a_ask) {
  for (int i = 0; i < 500; ++i) {
    if (auto answer = a_ask()) return answer;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return a_ask();
}

TEST(ClipBank, SamplesAreTheSynthesisersIn16Bits) {
  ClipBank bank;
  const auto id = SoundID::SE::ZAM_SE_BUTTONTAP;
  const ClipBank::Clip* clip = WaitFor([&] { return bank.Get(AudioClipId::Se(id)); });
  ASSERT_NE(clip, nullptr);
  const Pcm pcm = SoundSynth::RenderSe(id);
  ASSERT_EQ(clip->samples.size(), pcm.m_Samples.size());
  EXPECT_FLOAT_EQ(clip->seconds, static_cast<float>(pcm.Seconds()));
  for (size_t i = 0; i < pcm.m_Samples.size(); i += 97)
    EXPECT_NEAR(clip->samples[i], pcm.m_Samples[i] * 32767.0f, 1.0f) << "sample " << i;
  EXPECT_EQ(bank.Length(AudioClipId::Se(id)), clip->seconds) << "the length comes with the samples";
}

TEST(ClipBank, AClipTimedByItsLengthAloneIsRenderedAgainForItsSamples) {
  ClipBank bank;
  const AudioClipId music = AudioClipId::Bgm(SoundID::BGM::ZAM_STAGE01);
  const std::optional<float> seconds = WaitFor([&] { return bank.Length(music); });
  ASSERT_TRUE(seconds);
  EXPECT_GT(*seconds, 1.0f);
  EXPECT_EQ(bank.Get(music), nullptr) << "no samples were kept for the length";
  const ClipBank::Clip* clip = WaitFor([&] { return bank.Get(music); });
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->seconds, *seconds);
  EXPECT_EQ(clip->samples.size(), static_cast<size_t>(std::lround(*seconds * Pcm::kSampleRate)));
}

TEST(ClipBank, NoClipIsNothingToRender) {
  ClipBank bank;
  EXPECT_EQ(bank.Get(AudioClipId{}), nullptr);
  EXPECT_FALSE(bank.Length(AudioClipId{}));
}

}  // namespace
