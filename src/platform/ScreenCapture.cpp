#include "platform/ScreenCapture.h"

#include "save/SaveLocation.h"

namespace {
ScreenCapture::Provider g_Provider;
int g_Count = 0;
}  // namespace

void ScreenCapture::Capture() {
  ++g_Count;
  if (g_Provider) g_Provider(SaveLocation::GetDataDir() / kFileName);
}

int ScreenCapture::CaptureCount() { return g_Count; }

void ScreenCapture::SetProvider(Provider a_provider) { g_Provider = std::move(a_provider); }

void ScreenCapture::Reset() {
  g_Provider = nullptr;
  g_Count = 0;
}
