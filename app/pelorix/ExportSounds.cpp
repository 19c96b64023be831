/*
 * Renders the music tracks and then the effects, and writes each to its own WAV file in one
 * folder. The first failure ends the run with exit code 1, and the clips written before it stay on
 * disk.
 */
#include "ExportSounds.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "sound/SoundID.h"
#include "sound/synth/SoundSynth.h"
#include "sound/synth/WavWriter.h"

namespace {

bool WriteClip(const std::filesystem::path& a_dir, std::string_view a_name, const Pcm& a_pcm) {
  const std::filesystem::path path = a_dir / (std::string(a_name) + ".wav");
  if (WavWriter::Write(path, a_pcm)) return true;
  std::fprintf(stderr, "pelorix: cannot write %s\n", path.string().c_str());
  return false;
}

}  // namespace

int ExportSounds(const std::string& a_dir) {
  const std::filesystem::path dir(a_dir);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The error code stays clear for a folder that already exists, so an export can be repeated; the
  // second test makes sure the path really names a folder.
  if (ec || !std::filesystem::is_directory(dir)) {
    std::fprintf(stderr, "pelorix: cannot make the folder %s%s%s\n", a_dir.c_str(), ec ? ": " : "",
                 ec ? ec.message().c_str() : "");
    return 1;
  }
  int written = 0;
  // The ids run from 0 up to the count, so a cast of the loop index gives each track.
  for (int32_t i = 0; i < SoundID::kBgmCount; ++i) {
    const auto id = static_cast<SoundID::BGM>(i);
    if (!WriteClip(dir, SoundID::Name(id), SoundSynth::RenderBgm(id))) return 1;
    ++written;
  }
  for (int32_t i = 0; i < SoundID::kSeCount; ++i) {
    const auto id = static_cast<SoundID::SE>(i);
    if (!WriteClip(dir, SoundID::Name(id), SoundSynth::RenderSe(id))) return 1;
    ++written;
  }
  std::printf("pelorix: wrote %d clips to %s\n", written, a_dir.c_str());
  return 0;
}
