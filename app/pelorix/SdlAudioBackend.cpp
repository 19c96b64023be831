#include "SdlAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "sound/synth/Pcm.h"

namespace {

constexpr int kMusicMixerChannel = AudioBackend::kEffectChannels;
constexpr int kBufferSamples = 1024;

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& a_error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    a_error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  if (!backend->OpenDevice()) {
    a_error = Mix_GetError();
    backend.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  backend->m_QuietSince = SDL_GetTicks64();
  return backend;
}

// The clips are rendered only once there is a device to play them.
SdlAudioBackend::SdlAudioBackend() : m_Bank(std::make_unique<ClipBank>(true)) {
  m_Music.m_Owner = this;
  m_Music.m_Mixer = kMusicMixerChannel;
  for (int i = 0; i < kEffectChannels; ++i) {
    m_Effects[i].m_Owner = this;
    m_Effects[i].m_Mixer = i;
  }
}

SdlAudioBackend::~SdlAudioBackend() {
  CloseDevice();
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::OpenDevice() {
  if (m_Open) return true;
  // Mono 16-bit at the synthesiser's rate, exactly; SDL converts for the
  // device, so the rendered clips are handed over as they are.
  if (Mix_OpenAudioDevice(Pcm::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) return false;
  Mix_AllocateChannels(kEffectChannels + 1);
  m_Open = true;
  m_Music.ApplyVolume();
  for (const Channel& c : m_Effects) c.ApplyVolume();
  return true;
}

void SdlAudioBackend::CloseDevice() {
  if (!m_Open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  m_Open = false;
  m_Music.m_OnMixer = false;
  for (Channel& c : m_Effects) c.m_OnMixer = false;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(AudioClipId a_clip, float& a_seconds) {
  const ClipBank::Clip* clip = m_Bank->Get(a_clip);
  if (!clip) return nullptr;
  a_seconds = clip->seconds;
  const std::pair<int, int> key{static_cast<int>(a_clip.kind), a_clip.id};
  if (auto it = m_Chunks.find(key); it != m_Chunks.end()) return it->second.get();
  if (clip->samples.empty()) return nullptr;
  // In the device's own format (mono, 16-bit, the synthesiser's rate), as
  // Mix_QuickLoad_RAW would make it; the bank keeps the samples for the run.
  auto chunk = std::make_unique<Mix_Chunk>();
  chunk->allocated = 0;
  chunk->abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples.data()));
  chunk->alen = static_cast<Uint32>(clip->samples.size() * sizeof(int16_t));
  chunk->volume = MIX_MAX_VOLUME;
  return m_Chunks.emplace(key, std::move(chunk)).first->second.get();
}

bool SdlAudioBackend::IsSilent(AudioClipId a_clip) {
  const ClipBank::Clip* clip = m_Bank->Get(a_clip);
  return clip && clip->samples.empty();
}

bool SdlAudioBackend::Sounds() const {
  auto sounds = [](const Channel& c) { return c.IsPlaying() && c.Heard(); };
  return sounds(m_Music) || std::any_of(m_Effects.begin(), m_Effects.end(), sounds);
}

void SdlAudioBackend::Pump() {
  auto pump = [&](Channel& c) {
    if (c.m_Waiting) {
      float seconds = 0;
      if (ChunkFor(c.m_Clip, seconds)) c.Start(false);
      else if (IsSilent(c.m_Clip)) c.m_Waiting = c.m_Playing = false;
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
  } else if (m_Open && static_cast<double>(now - m_QuietSince) >= kQuietSeconds * 1000) {
    CloseDevice();
  }
}

bool SdlAudioBackend::Waiting() const {
  if (m_Music.m_Waiting) return true;
  return std::any_of(m_Effects.begin(), m_Effects.end(), [](const Channel& c) { return c.m_Waiting; });
}

double SdlAudioBackend::SecondsUntilDue() const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  if (!m_Open) return kNever;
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
  float seconds = 0;
  m_Owner->ChunkFor(a_clip, seconds);  // queues it for rendering
}

void SdlAudioBackend::Channel::SetVolume(float a_volume) {
  a_volume = std::clamp(a_volume, 0.0f, 1.0f);
  if (a_volume == m_Volume) return;
  m_Volume = a_volume;
  ApplyVolume();
}

void SdlAudioBackend::Channel::ApplyVolume() const {
  if (m_Owner->m_Open)
    Mix_Volume(m_Mixer, static_cast<int>(std::lround(m_Volume * m_Owner->m_Master * MIX_MAX_VOLUME)));
}

bool SdlAudioBackend::Channel::Heard() const { return m_Volume * m_Owner->m_Master > 0; }

double SdlAudioBackend::Channel::Elapsed() const {
  return static_cast<double>(SDL_GetTicks64() - m_StartTicks) / 1000.0;
}

void SdlAudioBackend::Channel::Play() {
  Stop();
  if (m_Clip.kind == AudioClipId::eKind::None) return;
  float seconds = 0;
  if (m_Owner->IsSilent(m_Clip)) return;
  m_Playing = true;
  m_StartTicks = SDL_GetTicks64();
  if (m_Owner->ChunkFor(m_Clip, seconds)) Start(false);
  else m_Waiting = true;
}

void SdlAudioBackend::Channel::Start(bool a_fromNow) {
  float seconds = 0;
  Mix_Chunk* chunk = m_Owner->ChunkFor(m_Clip, seconds);
  if (!chunk) return;
  // A clip that had to wait for its rendering keeps the time of its Play as
  // its start, so its position never falls back: the sound manager reads a
  // falling position as the end of a track and would skip a jingle.
  if (a_fromNow) m_StartTicks = SDL_GetTicks64();
  m_Waiting = false;
  m_Seconds = seconds;
  if (!Heard()) return;  // it plays on in silence, by its own clock
  if (!m_Owner->OpenDevice()) {
    Log::Write(std::string("SdlAudioBackend: cannot open the audio device again: ") + Mix_GetError());
    return;
  }
  ApplyVolume();
  m_OnMixer = Mix_PlayChannel(m_Mixer, chunk, m_Loop ? -1 : 0) == m_Mixer;
}

void SdlAudioBackend::Channel::Stop() {
  m_Playing = m_Waiting = false;
  if (m_OnMixer && m_Owner->m_Open) Mix_HaltChannel(m_Mixer);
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
