/*
 * Adds borrowed clips up in floating point and narrows the sum to 16 bits at the end. Play and
 * Stop set a channel's state, which Mix reads and moves on. A channel number out of range throws.
 */
#include "PcmMixer.h"

#include <algorithm>
#include <cmath>

PcmMixer::PcmMixer(int a_channels) : m_Channels(static_cast<size_t>(a_channels)) {}

void PcmMixer::Play(int a_channel, std::span<const int16_t> a_samples, bool a_loop) {
  Channel& c = m_Channels.at(static_cast<size_t>(a_channel));
  c.samples = a_samples;
  c.next = 0;
  c.loop = a_loop;
  // An empty clip never plays: looped, it would give Mix runs of 0 samples without end.
  c.playing = !a_samples.empty();
}

void PcmMixer::Stop(int a_channel) {
  Channel& c = m_Channels.at(static_cast<size_t>(a_channel));
  c.playing = false;
  c.next = 0;
}

void PcmMixer::StopAll() {
  for (size_t i = 0; i < m_Channels.size(); ++i) Stop(static_cast<int>(i));
}

void PcmMixer::SetVolume(int a_channel, float a_volume) {
  m_Channels.at(static_cast<size_t>(a_channel)).volume = std::clamp(a_volume, 0.0f, 1.0f);
}

void PcmMixer::Mix(std::span<int16_t> a_out) {
  m_Sum.assign(a_out.size(), 0.0f);
  for (Channel& c : m_Channels) {
    if (!c.playing) continue;
    size_t at = 0;
    while (at < a_out.size() && c.playing) {
      // A loop of 3 samples filling 8 takes runs of 3, 3 and 2, leaving next at 2.
      const size_t run = std::min(a_out.size() - at, c.samples.size() - c.next);
      // At volume 0 only the adding is skipped; the clip's position still moves on.
      if (c.volume > 0)
        for (size_t i = 0; i < run; ++i) m_Sum[at + i] += static_cast<float>(c.samples[c.next + i]) * c.volume;
      at += run;
      c.next += run;
      if (c.next == c.samples.size()) {
        c.next = 0;
        c.playing = c.loop;
      }
    }
  }
  for (size_t i = 0; i < a_out.size(); ++i)
    a_out[i] = static_cast<int16_t>(std::lround(std::clamp(m_Sum[i], -32768.0f, 32767.0f)));
}
