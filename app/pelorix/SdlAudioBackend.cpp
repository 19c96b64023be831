#include "SdlAudioBackend.h"

#include <algorithm>
#include <cmath>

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
  // Mono 16-bit at the synthesiser's rate, exactly; SDL converts for the
  // device, so the rendered clips are handed over as they are.
  if (Mix_OpenAudioDevice(Pcm::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
    a_error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kEffectChannels + 1);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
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
  Mix_Volume(m_Mixer, static_cast<int>(std::lround(a_volume * MIX_MAX_VOLUME)));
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
  Mix_Volume(m_Mixer, static_cast<int>(std::lround(m_Volume * MIX_MAX_VOLUME)));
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
