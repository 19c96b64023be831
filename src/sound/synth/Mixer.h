#pragma once
// Level tools for finished clips: measuring, matching a target and a soft
// limiter that keeps every peak below full scale without hard clipping.

#include <cstddef>
#include <span>
#include <vector>

class Mixer {
 public:
  static float Peak(std::span<const float> a_samples);
  static float Rms(std::span<const float> a_samples);
  static float DbToGain(float a_db);
  static float GainToDb(float a_gain);

  // Adds a feedback delay in place; the buffer grows by the echo's tail.
  static void Echo(std::vector<float>& a_samples, float a_seconds, float a_feedback, float a_mix);

  // Wraps everything past a_length onto the start, as it will sound when the
  // clip repeats, then cuts the buffer to a_length.
  static void FoldLoop(std::vector<float>& a_samples, size_t a_length);

  // Cuts the end where it has fallen 60 dB below the clip's peak: the last
  // repeats of an echo, the tail of a long decay.
  static void TrimSilentTail(std::vector<float>& a_samples);

  // Ramps the last a_seconds down to silence so a clip ends without a click.
  static void FadeOut(std::span<float> a_samples, float a_seconds);

  static void Scale(std::span<float> a_samples, float a_gain);

  // Leaves quiet samples alone and bends anything above the knee smoothly
  // towards (never onto) full scale.
  static void SoftLimit(std::span<float> a_samples);
};
