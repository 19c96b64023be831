/*
 * Pins the sound ids to their names, their numbers and, for music, whether they loop. An id's
 * number is also its place in the name table, so an entry added or moved in just one of the two
 * would give sounds each other's names.
 */
#include <gtest/gtest.h>

#include <set>

#include "sound/SoundID.h"

namespace {

using BGM = SoundID::BGM;
using SE = SoundID::SE;

struct BgmRow {
  BGM id;
  std::string_view name;
  bool loops;
};

TEST(SoundIDTest, MusicNamesAndLoopingFollowTheCatalogue) {
  const BgmRow rows[] = {
      {BGM::ZAM_BOSS, "zam_boss", true},
      {BGM::ZAM_BOSSJINGLE, "zam_bossjingle", false},
      {BGM::ZAM_JINGLE_BOSSESCAPE, "Zam_JINGLE_BossEscape", false},
      {BGM::ZAM_JINGLE_ENEMYAPPEAR, "Zam_JINGLE_EnemyAppear", false},
      {BGM::ZAM_JINGLE_ENEMYKILL, "Zam_JINGLE_EnemyKill", false},
      {BGM::ZAM_JINGLE_GAMEOVER, "Zam_JINGLE_GameOver", false},
      {BGM::ZAM_JINGLE_SATANESCAPE, "Zam_JINGLE_SatanEscape", false},
      {BGM::ZAM_JINGLE_SATANKILL, "Zam_JINGLE_SatanKill", false},
      {BGM::ZAM_JINGLE_STAGESTART, "Zam_JINGLE_StageStart", false},
      {BGM::ZAM_MIDDLE_BOSS, "zam_middle_boss", true},
      {BGM::ZAM_STAGE01, "zam_stage01", true},
  };
  // Checked first, so that a new track can't be added without a row here.
  ASSERT_EQ(std::size(rows), SoundID::BGM_NAME.size());
  for (size_t i = 0; i < std::size(rows); ++i) {
    // The rows stand in id order, which makes the row index the expected number.
    EXPECT_EQ(static_cast<size_t>(rows[i].id), i);
    EXPECT_EQ(SoundID::Name(rows[i].id), rows[i].name);
    EXPECT_EQ(SoundID::IsBgmLoop(rows[i].id), rows[i].loops) << rows[i].name;
  }
  // COUNT lies one past the last track and has to give harmless answers, not read beyond the
  // table.
  EXPECT_EQ(SoundID::Name(BGM::COUNT), "");
  EXPECT_FALSE(SoundID::IsBgmLoop(BGM::COUNT));
}

TEST(SoundIDTest, EffectNamesSitAtTheirIds) {
  const std::pair<SE, std::string_view> rows[] = {
      {SE::ZAM_SE_BLANKAPPEAR_MAE, "Zam_SE_BlankAppear_mae"},
      {SE::ZAM_SE_BUTTONTAP, "Zam_SE_ButtonTap"},
      {SE::ZAM_SE_NG, "Zam_SE_NG"},
      {SE::ZAM_SE_PANEL_MATOMEMAX, "Zam_SE_Panel_MatomeMAX"},
      {SE::ZAM_SE_PANEL_VANISHHIT, "Zam_SE_Panel_VanishHit"},
      {SE::ZAM_SE_PANEL_VANISH_AN1, "Zam_SE_Panel_Vanish_an1"},
      {SE::ZAM_SE_REBORNSLOT, "Zam_SE_RebornSlot"},
      {SE::ZAM_SE_UPGRADE, "Zam_SE_Upgrade"},
  };
  // Fixed numbers catch a shift that moves ids and names together, which the name checks below
  // would miss.
  EXPECT_EQ(static_cast<int32_t>(SE::ZAM_SE_PANEL_VANISH_AN1), 21);
  EXPECT_EQ(static_cast<int32_t>(SE::ZAM_SE_UPGRADE), 35);
  for (const auto& [id, name] : rows) EXPECT_EQ(SoundID::Name(id), name);
  EXPECT_EQ(SoundID::Name(SE::COUNT), "");

  // A set drops duplicates, so a repeated name makes it smaller than the table. A single empty
  // name would still be unique, hence the separate check for it.
  const std::set<std::string_view> unique(SoundID::SE_NAME.begin(), SoundID::SE_NAME.end());
  EXPECT_EQ(unique.size(), SoundID::SE_NAME.size());
  EXPECT_EQ(unique.count(""), 0u);
}

}  // namespace
