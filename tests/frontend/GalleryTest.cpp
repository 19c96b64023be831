/*
 * Checks the gallery page from outside and from inside. One test runs the built program as a
 * separate process and counts the colours in the PNG it captures; the other builds the page in
 * this process and compares its tips pictures with the tips table. They share no files or objects.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>
#include <sys/wait.h>

#include "Gallery.h"
#include "PngPicture.h"
#include "TempDir.h"
#include "sound/RecordingAudioBackend.h"
#include "tables/ParamTips.h"
#include "ui/ResMgr.h"

namespace {

TEST(Gallery, CaptureOfItsTopIsDrawn) {
  testsupport::TempDir dir;
  const std::string png = (dir.path() / "gallery.png").string();
  const std::string command = std::string("\"") + PELORIX_APP + "\" --gallery --screenshot \"" + png +
                              "\" --frames 3 --data-dir \"" + (dir.path() / "data").string() + "\" >/dev/null 2>&1";
  // The result is a wait status, not an exit code, so it is unpacked below before it is compared
  // with 0.
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

  std::string error;
  const auto image = testsupport::ReadPng(png, error);
  ASSERT_TRUE(image) << error;
  // An empty page is one background colour; panels and captions give hundreds.
  EXPECT_GT(image->SampledColours(), 200u);
}

// Goes depth first, parent before children, so sprites are appended in tree order and can be
// compared with the table by position. An element of that name without an image adds nothing,
// which leaves the list one short.
void CollectTipsPictures(const engine::Element& a_element, std::vector<std::string>& a_sprites) {
  if (a_element.name() == "tips_picture" && a_element.image()) a_sprites.push_back(a_element.image()->sprite);
  for (const auto& child : a_element.children()) CollectTipsPictures(*child, a_sprites);
}

TEST(Gallery, ShowsEveryTipsPageWithItsPictureInTableOrder) {
  RecordingAudioBackend audio{[](AudioClipId) { return 0.5f; }};
  Gallery gallery(audio);
  std::vector<std::string> shown;
  CollectTipsPictures(gallery.scene().root(), shown);
  const ResMgr* res = ResMgr::GetInstance();
  ASSERT_NE(res, nullptr);
  std::vector<std::string> pages;
  // One entry per page, not per tip: a tip with several pages adds their pictures in turn, so a
  // missing, repeated or swapped page makes the lists differ.
  for (int32_t position = 0; position < ParamTips::GetTipsNum(); ++position)
    for (const ParamTips::Mess& page : ParamTips::Get(position).m_Mes) pages.push_back(res->GetTipsImage(page.img_id));
  EXPECT_EQ(shown, pages);
}

}  // namespace
