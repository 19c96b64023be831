#pragma once
// Mixes a fixed number of channels of 16-bit mono clips into one 16-bit mono
// stream, the way the sound card is fed: each channel plays one clip once or
// in a loop at its own volume, and the sum is clipped to the sample range.
// It knows nothing of devices or time; the caller locks it against the thread
// that pulls the stream.

#include <cstdint>
#include <span>
#include <vector>

class PcmMixer {
 public:
  explicit PcmMixer(int a_channels);

  // Starts a_samples on a_channel from its first sample; a loop's last sample
  // runs straight into its first. The samples must stay put until the
  // channel is stopped or given another clip.
  void Play(int a_channel, std::span<const int16_t> a_samples, bool a_loop);
  void Stop(int a_channel);
  void StopAll();
  // 0 to 1; applies from the next sample mixed.
  void SetVolume(int a_channel, float a_volume);

  // Fills a_out with the sum of every playing channel, each moving on by as
  // many samples; a clip played once ends its channel.
  void Mix(std::span<int16_t> a_out);

 private:
  struct Channel {
    std::span<const int16_t> samples;
    size_t next = 0;
    bool loop = false;
    bool playing = false;
    float volume = 1;
  };

  std::vector<Channel> m_Channels;
  std::vector<float> m_Sum;  // one buffer's worth, kept between calls
};
