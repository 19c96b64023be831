#pragma once
// The window program's screen capture: the game asks for a picture of the
// screen ("image.png") in the middle of its frame, before anything is drawn,
// so the request waits here and the next drawn frame is written to the file
// before it is shown (after presenting, the renderer's pixels are undefined).

#include <SDL.h>

#include <filesystem>
#include <optional>

class FrameCapture {
 public:
  // Hands the game's capture requests to this object until it is destroyed.
  FrameCapture();
  ~FrameCapture();
  FrameCapture(const FrameCapture&) = delete;
  FrameCapture& operator=(const FrameCapture&) = delete;

  bool pending() const { return m_Path.has_value(); }
  // Writes what a_renderer has drawn to the requested file, if one is waiting;
  // a file that cannot be written is logged and given up.
  void WriteIfPending(SDL_Renderer* a_renderer);

 private:
  std::optional<std::filesystem::path> m_Path;
};
