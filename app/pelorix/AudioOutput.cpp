/*
 * Opens the mixer or, failing that, a silent backend, for which m_Mixer stays null and Pump does
 * nothing.
 */
#include "AudioOutput.h"

#include "core/Log.h"

std::unique_ptr<AudioBackend> AudioOutput::Open() {
  std::string error;
  if (auto mixer = SdlAudioBackend::Open(error)) {
    m_Mixer = mixer.get();
    return mixer;
  }
  Log::Write("AudioOutput: no audio device (" + error + "), playing silently");
  m_Lengths = std::make_unique<ClipBank>();
  m_Lengths->RenderEffectsAhead(false);
  // The lambda borrows m_Lengths, and a length not yet rendered counts as 0.
  return std::make_unique<RecordingAudioBackend>(
      [bank = m_Lengths.get()](AudioClipId a_id) { return bank->Length(a_id).value_or(0.0f); },
      RecordingAudioBackend::eCalls::Dropped);
}

void AudioOutput::Pump() {
  if (m_Mixer) m_Mixer->Pump();
}
