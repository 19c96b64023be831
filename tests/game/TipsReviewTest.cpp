// Reading the tips again from the options menu: the list of the tips told and
// the viewer that shows every listed tip in turn.

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TipsGame.h"
#include "art/WindowFrame.h"
#include "engine/ElementSearch.h"
#include "ui/UITipsList.h"

using scriptedgame::kLetItGo;
using scriptedgame::kOpenMenu;
using scriptedgame::TipsGame;
using T = ParamTipsData::eTips;
using ID = TextData::eID;

namespace {

class TipsReview : public TipsGame {
 protected:
  std::string Head() { return TextAt("Tips/text_head1"); }
  // The list's own window, which makes way for a tip opened from it.
  bool ListShown() {
    engine::Element* holder = At("TipsList");
    UITipsList* list = holder ? holder->GetBehaviour<UITipsList>().get() : nullptr;
    return list && list->m_goUIMenuRec.get()->activeSelf();
  }
  // The rows of the list in the order shown, by their tip's table position.
  std::vector<int32_t> Rows() {
    std::vector<int32_t> rows;
    if (engine::Element* list = At("TipsList/list"))
      for (const auto& row : list->children()) rows.push_back(std::stoi(row->name()));
    return rows;
  }
  // Reads the tip on show to its last page with OK, and returns its title.
  std::string ReadThrough() {
    const std::string head = Head();
    for (int page = 0; page < 3 && TextAt("Tips/text_btn") == Text(ID::ZAM_TIPS_HINT_BUTTON_000); ++page)
      EXPECT_EQ(Play("tap Tips/btn_ok\nframes 1"), "");
    EXPECT_EQ(TextAt("Tips/text_btn"), Text(ID::ZAM_TIPS_HINT_BUTTON_001)) << head;
    EXPECT_EQ(Play("tap Tips/btn_ok\n" + std::string(kLetItGo)), "");
    return head;
  }
};

TEST_F(TipsReview, TheListShowsTheListedTipsToldInTableOrderAndNeverASatanTip) {
  Json record = Fight(1, 2, scriptedgame::kQuiet);
  // Told: "Sum Panels", "Silver Chests" (position 13, after "Bronze Chests"),
  // "Enemy Attacks" (14) and two of the Satan tips, which are never listed.
  record["m_TipsLook"] = Told({0, 13, 14, 23, 26});
  StartEncoded(record);
  ASSERT_EQ(Play(std::string(kOpenMenu) + "tap Config/btn11\nframes 10"), "");
  EXPECT_EQ(Windows(), (std::vector<std::string>{"Config", "TipsList"}));
  EXPECT_EQ(TextAt("TipsList/text_title"), Text(ID::ZAM_TIPS_WINDOW_001));
  EXPECT_EQ(Rows(), (std::vector<int32_t>{0, 13, 14}));
  EXPECT_EQ(TextAt("TipsList/list/13/text_title"), Title(T::ID20));
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::ConfigMenu);
}

// The rows fill the window's width inside its frame: one column of full rows
// for the few tips a new player has been told, two columns once they are many.
TEST_F(TipsReview, TheRowsFillTheWindowInsideItsFrame) {
  for (const auto& [told, columns] : std::initializer_list<std::pair<std::set<int32_t>, int>>{
           {{0, 1, 2, 3}, 1}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, 2}}) {
    Json record = Fight(1, 2, scriptedgame::kQuiet);
    record["m_TipsLook"] = Told(told);
    StartEncoded(record);
    ASSERT_EQ(Play(std::string(kOpenMenu) + "tap Config/btn11\nframes 10"), "");
    const engine::Element* window = engine::SearchPath(At("TipsList"), "window");
    ASSERT_NE(window, nullptr);
    const engine::Rect frame = window->WorldRect();
    const float inset = art::WindowFrameInset(frame.w, frame.h);
    const float inner = frame.w - 2 * inset;
    std::set<float> lefts;
    float right = frame.x;
    for (int32_t position : Rows()) {
      const engine::Rect row = engine::SearchPath(At("TipsList/list"), std::to_string(position) + "/btn")->WorldRect();
      SCOPED_TRACE(position);
      EXPECT_GE(row.x, frame.x + inset) << "inside the frame on the left";
      EXPECT_LE(row.x + row.w, frame.x + frame.w - inset) << "and on the right";
      EXPECT_GT(row.w * columns, inner * 0.9f) << "the columns share the window's width";
      lefts.insert(row.x);
      right = std::max(right, row.x + row.w);
    }
    EXPECT_EQ(lefts.size(), static_cast<size_t>(columns));
    EXPECT_NEAR((*lefts.begin() + right) / 2, frame.x + frame.w / 2, 1) << "centred";
  }
}

