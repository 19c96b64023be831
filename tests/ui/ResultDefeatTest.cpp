/*
 * Checks the windows shown when a fight is not won, and the texts offered for sharing them. Each
 * case prepares the save record, opens a window through ResultWindows, tracks its element and
 * reads its texts before tapping it shut. An escape moves the game on through the advanced hook,
 * while a defeat goes through the gameOvers hook. The fixture's counters and analytics record live
 * through all the cases of a test, so checks inside the loop compare with values noted beforehand.
 */
#include "ResultFixture.h"

namespace {

using resulttest::ResultFixture;

}  // namespace

TEST_F(ResultFixture, EscapeAndDefeatWindowsShowTheFoesRemainingStrength) {
  enum class eKind { SatanEscape, BossEscape, GameOver };
  struct Case {
    eKind kind;
    int32_t hp;
    const char* title;
    const char* head;
    const char* button;
    const char* hint;
  };
  const Case cases[] = {
      {eKind::SatanEscape, 5000, "Attempt #3.\nFailed to defeat Satan #1.", "ESCAPE", "NEXT STAGE",
       "Satan will return\nfour stages later!"},
      {eKind::BossEscape, 123, "Out of steps!", "ESCAPE", "NEXT",
       "The boss got away…\nTap TRY AGAIN to face it again."},
      {eKind::GameOver, 150, "Out of hearts…", "DEFEAT", "KEEP FIGHTING", "Restore your hearts\nand keep fighting!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The cases share one fixture, so the save record and the stage table are put back before each
    // of them.
    SaveData::Reset();
    ParamStage::Reset();
    SaveData& save = SaveData::Instance();
    save.m_CoinNum = 500;
    // The strength left is read from the save record, not from the enemy passed in, which supplies
    // the maximum.
    save.m_EnmeyHp = c.hp;
    ParamEnemy* enemy = nullptr;
    std::string hpText;
    switch (c.kind) {
      case eKind::SatanEscape:
        save.m_NowStageLevel = 9;
        save.m_EnemySatan = true;
        save.m_EnemySatanEscapeCnt = 2;  // this escape is the third attempt
        enemy = &ParamStage::GetSatan(0, 1).GetMonster();
        windows->CreateEscapeSatan(*enemy);
        // The count rises from 2 to 3 and the remaining strength is stored as the window is
        // created, before any tap. The title's attempt number is the raised count.
        EXPECT_EQ(save.m_EnemySatanEscapeCnt, 3);
        EXPECT_EQ(save.m_EnemySatanHp, c.hp) << "Satan comes back with what it had left";
        hpText = std::to_string(c.hp) + " / " + std::to_string(enemy->GetHpMax());
        break;
      case eKind::BossEscape:
        save.m_NowStageLevel = 2;
        save.m_NowStageEnemy = 5;
        enemy = &ParamStage::Get(2, 5).GetMonster();
        windows->CreateEscapeBoss(*enemy);
        hpText = std::to_string(c.hp) + " / " + std::to_string(enemy->GetHpMax());
        break;
      case eKind::GameOver:
        save.m_PlayerLife = 0;
        enemy = &ParamStage::Get(1, 5).GetMonster();
        windows->CreateGameOverReuslt(*enemy);
        // The defeat window writes the strength without spaces around the slash, unlike the two
        // escapes.
        hpText = std::to_string(c.hp) + "/" + std::to_string(enemy->GetHpMax());
        break;
    }
    // Must follow the Create call, which sets m_UIResult. The reference then keeps reaching this
    // window after ResultWindows has let it go.
    Track();
    Frames(20);
    EXPECT_EQ(Text("text_title"), c.title);
    EXPECT_EQ(Text("text_head1"), c.head);
    EXPECT_EQ(Text("text_btn"), c.button);
    EXPECT_EQ(Text("text_cont"), c.hint);
    EXPECT_EQ(Text("over/text_num"), hpText);
    // The gauge is scaled to the share of strength left, so half the maximum would give 0.5.
    EXPECT_FLOAT_EQ(Find("over/gauge")->localScale.x, static_cast<float>(c.hp) / enemy->GetHpMax());
    EXPECT_TRUE(Shown("over"));
    EXPECT_FALSE(Shown("clear"));
    EXPECT_FALSE(Shown("eff"));
    EXPECT_FALSE(Shown("text_cont0"));
    EXPECT_EQ(Find("coin"), nullptr) << "no balance after a lost fight";
    EXPECT_TRUE(Shown("btn_twitter")) << "every result can be shared";

    // The hook counters are not reset between cases, so the current values are the base for the
    // checks below.
    const int adv0 = advanced, over0 = gameOvers;
    // Escapes also close on the background; the defeat only on its button.
    if (c.kind == eKind::GameOver) {
      Tap("bg", true);
      EXPECT_TRUE(windows->m_Result) << "the defeat waits for its button";
      Tap("btn_ok");
    } else {
      Tap("bg", true);
    }
    EXPECT_FALSE(windows->m_Result);
    EXPECT_EQ(save.m_CoinNum, 500) << "a lost fight pays nothing";
    EXPECT_EQ(advanced, adv0 + (c.kind == eKind::GameOver ? 0 : 1));
    EXPECT_EQ(gameOvers, over0 + (c.kind == eKind::GameOver ? 1 : 0));
    // The window is still closing and can be tapped, but the two counters together may rise by
    // only one.
    Tap("btn_ok");
    EXPECT_EQ(advanced + gameOvers, adv0 + over0 + 1) << "a closing window acts once";
  }
  // Three windows were opened and closed, yet only Satan's escape leaves an event.
  ASSERT_EQ(analytics->events().size(), 1u);
  EXPECT_EQ(analytics->events()[0].name, "ResultSatanEscape");
}

TEST_F(ResultFixture, ShareTextsNameTheFightWithEveryPlaceholderFilled) {
  SaveData& save = SaveData::Instance();
  // Six foes already defeated make the present one number 7 in the shared text.
  save.m_EnmeyDeadCnt = 6;
  save.m_EnmeyHp = 40;
  ParamEnemy& boss = ParamStage::Get(2, 5).GetMonster();
  windows->CreateEscapeBoss(boss);
  // Copied out because the next Create call replaces the window that holds it.
  const std::string boss_share = windows->m_UIResult->m_TwitterTitle;
  // A search from the end limited to position 0 returns 0 only if the text starts with the given
  // words.
  EXPECT_EQ(boss_share.rfind("I couldn’t defeat enemy #7\n" + boss.GetName() + "…", 0), 0u) << boss_share;
  windows->CreateGameOverReuslt(boss);
  const std::string over_share = windows->m_UIResult->m_TwitterTitle;
  EXPECT_EQ(over_share.rfind("I lost the fight with " + boss.GetName() + "…", 0), 0u) << over_share;
  for (const std::string& s : {boss_share, over_share}) {
    // A bracket left in the text would mean a placeholder was not replaced.
    EXPECT_EQ(s.find("["), std::string::npos) << s;
    EXPECT_NE(s.find("#pelorix"), std::string::npos) << s;
  }
}
