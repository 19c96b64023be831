#pragma once
// The release the program was built as, for --version and the about texts.

namespace Version {

// "0.1.0": the project's version in the build files.
const char* Text();

}  // namespace Version
