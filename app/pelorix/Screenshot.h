#pragma once
// Writes what the renderer has drawn to a PNG file.

#include <SDL.h>

#include <string>

// False, with a_error set, when the pixels cannot be read or the file written.
bool SaveScreenshot(SDL_Renderer* a_renderer, const std::string& a_path, std::string& a_error);
