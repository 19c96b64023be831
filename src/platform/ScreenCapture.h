#pragma once
// Screen capture to a PNG file in the data folder ("image.png"), taken when an
// enemy falls, before an escape, on defeat and for a share. The window program
// supplies the capture; without one (headless runs, tests) a capture does
// nothing but is counted, so a test can see that it was asked for.

#include <filesystem>
#include <functional>
#include <string>

class ScreenCapture {
 public:
  static constexpr const char* kFileName = "image.png";
  using Provider = std::function<void(const std::filesystem::path&)>;

  // Writes the current frame to kFileName in the data folder.
  static void Capture();
  static int CaptureCount();

  static void SetProvider(Provider a_provider);
};
