// The records window as a player opens it from the options menu, read against
// the record in the save file.

#include <utility>

#include "MenuGame.h"
#include "engine/ElementSearch.h"
#include "text/TextMgr.h"

using scriptedgame::kOpenMenu;
using scriptedgame::MenuGame;

namespace {

// The rows in the order shown: the field each one reads, and a value for it
// that a 32-bit number could not hold where the field is 64-bit.
const std::pair<const char*, int64_t> kRows[] = {
    {"m_ClickTotalCount", 2147483647},        {"m_RecodeTotalDamage", 98765432109},
    {"m_RecodeCoinTotal", 3000000000},        {"m_RecodeTenEraseTotal", 2147483648},
    {"m_RecodeTenDamageTotal", 55555555555},  {"m_EnmeyDeadCnt", 1234},
    {"m_EnemySatanDeadCnt", 7},               {"m_RecodePaneNumMax", 99},
    {"m_RecodeDamageMax", 99999999999},       {"m_RecodeTenComboMax", 41},
    {"m_RecodeStageMax", 4294967296},
};

class RecordsWindow : public MenuGame {
 protected:
  // Each call starts a new game from the record, so a test may call it in a loop. A failed ASSERT
  // here leaves only this helper, and the calling test carries on.
  void OpenRecords(const Json& a_record) {
    StartEncoded(a_record);
    ASSERT_EQ(Play(kOpenMenu), "");
    ASSERT_EQ(Play("tap Config/btn10\nframes 12"), "");
  }
};

TEST_F(RecordsWindow, EachOfTheElevenRowsShowsItsRecordInFull) {
  Json record = Fight(2, 3);
  for (const auto& [field, value] : kRows) record[field] = value;
  OpenRecords(record);
  EXPECT_EQ(Windows(), (std::vector<std::string>{"Config", "Recode"}));
  EXPECT_EQ(TextAt("Recode/text_title"), TextMgr::GetText(TextData::eID::ZAM_RECORD_WINDOW_000));

  // The expected numbers come from the file as it stands after the start, so the window is checked
  // against what was really kept.
  const Json disk = OnDisk();
  engine::Element* list = At("Recode/list");
  ASSERT_NE(list, nullptr);
  // The loop below takes a child for every entry of kRows, so the counts must match before it
  // runs.
  ASSERT_EQ(list->childCount(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const char* field = kRows[i].first;
    // The titles have consecutive ids, so row i uses the first id plus i. A row added or moved in
    // kRows needs the same change in the ids and in the window's list.
    const auto label = static_cast<TextData::eID>(static_cast<int>(TextData::eID::ZAM_RECORD_TITLE_000) + i);
    engine::Element* row = list->child(i);
    EXPECT_EQ(engine::SearchChild(row, "text_0")->text()->text, TextMgr::GetText(label)) << field;
    // The digits are shown plain and unshortened: 98765432109 appears without separators or a
    // unit.
    EXPECT_EQ(engine::SearchChild(row, "text_1")->text()->text, std::to_string(disk[field].get<int64_t>())) << field;
    if (i > 0) {
      // The y axis points up, so a lower row has the smaller y.
      EXPECT_LT(row->localPosition.y, list->child(i - 1)->localPosition.y) << "top to bottom";
    }
  }
}

TEST_F(RecordsWindow, TheStageBeingPlayedCountsAsReachedOnAFirstRun) {
  // A first run's record is raised from the second stage on; the first is
  // reached as soon as it is played.
  Json record = Fight(1, 3);
  record["m_RecodeStageMax"] = 0;
  OpenRecords(record);
  ASSERT_EQ(OnDisk()["m_RecodeStageMax"], 0);
  engine::Element* list = At("Recode/list");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->childCount(), std::size(kRows));
  EXPECT_EQ(engine::SearchChild(list->child(10), "text_1")->text()->text, "1");
}

TEST_F(RecordsWindow, ItsCloseButtonBackgroundOrTheBackKeyLeaveTheMenuOpen) {
  // The game is started afresh for each way of closing, so none depends on the one before.
  for (const char* close : {"tap Recode/btn_close", "tap Recode/bg", "back"}) {
    OpenRecords(Fight(1, 2));
    ASSERT_EQ(Play(close), "") << close;
    ASSERT_EQ(Play("frames 2"), "") << close;
    EXPECT_EQ(Windows(), std::vector<std::string>{"Config"}) << close;
    EXPECT_EQ(Map().GetMode(), MapMgr::eMode::ConfigMenu) << close;
    // The first close took away only the records; a second back key closes the menu and returns to
    // the fight.
    ASSERT_EQ(Play("back\nuntil TouchWait 5"), "") << close << ", then the menu";
    EXPECT_EQ(Windows(), std::vector<std::string>{}) << close;
  }
}

TEST_F(RecordsWindow, OneHeldByTheFightItselfIsWaitedForAndRemovedOnceDismissed) {
  for (const char* close : {"tap Recode/btn_close", "back"}) {
    StartEncoded(Fight(1, 2));
    ASSERT_EQ(Play("until TouchWait\nframes 3"), "");
    Map().OpenRecords();
    ASSERT_EQ(Play("until RecodeMenu 5\nframes 3"), "") << close;
    EXPECT_EQ(Windows(), std::vector<std::string>{"Recode"}) << close;
    ASSERT_EQ(Play(close), "") << close;
    ASSERT_EQ(Play("until TouchWait 5\nframes 1"), "") << close;
    EXPECT_EQ(Windows(), std::vector<std::string>{}) << close;
  }
}

}  // namespace
