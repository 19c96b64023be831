#include "core/Version.h"

namespace Version {

const char* Text() { return PELORIX_VERSION; }

}  // namespace Version