TEST_F(TipsReview, ARowOpensItsTipOverTheListAndItsLastPageComesBackToIt) {
  Json record = Fight(1, 2, scriptedgame::kQuiet);
  record["m_TipsLook"] = Told({0, 13});
  StartEncoded(record);
  ASSERT_EQ(Play(std::string(kOpenMenu) + "tap Config/btn11\nframes 10\ntap TipsList/list/13/btn\nframes 10"), "");
  EXPECT_EQ(Head(), Title(T::ID20));
  EXPECT_FALSE(ListShown()) << "the list makes way";
  EXPECT_EQ(ReadThrough(), Title(T::ID20)) << "three pages";
  EXPECT_TRUE(ListShown());
  EXPECT_FALSE(Shown("Tips"));

  // The background closes a tip on any page, back to the list.
  ASSERT_EQ(Play("tap TipsList/list/0/btn\nframes 10\ntap Tips/bg\n" + std::string(kLetItGo)), "");
  EXPECT_TRUE(ListShown());
  EXPECT_EQ(Windows(), (std::vector<std::string>{"Config", "TipsList"}));

  // The back key takes a tip before the list, then the list.
  ASSERT_EQ(Play("tap TipsList/list/0/btn\nframes 10\nback\n" + std::string(kLetItGo)), "");
  EXPECT_EQ(Windows(), (std::vector<std::string>{"Config", "TipsList"}));
  ASSERT_EQ(Play("back\nframes 3"), "");
  EXPECT_EQ(Windows(), (std::vector<std::string>{"Config", "TipsList"})) << "the list stays for half a second";
  ASSERT_EQ(Play("frames 12"), "");
  EXPECT_EQ(Windows(), (std::vector<std::string>{"Config"}));
  ASSERT_EQ(Play("tap Config/btn9\nframes 2"), "") << "the menu's buttons are free again";
  EXPECT_EQ(Windows().back(), "Credit");
}

TEST_F(TipsReview, TheViewerShowsEveryListedTipToldOrNotInTableOrderAndStartsAgain) {
  Json record = Fight(1, 2);
  record["m_TipsLook"] = Told({});
  StartEncoded(record);
  // Nothing is told and the first tip is pending: the menu opens over a fight
  // that was shown its tip first.
  ASSERT_EQ(Play("until Tips 10\ntap Tips/btn_close\nuntil TouchWait 10\n" + std::string(kLetItGo)), "");
  ASSERT_EQ(Play("until Tips 10\ntap Tips/btn_close\nuntil TouchWait 10\n" + std::string(kLetItGo)), "")
      << "the board's ten-erase is the second";
  ASSERT_EQ(Play(std::string(kOpenMenu) + "tap Config/btn8\nframes 10"), "");
  EXPECT_EQ(Windows(), (std::vector<std::string>{"Config", "ConfigTips", "Tips"}));

  std::vector<std::string> expected;
  for (int32_t position = 0; position < ParamTips::GetTipsNum(); ++position)
    if (ParamTips::Get(position).m_ListEntry) expected.push_back(TextMgr::GetText(ParamTips::Get(position).m_TitleId));
  ASSERT_EQ(expected.size(), 23u);
  std::vector<std::string> shown;
  for (size_t i = 0; i < expected.size() + 1; ++i) shown.push_back(ReadThrough());
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.end() - 1), expected);
  EXPECT_EQ(shown.back(), expected.front()) << "after the last, the first again";

  ASSERT_EQ(Play("tap Tips/btn_close\n" + std::string(kLetItGo)), "");
  EXPECT_EQ(Windows(), (std::vector<std::string>{"Config"})) << "closing its window ends the viewer";
  ASSERT_EQ(Play("tap Config/btn8\nframes 10\nback\n" + std::string(kLetItGo)), "") << "so it opens again";
  EXPECT_EQ(Windows(), (std::vector<std::string>{"Config"})) << "and the back key ends it too";
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::ConfigMenu);
}

}  // namespace
