#pragma once
// The release the program was built as, for --version and the about texts.

namespace Version {

// "0.1.0": the project's version in the build files.
const char* Text();
// Its three numbers: 0, 1 and 0 for "0.1.0".
int Major();
int Minor();
int Patch();

}  // namespace Version
