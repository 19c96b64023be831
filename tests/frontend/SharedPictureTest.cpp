// Where the desktop keeps a shared picture: the pictures folder the desktop
// names, a dated name of our own, and never a picture already there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "SharedPicture.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& a_path) {
  std::ifstream in(a_path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& a_path, const std::string& a_text) {
  fs::create_directories(a_path.parent_path());
  std::ofstream(a_path, std::ios::binary) << a_text;
}

// An environment of its own for each case.
struct Env {
  // Must not change while a pointer handed out by get() is in use, since that pointer leads into
  // the stored string.
  std::map<std::string, std::string> vars;
  // The lambda keeps a pointer to this Env, so the Env has to outlive it. Env{}.get() passed
  // straight into a call is fine, because the temporary lives until the full expression ends. An
  // unset name gives nullptr, as getenv does.
  SharedPicture::GetEnv get() const {
    return [this](const char* a_name) -> const char* {
      auto it = vars.find(a_name);
      return it == vars.end() ? nullptr : it->second.c_str();
    };
  }
};

std::tm Moment() {
  // Zeroes the fields that are not set below.
  std::tm when{};
  // tm_year counts from 1900 and tm_mon from 0, so this is 24 December 2026, 21:30:05, which the
  // copies carry as 20261224-213005.
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 24;
  when.tm_hour = 21;
  when.tm_min = 30;
  when.tm_sec = 5;
  return when;
}

struct FolderCase {
  const char* name;
  const char* line;        // the user-dirs.dirs line; "$TMP" is the test's folder
  const char* expected;    // under the test's folder; nullptr for none
};

class PicturesFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PicturesFolder, IsTheOneTheDesktopNamesWhenItExists) {
  testsupport::TempDir dir;
  const fs::path home = dir.path() / "home";
  fs::create_directories(home / "Pictures");
  // Both target folders are made for every case, so a case that expects none fails because of its
  // line, except "Missing", whose Fotos folder is not created.
  fs::create_directories(dir.path() / "elsewhere" / "Bilder");
  std::string line = GetParam().line;
  // Only "$TMP" is filled in here. "$HOME" goes into the file as it stands, for the code under
  // test to resolve.
  if (const size_t at = line.find("$TMP"); at != std::string::npos) line.replace(at, 4, dir.str());
  // A comment and another variable come first, so the reader has to pass over lines it does not
  // want.
  Write(home / ".config" / "user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" +
                                                 line + "\n");
  // XDG_CONFIG_HOME is left out, so the file has to be found under HOME's .config.
  Env env{{{"HOME", home.string()}}};
  const auto folder = SharedPicture::PicturesFolder(env.get());
  if (!GetParam().expected) {
    // The message is evaluated only when the check fails, which is when folder holds a value to
    // dereference.
    EXPECT_FALSE(folder) << *folder;
  } else {
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, dir.path() / GetParam().expected);
  }
}

