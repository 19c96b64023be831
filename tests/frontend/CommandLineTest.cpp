// Both programs as a user meets them on the command line: help, version, and
// a clear word about every option they do not take.

#include <gtest/gtest.h>

#include <string>

#include "RunProgram.h"
#include "core/Version.h"

namespace {

// One command line that must be refused, with the text its message has to contain. The quotes in
// named are part of that text.
struct BadLine {
  const char* arguments;
  const char* named;  // what the message must name
};

class PelorixBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(PelorixBadLine, NamesTheOffenderAndExitsTwo) {
  std::string output;
  EXPECT_EQ(testsupport::RunProgram(PELORIX_APP, GetParam().arguments, {}, &output), 2);
  // Searching backwards from position 0 can match only at the start, so the message must begin
  // with the program's name.
  EXPECT_EQ(output.rfind("pelorix: ", 0), 0u) << output;
  EXPECT_NE(output.find(GetParam().named), std::string::npos) << output;
}

// A bad value is reported itself, as "2x" is for --frames, while an option whose value is missing
// is reported by its own name, as --data-dir is.
INSTANTIATE_TEST_SUITE_P(
    Options, PelorixBadLine,
    ::testing::Values(BadLine{"--bogus", "\"--bogus\""}, BadLine{"--lang fr", "\"fr\""},
                      BadLine{"--frames 2x --screenshot x.png", "\"2x\""}, BadLine{"--data-dir", "--data-dir"},
                      BadLine{"--headless --data-dir d --fly", "\"--fly\""},
                      BadLine{"--headless --data-dir d --seed -1", "\"-1\""}, BadLine{"stray", "\"stray\""}));

TEST(CommandLine, HelpAndVersionAnswerWhateverElseIsGiven) {
  // Help wins even when a bad option comes before it: "--bogus --help" must exit with 0, not 2.
  for (const char* args : {"--help", "-h", "--bogus --help", "--headless --help"}) {
    std::string output;
    EXPECT_EQ(testsupport::RunProgram(PELORIX_APP, args, {}, &output), 0) << args;
    EXPECT_NE(output.find("usage: pelorix"), std::string::npos) << args;
    EXPECT_NE(output.find("exit status"), std::string::npos) << args;
  }
  for (const char* program : {PELORIX_APP, PELORIX_SAVE_TOOL}) {
    std::string output;
    EXPECT_EQ(testsupport::RunProgram(program, "--version", {}, &output), 0) << program;
    EXPECT_NE(output.find(Version::Text()), std::string::npos) << output;
  }
}

}  // namespace
