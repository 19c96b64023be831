#pragma once
// Runs one of the built programs as a player or a script would, and gives its
// exit code and what it printed.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "TempDir.h"

namespace testsupport {

// a_environment is put before the command ("NAME=value ..."); a_output, when
// given, receives standard output and standard error together.
inline int RunProgram(const std::string& a_program, const std::string& a_arguments,
                      const std::string& a_environment = {}, std::string* a_output = nullptr) {
  TempDir scratch;
  const std::string log = (scratch.path() / "output.txt").string();
  const std::string command =
      a_environment + " \"" + a_program + "\" " + a_arguments + " >\"" + log + "\" 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  if (a_output) {
    std::ifstream in(log);
    a_output->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
