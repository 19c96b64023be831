// The desktop's notice after a share: what it says about the clipboard and the
// picture, and that it goes away by itself.

#include <gtest/gtest.h>

#include "ScreenStage.h"
#include "engine/ElementSearch.h"
#include "text/TagReplace.h"
#include "text/TextMgr.h"
#include "ui/ShareNotice.h"

namespace {

using ID = TextData::eID;

// The clipboard text follows from copied, and the text about the picture from whether its path is
// empty.
struct NoticeCase {
  bool copied;
  const char* picture;
  ID clipboard;
  ID kept;
};

class ShareNoticeShows : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(ShareNoticeShows, WhatCameOfTheTextAndOfThePictureThenLeaves) {
  testsupport::ScreenStage stage;
  const NoticeCase& c = GetParam();
  ShareNotice::Show(stage.canvas, c.copied, c.picture);
  // The notice is looked up after one frame has run.
  stage.Frame();
  engine::Element* notice = engine::SearchChild(stage.canvas, ShareNotice::kTemplate);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(engine::SearchChild(notice, "text_title")->text()->text, TextMgr::GetText(ID::ZAM_SHARE_NOTICE_000));
  EXPECT_EQ(engine::SearchChild(notice, "text_main")->text()->text, TextMgr::GetText(c.clipboard));
  // The path takes the place of "[0]" in the text. With an empty path the other text is expected,
  // put through the same replacement.
  EXPECT_EQ(engine::SearchChild(notice, "text_picture")->text()->text,
            TagReplace::ReplaceAll(TextMgr::GetText(c.kept), "[0]", c.picture));
  // The search finds nothing once the notice has left the layer; -1 would mean that it never did.
  const int frames = stage.FramesUntil([&] { return !engine::SearchChild(stage.canvas, ShareNotice::kTemplate); });
  ASSERT_GT(frames, 0) << "it closes by itself";
  // Frames last 1/16 second, so 16 of them count as one second. The frame run before the checks is
  // not included, so the notice must stay for the full time after it.
  EXPECT_GE(frames * testsupport::ScreenStage::kDt, ShareNotice::kShowSeconds);
}

// A desktop without a clipboard manager loses the text when the program that
// holds it quits: the notice promises no more than that.
TEST(ShareNotice, TheClipboardIsPromisedOnlyWhilePelorixIsOpen) {
  testsupport::ScreenStage stage;
  EXPECT_EQ(TextMgr::GetText(ID::ZAM_SHARE_TEXT_000), "The text to share is on the clipboard while Pelorix is open.");
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ShareNoticeShows,
    ::testing::Values(NoticeCase{true, "~/Pictures/pelorix-20261224-213005.png", ID::ZAM_SHARE_TEXT_000,
                                 ID::ZAM_SHARE_PICTURE_000},
                      NoticeCase{false, "/data/pelorix-20261224-213005-2.png", ID::ZAM_SHARE_TEXT_001,
                                 ID::ZAM_SHARE_PICTURE_000},
                      NoticeCase{true, "", ID::ZAM_SHARE_TEXT_000, ID::ZAM_SHARE_PICTURE_001}));

}  // namespace
