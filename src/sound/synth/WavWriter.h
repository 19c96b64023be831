#pragma once
// Writes clips as 16-bit PCM WAV files, for listening to the synthesised
// sounds outside the game.

#include <filesystem>
#include <string>

#include "sound/synth/Pcm.h"

class WavWriter {
 public:
  // The whole file: a RIFF header and the samples, rounded to 16 bits and held
  // inside full scale.
  static std::string Encode(const Pcm& a_pcm);

  // False (and a logged error) when the file cannot be written.
  static bool Write(const std::filesystem::path& a_path, const Pcm& a_pcm);
};
