/*
 * Holds one platform value for the whole program, Other until Set changes it, in a function-local
 * static.
 */
#include "platform/RunningPlatform.h"

namespace {

RunningPlatform::ePlatform& Current() {
  static RunningPlatform::ePlatform s_platform = RunningPlatform::ePlatform::Other;
  return s_platform;
}

}  // namespace

void RunningPlatform::Set(ePlatform a_platform) { Current() = a_platform; }

RunningPlatform::ePlatform RunningPlatform::Get() { return Current(); }
