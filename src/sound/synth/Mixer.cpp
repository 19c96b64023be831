/*
 * Measures and reshapes sample buffers through static functions that share no state and work in
 * place. Times in seconds become sample counts through Pcm::kSampleRate. Echo and TrimSilentTail
 * change a buffer's length, FoldLoop sets it exactly, and the span functions keep it.
 */
#include "sound/synth/Mixer.h"

#include <algorithm>
#include <cmath>

#include "sound/synth/Pcm.h"

namespace {
constexpr float kKnee = 0.7f;
constexpr float kCeiling = 0.995f;
// An echo is cut once its repeats fall this far below the first one.
constexpr float kEchoFloor = 0.001f;
constexpr float kSilenceBelowPeak = 0.001f;
}  // namespace

float Mixer::Peak(std::span<const float> a_samples) {
  float peak = 0.0f;
  for (const float sample : a_samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Mixer::Rms(std::span<const float> a_samples) {
  // Avoids dividing by zero; an empty clip measures as silence.
  if (a_samples.empty()) return 0.0f;
  double sum = 0.0;
  for (const float sample : a_samples) sum += static_cast<double>(sample) * sample;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(a_samples.size())));
}

float Mixer::DbToGain(float a_db) { return std::pow(10.0f, a_db / 20.0f); }

// Zero has no logarithm, so it and negative gains report -200 dB.
float Mixer::GainToDb(float a_gain) { return a_gain > 0.0f ? 20.0f * std::log10(a_gain) : -200.0f; }

void Mixer::Echo(std::vector<float>& a_samples, float a_seconds, float a_feedback, float a_mix) {
  const size_t delay = static_cast<size_t>(a_seconds * Pcm::kSampleRate);
  // Staying below 1 makes the repeats die away and keeps the logarithm below from being zero.
  const float feedback = std::clamp(a_feedback, 0.0f, 0.9f);
  if (delay == 0 || a_mix <= 0.0f || a_samples.empty()) return;
  // Feedback 0.5 gives ceil(9.97) = 10 delays of tail.
  const int repeats =
      feedback > 0.0f ? static_cast<int>(std::ceil(std::log(kEchoFloor) / std::log(feedback))) : 1;
  const size_t dry = a_samples.size();
  a_samples.resize(dry + delay * static_cast<size_t>(repeats), 0.0f);
  // The wet line holds the delayed signal including its own repeats.
  std::vector<float> wet(a_samples.size(), 0.0f);
  for (size_t i = delay; i < wet.size(); ++i) {
    const float source = i - delay < dry ? a_samples[i - delay] : 0.0f;
    wet[i] = source + feedback * wet[i - delay];
  }
  // Mixing waits until wet is complete, because the loop above must read the dry signal; otherwise
  // echoes would be fed back twice.
  for (size_t i = 0; i < wet.size(); ++i) a_samples[i] += a_mix * wet[i];
}

void Mixer::FoldLoop(std::vector<float>& a_samples, size_t a_length) {
  if (a_length == 0) return;
  if (a_samples.size() < a_length) a_samples.resize(a_length, 0.0f);
  // With a length of 4, sample 9 is added to sample 1. Targets lie before a_length, so no source
  // is altered before it is read.
  for (size_t i = a_length; i < a_samples.size(); ++i) a_samples[i % a_length] += a_samples[i];
  a_samples.resize(a_length);
}

void Mixer::TrimSilentTail(std::vector<float>& a_samples) {
  // An all-zero clip has a floor of 0 and is trimmed to nothing.
  const float floor = Peak(a_samples) * kSilenceBelowPeak;
  size_t end = a_samples.size();
  while (end > 0 && std::abs(a_samples[end - 1]) <= floor) --end;
  a_samples.resize(end);
}

void Mixer::FadeOut(std::span<float> a_samples, float a_seconds) {
  const size_t length = std::min(a_samples.size(), static_cast<size_t>(a_seconds * Pcm::kSampleRate));
  if (length == 0) return;
  const size_t start = a_samples.size() - length;
  for (size_t i = 0; i < length; ++i) {
    // Reaches exactly 0 on the last sample: four samples get 0.75, 0.5, 0.25 and 0, then squared.
    const float left = static_cast<float>(length - 1 - i) / static_cast<float>(length);
    a_samples[start + i] *= left * left;
  }
}

void Mixer::Scale(std::span<float> a_samples, float a_gain) {
  for (float& sample : a_samples) sample *= a_gain;
}

void Mixer::SoftLimit(std::span<float> a_samples) {
  constexpr float kRoom = kCeiling - kKnee;
  for (float& sample : a_samples) {
    const float size = std::abs(sample);
    if (size <= kKnee) continue;
    // The curve leaves the knee with slope 1, so there is no corner there; an input of 1.0 becomes
    // about 0.927.
    const float bent = kKnee + kRoom * std::tanh((size - kKnee) / kRoom);
    sample = std::copysign(bent, sample);
  }
}
