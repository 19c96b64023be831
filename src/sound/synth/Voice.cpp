/*
 * Plays one note by running oscillator, filters and envelope sample by sample and adding the
 * result to what the buffer already holds. Whatever is constant over the note is computed before
 * the loop; slide, vibrato and filter states pass from one sample to the next, so the loop has to
 * run in order from the note's start. The envelope alone decides how many samples the note takes.
 */
#include "sound/synth/Voice.h"

#include <cmath>
#include <numbers>

#include "sound/synth/Envelope.h"
#include "sound/synth/Oscillator.h"
#include "sound/synth/Pcm.h"

namespace {

// The share of a one-pole low-pass that passes per sample at this cutoff.
float OnePole(float a_hz) {
  return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * a_hz / static_cast<float>(Pcm::kSampleRate));
}

}  // namespace

// Twelve keys double the frequency: key 69 gives 440 Hz, key 81 gives 880 Hz and key 60 about
// 261.6 Hz.
float Voice::KeyToHz(float a_key) { return 440.0f * std::exp2((a_key - 69.0f) / 12.0f); }

void Voice::Render(const Instrument& a_instrument, const VoiceNote& a_note, std::vector<float>& a_buffer,
                   size_t a_start) {
  const Envelope envelope(a_instrument, a_note.m_KeyOffSeconds);
  const double rate = Pcm::kSampleRate;
  const size_t length = static_cast<size_t>(std::ceil(envelope.Seconds() * rate));
  if (a_buffer.size() < a_start + length) a_buffer.resize(a_start + length, 0.0f);

  Oscillator main(a_instrument.m_Shape, a_instrument.m_Duty, a_note.m_Seed);
  Oscillator twin(a_instrument.m_Shape, a_instrument.m_Duty, a_note.m_Seed * 2654435761u + 7u);
  const bool hasTwin = a_instrument.m_DetuneCents != 0.0f;
  const double twinRatio = std::exp2(a_instrument.m_DetuneCents / 1200.0);

  const double baseCycles = KeyToHz(a_note.m_Key) / rate;
  // Without a slide time of its own, the glide spans the time the key is held, at least a
  // millisecond.
  const double slideSeconds =
      a_instrument.m_SlideSeconds > 0.0f ? a_instrument.m_SlideSeconds : std::max(a_note.m_KeyOffSeconds, 0.001f);
  const size_t slideSamples = static_cast<size_t>(slideSeconds * rate);
  // The glide is exponential in frequency, so it moves evenly through the pitches.
  const double slideStep =
      slideSamples > 0 ? std::exp2(a_instrument.m_SlideSemitones / 12.0 / static_cast<double>(slideSamples)) : 1.0;

  // Vibrato by a rotating phasor, so the loop needs no sine per sample.
  const bool hasVibrato = a_instrument.m_VibratoSemitones != 0.0f;
  // For small bends a semitone changes the frequency by about ln2 / 12, or 5.8%, which spares the
  // loop an exp2 per sample.
  const double vibratoDepth = a_instrument.m_VibratoSemitones * std::numbers::ln2 / 12.0;
  const double vibratoTurn = 2.0 * std::numbers::pi * a_instrument.m_VibratoHz / rate;
  const double turnCos = std::cos(vibratoTurn);
  const double turnSin = std::sin(vibratoTurn);
  double lfoSin = 0.0;
  double lfoCos = 1.0;

  const bool hasLowPass = a_instrument.m_LowPassHz > 0.0f;
  const bool hasHighPass = a_instrument.m_HighPassHz > 0.0f;
  const float lowPass = hasLowPass ? OnePole(a_instrument.m_LowPassHz) : 1.0f;
  const float highPass = hasHighPass ? OnePole(a_instrument.m_HighPassHz) : 0.0f;
  float lowState = 0.0f;
  float highState = 0.0f;

  // At 0.6 each, two oscillators in step reach 1.2 times the level of one.
  const float gain = a_note.m_Gain * a_instrument.m_Gain * (hasTwin ? 0.6f : 1.0f);
  const float secondsPerSample = 1.0f / static_cast<float>(rate);
  double slide = 1.0;
  // Taken after the resize, which may move the samples.
  float* out = a_buffer.data() + a_start;
  for (size_t i = 0; i < length; ++i) {
    double cycles = baseCycles * slide;
    // After slideSamples steps the product is 2^(semitones / 12), so -12 ends an octave down and
    // stays there.
    if (i < slideSamples) slide *= slideStep;
    if (hasVibrato) {
      cycles *= 1.0 + vibratoDepth * lfoSin;
      const double nextSin = lfoSin * turnCos + lfoCos * turnSin;
      lfoCos = lfoCos * turnCos - lfoSin * turnSin;
      lfoSin = nextSin;
    }
    float value = main.Next(cycles);
    if (hasTwin) value += twin.Next(cycles * twinRatio);
    if (hasLowPass) {
      lowState += lowPass * (value - lowState);
      value = lowState;
    }
    if (hasHighPass) {
      highState += highPass * (value - highState);
      value -= highState;
    }
    out[i] += value * envelope.At(static_cast<float>(i) * secondsPerSample) * gain;
  }
}
