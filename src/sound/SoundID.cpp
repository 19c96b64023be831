/*
 * Holds the asset names and looks them up by using the enum value as an array index. Whether a
 * track loops is not stored anywhere: IsBgmLoop reads it from the name, so renaming a track can
 * change how it plays.
 */
#include "sound/SoundID.h"

// The position is the id, so the order must match the enum: entry 9, "zam_middle_boss", is
// ZAM_MIDDLE_BOSS. A name too few still compiles and leaves the last entry empty.
const std::array<std::string_view, SoundID::kBgmCount> SoundID::BGM_NAME = {
    "zam_boss",
    "zam_bossjingle",
    "Zam_JINGLE_BossEscape",
    "Zam_JINGLE_EnemyAppear",
    "Zam_JINGLE_EnemyKill",
    "Zam_JINGLE_GameOver",
    "Zam_JINGLE_SatanEscape",
    "Zam_JINGLE_SatanKill",
    "Zam_JINGLE_StageStart",
    "zam_middle_boss",
    "zam_stage01",
};

// Same rule as for the music. Note that Vanish2 to Vanish5 (16 to 19) come before Vanish_an1 (21).
const std::array<std::string_view, SoundID::kSeCount> SoundID::SE_NAME = {
    "Zam_SE_BlankAppear_mae",
    "Zam_SE_BlankAppear_ushiro",
    "Zam_SE_ButtonClose",
    "Zam_SE_ButtonTap",
    "Zam_SE_EnemyAttack",
    "Zam_SE_EnemyAttackHit",
    "Zam_SE_EnemyKill",
    "Zam_SE_NG",
    "Zam_SE_Notify_an1",
    "Zam_SE_Notify_an2",
    "Zam_SE_Panel_Matome",
    "Zam_SE_Panel_MatomeAttack",
    "Zam_SE_Panel_MatomeGuard_an1",
    "Zam_SE_Panel_MatomeGuard_an2",
    "Zam_SE_Panel_MatomeHit",
    "Zam_SE_Panel_MatomeMAX",
    "Zam_SE_Panel_Vanish2",
    "Zam_SE_Panel_Vanish3",
    "Zam_SE_Panel_Vanish4",
    "Zam_SE_Panel_Vanish5",
    "Zam_SE_Panel_VanishHit",
    "Zam_SE_Panel_Vanish_an1",
    "Zam_SE_Panel_Vanish_an2",
    "Zam_SE_RebornDecide",
    "Zam_SE_RebornSlot",
    "Zam_SE_RebornWipe",
    "Zam_SE_SkillCancel",
    "Zam_SE_SkillMAX",
    "Zam_SE_SkillSelect",
    "Zam_SE_SkillUse",
    "Zam_SE_TipsAppear",
    "Zam_SE_Treasure_Coin",
    "Zam_SE_Treasure_Combo",
    "Zam_SE_Treasure_Life",
    "Zam_SE_Treasure_Potion",
    "Zam_SE_Upgrade",
};

std::string_view SoundID::Name(BGM a_id) {
  const auto index = static_cast<int32_t>(a_id);
  return (index >= 0 && index < kBgmCount) ? BGM_NAME[static_cast<size_t>(index)] : std::string_view{};
}

std::string_view SoundID::Name(SE a_id) {
  const auto index = static_cast<int32_t>(a_id);
  return (index >= 0 && index < kSeCount) ? SE_NAME[static_cast<size_t>(index)] : std::string_view{};
}

bool SoundID::IsBgmLoop(BGM a_id) {
  const std::string_view name = Name(a_id);
  // An empty name holds neither spelling, so without this check COUNT would count as a looping
  // track.
  if (name.empty()) return false;
  // The search is case-sensitive, hence two spellings: "zam_bossjingle" is caught by the second
  // only.
  return name.find("JINGLE") == std::string_view::npos && name.find("jingle") == std::string_view::npos;
}
