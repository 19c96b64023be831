#include "platform/ShareScript.h"

#include <utility>

namespace ShareScript {

namespace {

std::shared_ptr<ShareProvider>& Slot() {
  static std::shared_ptr<ShareProvider> s_provider;
  return s_provider;
}

}  // namespace

void SetProvider(std::shared_ptr<ShareProvider> a_provider) { Slot() = std::move(a_provider); }

void Share(const std::string& a_text, const std::string& a_imagePath) {
  // A copy: a service may replace itself while it shares.
  if (const std::shared_ptr<ShareProvider> provider = Slot()) provider->Share(a_text, {}, a_imagePath);
}

void Reset() { Slot().reset(); }

}  // namespace ShareScript