// The home folder itself counts as no pictures folder although it exists. "Relative" and
// "NotNamed" are turned down although home/Pictures is there, the one for not being absolute and
// the other for naming a different variable.
INSTANTIATE_TEST_SUITE_P(
    Lines, PicturesFolder,
    ::testing::Values(FolderCase{"UnderHome", "XDG_PICTURES_DIR=\"$HOME/Pictures\"", "home/Pictures"},
                      FolderCase{"Absolute", "XDG_PICTURES_DIR=\"$TMP/elsewhere/Bilder\"", "elsewhere/Bilder"},
                      FolderCase{"Indented", "  XDG_PICTURES_DIR=\"$HOME/Pictures\"", "home/Pictures"},
                      FolderCase{"Missing", "XDG_PICTURES_DIR=\"$HOME/Fotos\"", nullptr},
                      FolderCase{"HomeItselfMeansNone", "XDG_PICTURES_DIR=\"$HOME\"", nullptr},
                      FolderCase{"Relative", "XDG_PICTURES_DIR=\"Pictures\"", nullptr},
                      FolderCase{"NotNamed", "XDG_MUSIC_DIR=\"$HOME/Pictures\"", nullptr}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

TEST(PicturesFolderConfig, IsReadFromXdgConfigHomeWhenSetAndNothingWithoutAFile) {
  testsupport::TempDir dir;
  fs::create_directories(dir.path() / "Pictures");
  Write(dir.path() / "cfg" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n");
  // The only file lies in cfg, so this lookup succeeds through XDG_CONFIG_HOME alone, and bare,
  // with the same HOME, finds nothing.
  Env env{{{"HOME", dir.str()}, {"XDG_CONFIG_HOME", (dir.path() / "cfg").string()}}};
  EXPECT_EQ(SharedPicture::PicturesFolder(env.get()), dir.path() / "Pictures");
  Env bare{{{"HOME", dir.str()}}};
  EXPECT_FALSE(SharedPicture::PicturesFolder(bare.get())) << "no ~/.config/user-dirs.dirs";
  EXPECT_FALSE(SharedPicture::PicturesFolder(Env{}.get())) << "no home at all";
}

TEST(SharedPictureKeep, CopiesThePictureUnderTheMomentsName) {
  testsupport::TempDir dir;
  Write(dir.path() / "image.png", "picture bytes");
  std::string error;
  // The same call is made twice, and only the folder made in between turns the failure into a
  // copy.
  const auto kept = SharedPicture::Keep(dir.path() / "image.png", dir.path() / "out", Moment(), error);
  EXPECT_FALSE(kept) << "a folder that is not there is not made";
  fs::create_directories(dir.path() / "out");
  const auto copy = SharedPicture::Keep(dir.path() / "image.png", dir.path() / "out", Moment(), error);
  ASSERT_TRUE(copy) << error;
  EXPECT_EQ(copy->filename(), "pelorix-20261224-213005.png");
  EXPECT_EQ(ReadAll(*copy), "picture bytes");
}

TEST(SharedPictureKeep, NeverWritesOverOrThroughWhatHasTheName) {
  testsupport::TempDir dir;
  const fs::path out = dir.path() / "out";
  Write(dir.path() / "image.png", "new");
  // The moment's plain name is taken by a file and "-2" by a link, so the first free name is "-3".
  Write(out / "pelorix-20261224-213005.png", "an older picture");
  Write(dir.path() / "precious.txt", "keep me");
  // Opening this name for writing in the ordinary way would follow the link and overwrite
  // precious.txt.
  fs::create_symlink(dir.path() / "precious.txt", out / "pelorix-20261224-213005-2.png");
  std::string error;
  const auto copy = SharedPicture::Keep(dir.path() / "image.png", out, Moment(), error);
  ASSERT_TRUE(copy) << error;
  EXPECT_EQ(copy->filename(), "pelorix-20261224-213005-3.png");
  EXPECT_EQ(ReadAll(*copy), "new");
  EXPECT_EQ(ReadAll(out / "pelorix-20261224-213005.png"), "an older picture");
  EXPECT_EQ(ReadAll(dir.path() / "precious.txt"), "keep me") << "a link with the name is not followed";
}

TEST(SharedPictureKeep, WithoutAPictureLeavesNothingBehindAndSaysWhy) {
  testsupport::TempDir dir;
  std::string error;
  // The temporary folder is also the destination, so the emptiness check below would catch a
  // partly made copy.
  EXPECT_FALSE(SharedPicture::Keep(dir.path() / "image.png", dir.path(), Moment(), error));
  EXPECT_NE(error.find("image.png"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(SharedPictureKeep, AFolderItCannotWriteIsAnErrorNotACrash) {
  testsupport::TempDir dir;
  Write(dir.path() / "image.png", "x");
  // A plain file in the folder's place makes the copy fail even for root, whom permission bits
  // would not stop.
  Write(dir.path() / "not_a_folder", "a file where the folder should be");
  std::string error;
  EXPECT_FALSE(SharedPicture::Keep(dir.path() / "image.png", dir.path() / "not_a_folder", Moment(), error));
  EXPECT_NE(error.find("not_a_folder"), std::string::npos) << error;
}

TEST(SharedPicture, IsToldWithTheHomeFolderAsATilde) {
  Env env{{{"HOME", "/home/ann"}}};
  EXPECT_EQ(SharedPicture::ForDisplay("/home/ann/Pictures/p.png", env.get()), "~/Pictures/p.png");
  // "/home/anna" begins with the same characters as the home folder "/home/ann", so the match has
  // to end at a path separator; a bare prefix match would give "~a/p.png".
  EXPECT_EQ(SharedPicture::ForDisplay("/home/anna/p.png", env.get()), "/home/anna/p.png");
  EXPECT_EQ(SharedPicture::ForDisplay("/srv/p.png", Env{}.get()), "/srv/p.png");
}

}  // namespace
