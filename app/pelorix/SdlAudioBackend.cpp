#include "SdlAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "sound/synth/Pcm.h"

namespace {

constexpr int kMusicMixerChannel = AudioBackend::kEffectChannels;
constexpr int kBufferSamples = 1024;

// The mixer keeps the id of the device it opened to itself; it is the only
// one this program opens, so it is the one that is not stopped.
SDL_AudioDeviceID OpenedDevice() {
  constexpr SDL_AudioDeviceID kLastId = 64;
  for (SDL_AudioDeviceID id = 1; id <= kLastId; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
  return 0;
}

// Runs on the mixer's thread: only a wake-up for the frame loop.
void OnChannelFinished(int) {
  SDL_Event event{};
  event.type = SdlAudioBackend::QuietEvent();
  SDL_PushEvent(&event);
}

}  // namespace

Uint32 SdlAudioBackend::QuietEvent() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& a_error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    a_error = SDL_GetError();
    return nullptr;
  }
  // Mono 16-bit at the synthesiser's rate, exactly; SDL converts for the
  // device, so the rendered clips are handed over as they are.
  if (Mix_OpenAudioDevice(Pcm::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
    a_error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kEffectChannels + 1);
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  backend->m_Device = OpenedDevice();
  QuietEvent();
  Mix_ChannelFinished(OnChannelFinished);
  backend->MatchDevice();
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
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  for (auto& [key, chunk] : m_Chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(AudioClipId a_clip, float& a_seconds) {
  const ClipBank::Clip* clip = m_Bank->Get(a_clip);
  if (!clip) return nullptr;
  a_seconds = clip->seconds;
  const std::pair<int, int> key{static_cast<int>(a_clip.kind), a_clip.id};
  if (auto it = m_Chunks.find(key); it != m_Chunks.end()) return it->second;
  if (clip->samples.empty()) return nullptr;
  // The bank keeps the samples for the whole run; the chunk only points at them.
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples.data())),
                                       static_cast<Uint32>(clip->samples.size() * sizeof(int16_t)));
  if (chunk) m_Chunks.emplace(key, chunk);
  return chunk;
}

bool SdlAudioBackend::IsSilent(AudioClipId a_clip) {
  const ClipBank::Clip* clip = m_Bank->Get(a_clip);
  return clip && clip->samples.empty();
}

void SdlAudioBackend::Pump() {
  auto pump = [&](Channel& c) {
    if (!c.m_Waiting) return;
    float seconds = 0;
    if (Mix_Chunk* chunk = ChunkFor(c.m_Clip, seconds)) c.Start(chunk, seconds);
    else if (IsSilent(c.m_Clip)) c.m_Waiting = false;
  };
  pump(m_Music);
  for (Channel& c : m_Effects) pump(c);
  MatchDevice();
}

bool SdlAudioBackend::Waiting() const {
  if (m_Music.m_Waiting) return true;
  return std::any_of(m_Effects.begin(), m_Effects.end(), [](const Channel& c) { return c.m_Waiting; });
}

void SdlAudioBackend::SetMasterVolume(float a_volume) {
  m_Master = std::clamp(a_volume, 0.0f, 1.0f);
  m_Music.ApplyVolume();
  for (const Channel& c : m_Effects) c.ApplyVolume();
  MatchDevice();
}

bool SdlAudioBackend::DevicePaused() const {
  return m_Device != 0 && SDL_GetAudioDeviceStatus(m_Device) == SDL_AUDIO_PAUSED;
}

void SdlAudioBackend::MatchDevice() {
  const bool sounds = m_Music.Sounds() ||
                      std::any_of(m_Effects.begin(), m_Effects.end(), [](const Channel& c) { return c.Sounds(); });
  if (sounds == !m_Paused || m_Device == 0) return;
  m_Paused = !sounds;
  SDL_PauseAudioDevice(m_Device, m_Paused ? 1 : 0);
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
  Mix_Volume(m_Mixer, static_cast<int>(std::lround(m_Volume * m_Owner->m_Master * MIX_MAX_VOLUME)));
}

// A channel waiting for its clip is about to sound; one at no volume is not heard.
bool SdlAudioBackend::Channel::Sounds() const {
  if (m_Volume * m_Owner->m_Master <= 0) return false;
  return m_Waiting || Mix_Playing(m_Mixer) != 0;
}

void SdlAudioBackend::Channel::Play() {
  Mix_HaltChannel(m_Mixer);
  if (m_Clip.kind == AudioClipId::eKind::None) return;
  float seconds = 0;
  if (Mix_Chunk* chunk = m_Owner->ChunkFor(m_Clip, seconds)) {
    Start(chunk, seconds);
  } else if (!m_Owner->IsSilent(m_Clip)) {
    m_Waiting = true;
    m_StartTicks = SDL_GetTicks64();
  }
}

void SdlAudioBackend::Channel::Start(Mix_Chunk* a_chunk, float a_seconds) {
  // A clip that had to wait for its rendering keeps the time of its Play as
  // its start, so its position never falls back: the sound manager reads a
  // falling position as the end of a track and would skip a jingle.
  const bool late = m_Waiting;
  m_Waiting = false;
  m_Seconds = a_seconds;
  ApplyVolume();
  if (Mix_PlayChannel(m_Mixer, a_chunk, m_Loop ? -1 : 0) == m_Mixer && !late) m_StartTicks = SDL_GetTicks64();
}

void SdlAudioBackend::Channel::Stop() {
  m_Waiting = false;
  Mix_HaltChannel(m_Mixer);
}

bool SdlAudioBackend::Channel::IsPlaying() const { return m_Waiting || Mix_Playing(m_Mixer) != 0; }

float SdlAudioBackend::Channel::Position() const {
  const float elapsed = static_cast<float>(SDL_GetTicks64() - m_StartTicks) / 1000.0f;
  if (m_Waiting) return elapsed;
  if (!Mix_Playing(m_Mixer) || m_Seconds <= 0) return 0;
  return m_Loop ? std::fmod(elapsed, m_Seconds) : std::min(elapsed, m_Seconds);
}
