// The texts the game puts in a template's text boxes are the ones the
// template names for them ("fits"), so the text-fit test measures what the
// player is shown. Played through the screens a fight opens, in both
// languages.

#include <cctype>
#include <string>

#include "EncodedGame.h"
#include "engine/Element.h"
#include "engine/ElementSearch.h"
#include "text/SystemLanguage.h"
#include "text/TextData.h"
#include "text/TextMgr.h"
#include "text/TextObj.h"
#include "ui/ShareNotice.h"

using scriptedgame::EncodedGame;
using scriptedgame::kStuck;
using scriptedgame::kSumThenTen;

namespace {

std::string Upper(std::string a_text) {
  for (char& c : a_text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return a_text;
}

// Whether a "fits" id ("ZAM_X_000", or "ZAM_X_*" for every id so begun) names a_id.
bool Names(const std::string& a_pattern, const std::string& a_id) {
  if (!a_pattern.empty() && a_pattern.back() == '*') return a_id.starts_with(a_pattern.substr(0, a_pattern.size() - 1));
  return a_pattern == a_id;
}

// The shown text boxes under a_element whose text the template does not name.
void Unnamed(const engine::Element& a_element, std::string& a_out) {
  if (!a_element.activeSelf()) return;
  if (auto text = a_element.GetBehaviour<TextObj>(); text && a_element.text()) {
    const std::string id = Upper(TextData::kKeys[static_cast<int>(text->id())]);
    bool named = false;
    for (const engine::TextSample& sample : a_element.text()->fits) named = named || Names(sample.id, id);
    if (!named) a_out += engine::PathOf(&a_element) + " shows " + id + "\n";
  }
  for (size_t i = 0; i < a_element.childCount(); ++i) Unnamed(*a_element.child(i), a_out);
}

class TextBinding : public EncodedGame, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    TextMgr::Reset();
    SystemLanguage::Set(GetParam());
  }
  void TearDown() override { TextMgr::Reset(); }

  // Plays a_script, then reports every shown box holding a text its template
  // does not name.
  std::string After(const char* a_script) {
    const std::string failed = Play(a_script);
    if (!failed.empty()) return failed;
    std::string unnamed;
    Unnamed(Host().scene().root(), unnamed);
    Unnamed(Host().scene().persistentRoot(), unnamed);
    return unnamed;
  }
};

TEST_P(TextBinding, TheTitleStageAndEnemyAnnouncementsAndTheHeader) {
  Restart();  // a first start: no save yet, so the title shows
  EXPECT_EQ(After("frames 20"), "");
  EXPECT_EQ(After("tap Title\nuntil StageIn\nframes 10"), "");
  EXPECT_EQ(After("until EnemyIn\nframes 10"), "");
  EXPECT_EQ(After("until TouchWait"), "");
}

TEST_P(TextBinding, TheVictoryWindow) {
  Arrange(1, 1, kSumThenTen).m_EnmeyHp = 1;
  Start();
  EXPECT_EQ(After("until TouchWait\ncell 5 4\nuntil Result\nframes 60"), "");
}

TEST_P(TextBinding, TheGameOverScreenAndItsWindow) {
  Arrange(1, 3, kStuck).m_PlayerLife = 1;
  Start();
  EXPECT_EQ(After("until PlayerDead 200\nframes 20"), "");
  EXPECT_EQ(After("frames 100"), "");
}

TEST_P(TextBinding, TheEscapeWindowsOfABossAndOfSatan) {
  SaveData& save = Arrange(1, 5, kSumThenTen);
  save.m_EnmeyStepCount = ParamStage::Get(1, 5).GetMonster().GetBattleStep();
  save.m_EnemyBossEncount = true;
  Start();
  EXPECT_EQ(After("until EscapeBossResult 100\nframes 200"), "");

  SaveData& satan = Arrange(5, 1, kSumThenTen);
  satan.m_EnemySatan = true;
  satan.m_EnmeyStepCount = ParamStage::GetSatan(5, 1).GetMonster().GetBattleStep();
  Start();
  EXPECT_EQ(After("until EscapeSatan 100\nframes 200"), "");
}

TEST_P(TextBinding, TheUpgradeWindow) {
  Json record = Fight(3, 2);
  record["m_UpgradeUnlock"] = Unlocked();
  record["m_CoinNum"] = 123456;
  StartEncoded(record);
  EXPECT_EQ(After("until TouchWait\nframes 3\ntap footer/btn_coin\nuntil UpgradeMenu 5\nframes 20"), "");
}

TEST_P(TextBinding, TheReincarnationWindowItsReelAndItsResult) {
  StartEncoded(Fight(18, 2));
  EXPECT_EQ(After("until TouchWait\nframes 3\ntap footer/btn_reborn\nuntil RebornMenu 5\nframes 10"), "");
  EXPECT_EQ(After("tap Reborn/btn_ok\nframes 2"), "");
  EXPECT_EQ(After("tap Reborn/btn_ok\nframes 30"), "") << "the reel";
  EXPECT_EQ(After("frames 200"), "") << "the result";
}

TEST_P(TextBinding, TheOptionsMenuItsCreditsAndItsRecords) {
  StartEncoded(Fight(1, 2));
  EXPECT_EQ(After("until TouchWait\nframes 3\ntap footer/btn_menu\nuntil ConfigMenu 5\nframes 12"), "");
  EXPECT_EQ(After("tap Config/btn9\nframes 12"), "") << "the credits";
  EXPECT_EQ(After("tap Credit/btn_close\nframes 12\ntap Config/btn10\nframes 12"), "") << "the records";
}

TEST_P(TextBinding, TheNoticeOfAShareOnTheDesktop) {
  StartEncoded(Fight(1, 2));
  ASSERT_EQ(Play("until TouchWait"), "");
  ShareNotice::Show(Host().noticeLayer(), true, "~/Pictures/pelorix-20261224-213005.png");
  EXPECT_EQ(After("frames 12"), "");
  ShareNotice::Show(Host().noticeLayer(), false, "");
  EXPECT_EQ(After("frames 12"), "") << "nothing kept";
}

INSTANTIATE_TEST_SUITE_P(Languages, TextBinding, ::testing::Values("ja", "en"));

}  // namespace
