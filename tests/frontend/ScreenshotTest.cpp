/*
 * Runs the built program as a separate process and judges it by its exit code, what it printed and
 * the PNG it left. The tests rely on three exit codes: 0 for success, 1 for a run that failed and
 * 2 for arguments that were refused. Data folders and font settings lie in temporary directories,
 * so runs in different tests do not affect each other.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "FontLocator.h"
#include "PngPicture.h"
#include "RunProgram.h"
#include "TempDir.h"

namespace {

// The arguments pass through a shell, so callers must quote paths themselves.
int RunApp(const std::string& a_arguments, const std::string& a_environment = {}, std::string* a_output = nullptr) {
  return testsupport::RunProgram(PELORIX_APP, a_arguments, a_environment, a_output);
}

TEST(Screenshot, CaptureShowsTheGameWithoutADisplay) {
  testsupport::TempDir dir;
  const std::string png = (dir.path() / "out.png").string();
  const std::string data = (dir.path() / "data").string();
  ASSERT_EQ(RunApp("--screenshot \"" + png + "\" --frames 5 --data-dir \"" + data + "\" --lang en"), 0);
  // The test never made this folder, so the program must have created it.
  EXPECT_TRUE(std::filesystem::is_directory(data));

  std::string error;
  const auto image = testsupport::ReadPng(png, error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 640);
  EXPECT_EQ(image->height, 1136);
  // A blank, single-colour or barely drawn picture has a handful of colours;
  // drawn art and anti-aliased text have hundreds.
  EXPECT_GT(image->SampledColours(), 200u);
}

TEST(Screenshot, WildArgumentsExitWithUsage) {
  // Each entry breaks a different rule: a negative count, an option without its value, frames or a
  // script without a screenshot, an unknown language, trailing characters after a number, and an
  // unknown option.
  for (const char* args : {"--frames -3 --screenshot x.png", "--screenshot", "--frames 5", "--lang fr",
                           "--frames 2x --screenshot x.png", "--bogus", "--script x.txt"})
    EXPECT_EQ(RunApp(args), 2) << args;
  EXPECT_EQ(RunApp("--help"), 0);
}

TEST(Screenshot, ScriptPlaysBeforeTheCapture) {
  testsupport::TempDir dir;
  const std::string data = (dir.path() / "data").string();
  struct Case {
    const char* script;
    int exitCode;
    const char* says;
  };
  for (const Case& c : {Case{"frames 20\ntap Title\nuntil TouchWait\n", 0, ""},
                        Case{"frames 2\ntap nowhere\n", 1, "line 2: no element \"nowhere\""},
                        Case{"until Nowhere\n", 1, "line 1: unknown mode"}, Case{"jump\n", 1, "line 1"}}) {
    const std::filesystem::path script = dir.path() / "script.txt";
    std::ofstream(script) << c.script;
    const std::string png = (dir.path() / "out.png").string();
    // The cases share one folder, so the picture from the successful first case would otherwise
    // still be there when the failing ones check that none was written.
    std::filesystem::remove(png);
    std::string output;
    EXPECT_EQ(RunApp("--screenshot \"" + png + "\" --script \"" + script.string() + "\" --data-dir \"" + data + "\"", {},
                     &output),
              c.exitCode)
        << c.script << output;
    EXPECT_EQ(std::filesystem::exists(png), c.exitCode == 0) << c.script;
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
  }
}

TEST(Screenshot, UnusableDataFolderIsAClearFailure) {
  testsupport::TempDir dir;
  // A plain file stands where a parent folder is needed, so creating the folder fails whatever the
  // user's permissions, even for root.
  const std::filesystem::path blocker = dir.path() / "file";
  { std::FILE* f = std::fopen(blocker.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
  const std::string png = (dir.path() / "out.png").string();
  EXPECT_EQ(RunApp("--screenshot \"" + png + "\" --data-dir \"" + (blocker / "sub").string() + "\""), 1);
  EXPECT_FALSE(std::filesystem::exists(png));
}

TEST(Screenshot, ADataFolderWithoutRoomForTheSaveFilesNamesIsRefused) {
  testsupport::TempDir dir;
  // Grows the path to exactly 4078 bytes in names of at most 200, since file systems limit a
  // single name too. At 4000 bytes, for example, the last round adds a slash and 77 letters. The
  // folder is never created; its length alone must be refused, with the exit code for bad
  // arguments.
  std::string folder = dir.str();
  while (folder.size() < 4078) folder += "/" + std::string(std::min<size_t>(200, 4078 - folder.size() - 1), 'd');
  std::string output;
  EXPECT_EQ(RunApp("--screenshot \"" + dir.str() + "/out.png\" --data-dir \"" + folder + "\"", {}, &output), 2);
  EXPECT_NE(output.find("the data folder's path is 4078 bytes long"), std::string::npos) << output;
}

TEST(Screenshot, NoJapaneseFontNamesThePackage) {
  testsupport::TempDir dir;
  // FONTCONFIG_FILE replaces the system's font settings for the child process. This one lists no
  // font folder, so no font is found, and it keeps the cache inside the temporary directory.
  const std::filesystem::path config = dir.path() / "fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?><fontconfig><cachedir>" << (dir.path() / "cache").string()
                        << "</cachedir></fontconfig>\n";
  std::string output;
  const std::string png = (dir.path() / "out.png").string();
  EXPECT_EQ(RunApp("--screenshot \"" + png + "\" --data-dir \"" + (dir.path() / "data").string() + "\"",
                   "FONTCONFIG_FILE=\"" + config.string() + "\"", &output),
            1);
  EXPECT_NE(output.find("install fonts-mplus"), std::string::npos) << output;
}

TEST(Screenshot, NoJapaneseFallbackFontStillDrawsAndNamesThePackage) {
  // Looked up in this process under the machine's normal settings, to learn which folder the
  // restricted settings below must still offer.
  const auto fonts = LocateFonts();
  ASSERT_TRUE(fonts.has_value()) << kNoJapaneseFontMessage;
  testsupport::TempDir dir;
  const std::filesystem::path config = dir.path() / "fonts.conf";
  // Only the main family's folder: M+ alone, without the symbols it leaves out.
  std::ofstream(config) << "<?xml version=\"1.0\"?><fontconfig><dir>"
                        << std::filesystem::path(fonts->regular.path).parent_path().string() << "</dir><cachedir>"
                        << (dir.path() / "cache").string() << "</cachedir></fontconfig>\n";
  std::string output;
  const std::string png = (dir.path() / "out.png").string();
  // Unlike a missing main font, a missing fallback is only a warning: the exit code stays 0 and
  // the picture is written, but the output still names the package.
  EXPECT_EQ(RunApp("--screenshot \"" + png + "\" --data-dir \"" + (dir.path() / "data").string() + "\"",
                   "FONTCONFIG_FILE=\"" + config.string() + "\"", &output),
            0)
      << output;
  EXPECT_TRUE(std::filesystem::exists(png));
  EXPECT_NE(output.find("fonts-ipafont-gothic"), std::string::npos) << output;
}

}  // namespace
