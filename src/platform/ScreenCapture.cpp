#include "platform/ScreenCapture.h"

#include "core/PerGame.h"
#include "save/SaveLocation.h"

namespace {
// The program's capture service, and how often this game asked for a picture.
ScreenCapture::Provider g_Provider;
PerGame<struct CapturesAsked, int> g_Count{0};
}  // namespace

void ScreenCapture::Capture() {
  ++g_Count;
  if (g_Provider) g_Provider(SaveLocation::GetDataDir() / kFileName);
}

int ScreenCapture::CaptureCount() { return g_Count; }

void ScreenCapture::SetProvider(Provider a_provider) { g_Provider = std::move(a_provider); }
