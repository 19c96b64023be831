#pragma once
// The game's side of sharing: every share of the battle screen and of the
// result windows goes through here to the service of the running program.
// Without a service (tests that do not ask for one) a share goes nowhere.

#include <memory>
#include <string>

#include "platform/ShareProvider.h"

namespace ShareScript {

void SetProvider(std::shared_ptr<ShareProvider> a_provider);
// Shares a_text with the picture at a_imagePath and no link.
void Share(const std::string& a_text, const std::string& a_imagePath);

// No service, as at a fresh start (tests).
void Reset();

}  // namespace ShareScript
