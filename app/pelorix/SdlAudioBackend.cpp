#include "SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/Log.h"
#include "sound/synth/Pcm.h"

namespace {

constexpr int kMusicMixerChannel = AudioBackend::kEffectChannels;
constexpr int kBufferSamples = 1024;

// Holds the audio thread off the mixer while the game changes it.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID a_device) : m_Device(a_device) {
    if (m_Device) SDL_LockAudioDevice(m_Device);
  }
  ~DeviceLock() {
    if (m_Device) SDL_UnlockAudioDevice(m_Device);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID m_Device;
};

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& a_error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    a_error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  if (!backend->OpenDevice()) {
    a_error = backend->m_DeviceError;
    backend.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  backend->m_QuietSince = SDL_GetTicks64();
  return backend;
}

SdlAudioBackend::SdlAudioBackend() {
  m_Music.m_Owner = this;
  m_Music.m_Index = kMusicMixerChannel;
  for (int i = 0; i < kEffectChannels; ++i) {
    m_Effects[i].m_Owner = this;
    m_Effects[i].m_Index = i;
  }
}

SdlAudioBackend::~SdlAudioBackend() {
  CloseDevice();
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Fill(void* a_self, Uint8* a_stream, int a_bytes) {
  auto* self = static_cast<SdlAudioBackend*>(a_self);
  self->m_Mixer.Mix(std::span(reinterpret_cast<int16_t*>(a_stream), static_cast<size_t>(a_bytes) / sizeof(int16_t)));
}

bool SdlAudioBackend::OpenDevice() {
  if (m_Device) return true;
  // Mono 16-bit at the synthesiser's rate, exactly; SDL converts for the
  // device, so the rendered clips are mixed as they are.
  SDL_AudioSpec wanted{};
  wanted.freq = Pcm::kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = &SdlAudioBackend::Fill;
  wanted.userdata = this;
  m_Mixer.StopAll();
  m_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (!m_Device) {
    m_DeviceError = SDL_GetError();
    return false;
  }
  m_Music.ApplyVolume();
  for (const Channel& c : m_Effects) c.ApplyVolume();
  SDL_PauseAudioDevice(m_Device, 0);
  return true;
}

void SdlAudioBackend::CloseDevice() {
  if (!m_Device) return;
  SDL_CloseAudioDevice(m_Device);  // waits for the audio thread
  m_Device = 0;
  m_Mixer.StopAll();
  m_Music.m_OnMixer = false;
  for (Channel& c : m_Effects) c.m_OnMixer = false;
}

bool SdlAudioBackend::Sounds() const {
  auto sounds = [](const Channel& c) { return c.IsPlaying() && c.Heard(); };
  return sounds(m_Music) || std::any_of(m_Effects.begin(), m_Effects.end(), sounds);
}

void SdlAudioBackend::Pump() {
  m_Bank.RenderQueued();
  auto pump = [&](Channel& c) {
    if (c.m_Waiting) {
      const bool ready = c.Ready();
      // The first effect heard brings the others in behind it.
      if (&c != &m_Music && c.Heard() && !m_EffectsAhead) {
        m_Bank.RenderEffectsAhead(true);
        m_EffectsAhead = true;
      }
      if (ready) c.Start(false);
    } else if (c.m_Playing && !c.m_OnMixer && c.Heard() && c.IsPlaying()) {
      // Turned up while it played unheard: a loop comes in from its start.
      if (c.m_Loop) c.Start(true);
    }
  };
  pump(m_Music);
  for (Channel& c : m_Effects) pump(c);

  const uint64_t now = SDL_GetTicks64();
  if (Sounds()) {
    m_QuietSince = 0;
  } else if (m_QuietSince == 0) {
    m_QuietSince = now;
  } else if (m_Device && static_cast<double>(now - m_QuietSince) >= kQuietSeconds * 1000) {
    CloseDevice();
  }
}

bool SdlAudioBackend::Waiting() const {
  if (m_Music.m_Waiting) return true;
  return std::any_of(m_Effects.begin(), m_Effects.end(), [](const Channel& c) { return c.m_Waiting; });
}

double SdlAudioBackend::SecondsUntilDue() const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  if (!m_Device) return kNever;
  double heardFor = 0;  // until every clip that is heard has ended
  auto heard = [&](const Channel& c) {
    if (!c.Heard() || !c.IsPlaying()) return true;
    if (c.m_Loop || c.m_Waiting) return false;
    heardFor = std::max(heardFor, static_cast<double>(c.m_Seconds) - c.Elapsed());
    return true;
  };
  if (!heard(m_Music) || !std::all_of(m_Effects.begin(), m_Effects.end(), heard)) return kNever;
  // The quiet counts from the end of the last heard clip.
  const double quietFor =
      heardFor > 0 || m_QuietSince == 0 ? 0 : static_cast<double>(SDL_GetTicks64() - m_QuietSince) / 1000.0;
  return std::max(0.0, heardFor + kQuietSeconds - quietFor);
}

