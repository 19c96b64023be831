/*
 * Renders each music track and effect once and judges the samples by measurement: level, length,
 * loop flag, silence at the ends, smooth wrapping and repeatability. The helpers at the top turn
 * samples into numbers such as peak, zero crossings and band energies, and Fingerprint joins
 * several of them so that effects can be compared in pairs. The tests share the clip list from
 * AllClips, whose order of music first and effects after it is relied on wherever an id is turned
 * into a position or back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "sound/SoundID.h"
#include "sound/synth/Mixer.h"
#include "sound/synth/ScoreBook.h"
#include "sound/synth/ScoreRenderer.h"
#include "sound/synth/SoundSynth.h"

namespace {

using BGM = SoundID::BGM;
using SE = SoundID::SE;

enum class eKind { Loop, Jingle, Effect };

struct Clip {
  std::string name;
  eKind kind;
  Pcm pcm;
};

eKind KindOf(BGM a_id) { return SoundID::IsBgmLoop(a_id) ? eKind::Loop : eKind::Jingle; }

// Rendered once for the whole suite: every test reads the same clips.
const std::vector<Clip>& AllClips() {
  // Built on the first call and kept until the program ends, so references into the list stay
  // valid across tests. Both groups are added in id order; Find and the repeat test depend on
  // that.
  static const std::vector<Clip> kClips = [] {
    std::vector<Clip> clips;
    for (int32_t i = 0; i < SoundID::kBgmCount; ++i) {
      const auto id = static_cast<BGM>(i);
      clips.push_back({std::string(SoundID::Name(id)), KindOf(id), SoundSynth::RenderBgm(id)});
    }
    for (int32_t i = 0; i < SoundID::kSeCount; ++i) {
      const auto id = static_cast<SE>(i);
      clips.push_back({std::string(SoundID::Name(id)), eKind::Effect, SoundSynth::RenderSe(id)});
    }
    return clips;
  }();
  return kClips;
}

// Effects follow the music, so effect 3 sits at kBgmCount + 3.
const Clip& Find(SE a_id) { return AllClips()[static_cast<size_t>(SoundID::kBgmCount) + static_cast<size_t>(a_id)]; }

float Db(float a_gain) { return Mixer::GainToDb(a_gain); }

// The typical step between neighbouring samples, to judge a jump against.
float MeanStep(const std::vector<float>& a_samples) {
  double sum = 0.0;
  for (size_t i = 1; i < a_samples.size(); ++i) sum += std::abs(a_samples[i] - a_samples[i - 1]);
  return static_cast<float>(sum / static_cast<double>(a_samples.size() - 1));
}

// Zero crossings per second: rises with pitch and with hiss.
float Brightness(const std::vector<float>& a_samples) {
  size_t crossings = 0;
  // Zero counts as positive, so -1, 0, 1 is one crossing, not two. A pure tone crosses twice per
  // cycle: 440 Hz gives about 880.
  for (size_t i = 1; i < a_samples.size(); ++i) crossings += (a_samples[i - 1] < 0.0f) != (a_samples[i] < 0.0f);
  return static_cast<float>(crossings) / static_cast<float>(a_samples.size()) * Pcm::kSampleRate;
}

// In-place radix-2 FFT; a_re.size() is a power of two.
void Fft(std::vector<float>& a_re, std::vector<float>& a_im) {
  const size_t n = a_re.size();
  // Puts the samples in bit-reversed order, where j is i with its bits mirrored: with 8 samples, 1
  // trades places with 4 and 3 with 6. Swapping only when i is below j keeps a pair from being
  // swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      std::swap(a_re[i], a_re[j]);
      std::swap(a_im[i], a_im[j]);
    }
  }
  // Joins neighbouring transforms of half the length into one of length len, doubling until the
  // whole array is covered.
  for (size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
    for (size_t i = 0; i < n; i += len) {
      for (size_t k = 0; k < len / 2; ++k) {
        const float wr = static_cast<float>(std::cos(angle * static_cast<double>(k)));
        const float wi = static_cast<float>(std::sin(angle * static_cast<double>(k)));
        const size_t a = i + k;
        const size_t b = a + len / 2;
        const float br = a_re[b] * wr - a_im[b] * wi;
        const float bi = a_re[b] * wi + a_im[b] * wr;
        // The upper half is written first because it needs the old values at a, which the next two
        // lines change.
        a_re[b] = a_re[a] - br;
        a_im[b] = a_im[a] - bi;
        a_re[a] += br;
        a_im[a] += bi;
      }
    }
  }
}

// Loudness in half-octave bands from 62.5 Hz up, relative to the loudest band.
std::vector<float> BandProfile(const std::vector<float>& a_samples) {
  constexpr size_t kSize = 1024;
  constexpr size_t kBands = 16;
  std::vector<double> energy(kBands, 0.0);
  std::vector<float> re(kSize);
  std::vector<float> im(kSize);
  // Blocks overlap by half. The window fades each block to zero at its edges, so samples weak in
  // one block count strongly in the next.
  for (size_t from = 0; from < a_samples.size(); from += kSize / 2) {
    for (size_t i = 0; i < kSize; ++i) {
      const float window = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * i / kSize);
      // The last blocks reach past the end of the clip and are filled with silence.
      re[i] = from + i < a_samples.size() ? a_samples[from + i] * window : 0.0f;
      im[i] = 0.0f;
    }
    Fft(re, im);
    // Bin 0 is left out: it holds the constant offset, and its frequency of 0 has no logarithm.
    for (size_t bin = 1; bin < kSize / 2; ++bin) {
      const double hz = static_cast<double>(bin) * Pcm::kSampleRate / kSize;
      // Two bands per octave: 125 Hz gives 2 and 440 Hz gives 5.6, so band 5. Sixteen bands reach
      // up to 16000 Hz, and anything outside is dropped.
      const double band = std::floor(2.0 * std::log2(hz / 62.5));
      if (band < 0.0 || band >= kBands) continue;
      energy[static_cast<size_t>(band)] += static_cast<double>(re[bin]) * re[bin] + static_cast<double>(im[bin]) * im[bin];
    }
  }
  const double loudest = *std::max_element(energy.begin(), energy.end());
  std::vector<float> profile;
  for (const double e : energy) {
    // The loudest band becomes 0, one 30 dB below it -0.5, and anything 60 dB or more below it -1.
    // The conditions avoid a division by zero and the logarithm of zero for silent input.
    const double db = e > 0.0 && loudest > 0.0 ? 10.0 * std::log10(e / loudest) : -60.0;
    profile.push_back(static_cast<float>(std::max(db, -60.0) / 60.0));
  }
  return profile;
}

// A coarse picture of an effect: its frequency bands, how its loudness and
// brightness move through it, and its length. Two effects that a player could
// not tell apart land close together.
std::vector<float> Fingerprint(const Pcm& a_pcm) {
  std::vector<float> print = BandProfile(a_pcm.m_Samples);
  constexpr size_t kParts = 8;
  // Whole-number division, so up to seven samples at the end belong to no part.
  const size_t part = a_pcm.m_Samples.size() / kParts;
  const float peak = Mixer::Peak(a_pcm.m_Samples);
  for (size_t p = 0; p < kParts; ++p) {
    const auto from = a_pcm.m_Samples.begin() + static_cast<std::ptrdiff_t>(p * part);
    const std::vector<float> slice(from, from + static_cast<std::ptrdiff_t>(part));
    // Measured against the clip's own peak, so that playing the same sound louder doesn't make it
    // count as a different one.
    print.push_back(std::max(Db(Mixer::Rms(slice) / peak), -60.0f) / 60.0f);
    print.push_back(Brightness(slice) / 5000.0f);
  }
  // Weighs length so that half a second of difference adds 1.0, by itself the limit that
  // NoTwoEffectsSoundAlike sets.
  print.push_back(static_cast<float>(a_pcm.Seconds()) * 2.0f);
  return print;
}

TEST(SynthClipTest, EveryScoreReadsCleanly) {
  for (int32_t i = 0; i < SoundID::kBgmCount; ++i) {
    const auto id = static_cast<BGM>(i);
    // Each fault is reported without stopping, so one run lists the problems of all scores.
    for (const std::string& fault : ScoreRenderer::Check(ScoreBook::Bgm(id))) {
      ADD_FAILURE() << SoundID::Name(id) << ": " << fault;
    }
  }
  for (int32_t i = 0; i < SoundID::kSeCount; ++i) {
    const auto id = static_cast<SE>(i);
    for (const std::string& fault : ScoreRenderer::Check(ScoreBook::Se(id))) {
      ADD_FAILURE() << SoundID::Name(id) << ": " << fault;
    }
  }
}

TEST(SynthClipTest, EveryClipIsAudibleAndNeverClips) {
  for (const Clip& clip : AllClips()) {
    // Fatal, since the peak of a clip without samples would say nothing.
    ASSERT_FALSE(clip.pcm.m_Samples.empty()) << clip.name;
    EXPECT_TRUE(std::all_of(clip.pcm.m_Samples.begin(), clip.pcm.m_Samples.end(),
                            [](float a_s) { return std::isfinite(a_s); }))
        << clip.name;
    const float peak = Mixer::Peak(clip.pcm.m_Samples);
    EXPECT_LT(peak, 1.0f) << clip.name;
    EXPECT_GT(Db(peak), -12.0f) << clip.name;
  }
}

TEST(SynthClipTest, LevelsMatchAcrossClips) {
  for (const Clip& clip : AllClips()) {
    // Short effects are held to a peak between -7 and -2 dB, while music is held to its average
    // level, within 2 dB of -18.
    if (clip.kind == eKind::Effect) {
      const float peak = Db(Mixer::Peak(clip.pcm.m_Samples));
      EXPECT_GE(peak, -7.0f) << clip.name;
      EXPECT_LE(peak, -2.0f) << clip.name;
    } else {
      const float rms = Db(Mixer::Rms(clip.pcm.m_Samples));
      EXPECT_NEAR(rms, -18.0f, 2.0f) << clip.name;
    }
  }
}

TEST(SynthClipTest, LengthsFitWhatEachClipIsFor) {
  struct Range {
    eKind kind;
    double shortest;
    double longest;
  };
  // Limits in seconds, both ends included.
  const Range ranges[] = {{eKind::Loop, 20.0, 40.0}, {eKind::Jingle, 2.0, 6.0}, {eKind::Effect, 0.03, 1.0}};
  for (const Clip& clip : AllClips()) {
    for (const Range& range : ranges) {
      if (range.kind != clip.kind) continue;
      EXPECT_GE(clip.pcm.Seconds(), range.shortest) << clip.name;
      EXPECT_LE(clip.pcm.Seconds(), range.longest) << clip.name;
    }
  }
}

TEST(SynthClipTest, OnlyTheLoopsAndTheSlotSpinRepeat) {
  for (const Clip& clip : AllClips()) {
    // The slot spin is the one effect expected to repeat.
    const bool expected = clip.kind == eKind::Loop || clip.name == SoundID::Name(SE::ZAM_SE_REBORNSLOT);
    EXPECT_EQ(clip.pcm.m_Loop, expected) << clip.name;
  }
}

TEST(SynthClipTest, OneShotsStartAndEndInSilence) {
  for (const Clip& clip : AllClips()) {
    // Repeating clips run on into their own start and needn't be silent there; the next test
    // covers them.
    if (clip.pcm.m_Loop) continue;
    EXPECT_LT(std::abs(clip.pcm.m_Samples.front()), 1e-3f) << clip.name;
    EXPECT_LT(std::abs(clip.pcm.m_Samples.back()), 1e-3f) << clip.name;
  }
}

TEST(SynthClipTest, LoopsWrapWithoutAJump) {
  for (const Clip& clip : AllClips()) {
    if (!clip.pcm.m_Loop) continue;
    const std::vector<float>& samples = clip.pcm.m_Samples;
    // On wrapping, the last sample is followed by the first, so this is the step heard at the
    // seam. It may be at most twice the clip's average step.
    const float seam = std::abs(samples.front() - samples.back());
    EXPECT_LE(seam, 2.0f * MeanStep(samples)) << clip.name;
  }
}

TEST(SynthClipTest, RenderingTwiceGivesTheSameBytes) {
  for (const Clip& clip : AllClips()) {
    // The id is recovered from the clip's address within the list. This works because the loop
    // takes clips by reference and the vector stores them side by side; a copy would give a
    // meaningless distance.
    const Pcm again = clip.kind == eKind::Effect
                          ? SoundSynth::RenderSe(static_cast<SE>(&clip - &AllClips()[SoundID::kBgmCount]))
                          : SoundSynth::RenderBgm(static_cast<BGM>(&clip - &AllClips()[0]));
    ASSERT_EQ(again.m_Samples.size(), clip.pcm.m_Samples.size()) << clip.name;
    // Compares bits, not values, so even 0.0 against -0.0 would fail. The sizes must match first,
    // or the comparison could read past the shorter clip.
    EXPECT_EQ(std::memcmp(again.m_Samples.data(), clip.pcm.m_Samples.data(), again.m_Samples.size() * sizeof(float)),
              0)
        << clip.name;
  }
}

TEST(SynthClipTest, NoTwoEffectsSoundAlike) {
  std::vector<std::vector<float>> prints;
  for (int32_t i = 0; i < SoundID::kSeCount; ++i) prints.push_back(Fingerprint(Find(static_cast<SE>(i)).pcm));
  for (size_t a = 0; a < prints.size(); ++a) {
    // Starting after a visits each pair once and keeps an effect from being compared with itself.
    for (size_t b = a + 1; b < prints.size(); ++b) {
      float distance = 0.0f;
      // Adds up the differences over all 33 numbers: 16 bands, two for each of the 8 parts, and
      // the length. Many small differences can pass the limit as well as one large one.
      for (size_t k = 0; k < prints[a].size(); ++k) distance += std::abs(prints[a][k] - prints[b][k]);
      EXPECT_GT(distance, 1.0f) << SoundID::SE_NAME[a] << " and " << SoundID::SE_NAME[b];
    }
  }
}

TEST(SynthClipTest, TenEraseSoundsClimbWithTheCombo) {
  const SE steps[] = {SE::ZAM_SE_PANEL_VANISH_AN1, SE::ZAM_SE_PANEL_VANISH2, SE::ZAM_SE_PANEL_VANISH3,
                      SE::ZAM_SE_PANEL_VANISH4, SE::ZAM_SE_PANEL_VANISH5};
  // Each sound is compared with the one before it, so both brightness and peak must rise strictly
  // along the whole row.
  for (size_t i = 1; i < std::size(steps); ++i) {
    const Pcm& lower = Find(steps[i - 1]).pcm;
    const Pcm& higher = Find(steps[i]).pcm;
    EXPECT_GT(Brightness(higher.m_Samples), Brightness(lower.m_Samples)) << SoundID::Name(steps[i]);
    EXPECT_GT(Mixer::Peak(higher.m_Samples), Mixer::Peak(lower.m_Samples)) << SoundID::Name(steps[i]);
  }
}

TEST(SynthClipTest, NoIdGivesNoClip) {
  // COUNT is no real sound, and asking for it must give an empty clip.
  EXPECT_TRUE(SoundSynth::RenderBgm(BGM::COUNT).m_Samples.empty());
  EXPECT_TRUE(SoundSynth::RenderSe(SE::COUNT).m_Samples.empty());
}

}  // namespace
