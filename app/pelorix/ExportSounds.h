#pragma once
// Writes every music track and effect as a WAV file named by its asset name
// ("zam_stage01.wav"), for listening to the synthesised sound outside the game.

#include <string>

// The process exit code: 0 when every file was written, 1 (with a message on
// stderr) when the folder cannot be made or a file cannot be written.
int ExportSounds(const std::string& a_dir);
