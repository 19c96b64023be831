#pragma once
// Chooses the game's sound output: the mixer when there is an audio device,
// else a silent output that keeps the same time (clips last as long as they
// would sound, loops repeat), so the game plays the same without sound. The
// game owns the output; this keeps what the frame loop has to look after.

#include <limits>
#include <memory>

#include "ClipBank.h"
#include "SdlAudioBackend.h"
#include "sound/AudioBackend.h"
#include "sound/RecordingAudioBackend.h"

class AudioOutput {
 public:
  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // The output to hand to the game. Must be called once; this object must
  // outlive the output.
  std::unique_ptr<AudioBackend> Open();
  // Once a frame, after the game's step.
  void Pump();
  // A clip the game asked for is still being rendered: the frame loop must
  // not sleep, or it would start late.
  bool NeedsPump() const { return m_Mixer && m_Mixer->Waiting(); }
  // Real seconds until Pump has the quiet device to close; infinity for none.
  double SecondsUntilDue() const {
    return m_Mixer ? m_Mixer->SecondsUntilDue() : std::numeric_limits<double>::infinity();
  }
  // The player's volume setting, 0 to 1.
  void SetVolume(float a_volume) {
    if (m_Mixer) m_Mixer->SetMasterVolume(a_volume);
  }

 private:
  std::unique_ptr<ClipBank> m_Lengths;  // the silent output's clip lengths
  SdlAudioBackend* m_Mixer = nullptr;
};
