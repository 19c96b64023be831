/*
 * Hands out the PELORIX_VERSION macros, so callers need not see them.
 */
#include "core/Version.h"

namespace Version {

const char* Text() { return PELORIX_VERSION; }
int Major() { return PELORIX_VERSION_MAJOR; }
int Minor() { return PELORIX_VERSION_MINOR; }
int Patch() { return PELORIX_VERSION_PATCH; }

}  // namespace Version
