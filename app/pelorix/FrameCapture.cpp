/*
 * Holds one requested path at a time, a later request replacing one still waiting, until
 * WriteIfPending saves the picture.
 */
#include "FrameCapture.h"

#include <string>

#include "Screenshot.h"
#include "core/Log.h"
#include "platform/ScreenCapture.h"

FrameCapture::FrameCapture() {
  ScreenCapture::SetProvider([this](const std::filesystem::path& a_path) { m_Path = a_path; });
}

// The provider captured this object's address, so it must not outlive it.
FrameCapture::~FrameCapture() { ScreenCapture::SetProvider(nullptr); }

void FrameCapture::WriteIfPending(SDL_Renderer* a_renderer) {
  if (!m_Path) return;
  std::string error;
  if (!SaveScreenshot(a_renderer, m_Path->string(), error)) Log::Error("FrameCapture: " + error);
  m_Path.reset();
}