void SdlAudioBackend::SetMasterVolume(float a_volume) {
  m_Master = std::clamp(a_volume, 0.0f, 1.0f);
  m_Music.ApplyVolume();
  for (const Channel& c : m_Effects) c.ApplyVolume();
}

void SdlAudioBackend::Channel::SetClip(AudioClipId a_clip) {
  Stop();
  m_Clip = a_clip;
}

void SdlAudioBackend::Channel::SetVolume(float a_volume) {
  a_volume = std::clamp(a_volume, 0.0f, 1.0f);
  if (a_volume == m_Volume) return;
  m_Volume = a_volume;
  ApplyVolume();
}

void SdlAudioBackend::Channel::ApplyVolume() const {
  if (!m_Owner->m_Device) return;
  DeviceLock lock(m_Owner->m_Device);
  m_Owner->m_Mixer.SetVolume(m_Index, m_Volume * m_Owner->m_Master);
}

bool SdlAudioBackend::Channel::Heard() const { return m_Volume * m_Owner->m_Master > 0; }

double SdlAudioBackend::Channel::Elapsed() const {
  return static_cast<double>(SDL_GetTicks64() - m_StartTicks) / 1000.0;
}

bool SdlAudioBackend::Channel::Ready() const {
  if (Heard()) return m_Owner->m_Bank.Get(m_Clip) != nullptr;
  return m_Owner->m_Bank.Length(m_Clip).has_value();
}

void SdlAudioBackend::Channel::Play() {
  Stop();
  if (m_Clip.kind == AudioClipId::eKind::None) return;
  // Started by the next Pump, after the game's step has set the volumes:
  // whether the clip's samples are needed depends on them.
  m_Playing = m_Waiting = true;
  m_StartTicks = SDL_GetTicks64();
}

void SdlAudioBackend::Channel::Start(bool a_fromNow) {
  // A clip that had to wait for its rendering keeps the time of its Play as
  // its start, so its position never falls back: the sound manager reads a
  // falling position as the end of a track and would skip a jingle.
  if (a_fromNow) m_StartTicks = SDL_GetTicks64();
  const std::optional<float> seconds = m_Owner->m_Bank.Length(m_Clip);
  const ClipBank::Clip* clip = Heard() ? m_Owner->m_Bank.Get(m_Clip) : nullptr;
  // Heard now but rendered only for its length: it waits for its samples.
  m_Waiting = !seconds || (Heard() && !clip);
  if (m_Waiting) return;
  m_Seconds = *seconds;
  if (m_Seconds <= 0) {  // an empty clip: nothing to play
    m_Playing = false;
    return;
  }
  if (!clip) return;  // it plays on in silence, by its own clock
  if (!m_Owner->OpenDevice()) {
    Log::Write("SdlAudioBackend: cannot open the audio device again: " + m_Owner->m_DeviceError);
    return;
  }
  DeviceLock lock(m_Owner->m_Device);
  m_Owner->m_Mixer.SetVolume(m_Index, m_Volume * m_Owner->m_Master);
  m_Owner->m_Mixer.Play(m_Index, clip->samples, m_Loop);
  m_OnMixer = true;
}

void SdlAudioBackend::Channel::Stop() {
  m_Playing = m_Waiting = false;
  if (m_OnMixer && m_Owner->m_Device) {
    DeviceLock lock(m_Owner->m_Device);
    m_Owner->m_Mixer.Stop(m_Index);
  }
  m_OnMixer = false;
}

bool SdlAudioBackend::Channel::IsPlaying() const {
  if (m_Waiting) return true;
  if (!m_Playing) return false;
  return m_Loop || Elapsed() < m_Seconds;
}

float SdlAudioBackend::Channel::Position() const {
  const double elapsed = Elapsed();
  if (m_Waiting) return static_cast<float>(elapsed);
  if (!IsPlaying() || m_Seconds <= 0) return 0;
  return static_cast<float>(m_Loop ? std::fmod(elapsed, static_cast<double>(m_Seconds))
                                   : std::min(elapsed, static_cast<double>(m_Seconds)));
}
