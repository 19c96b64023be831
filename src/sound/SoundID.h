#pragma once
// The catalogue of every music track and sound effect, in the order the sound
// manager's clip arrays are filled.

#include <array>
#include <cstdint>
#include <string_view>

class SoundID {
 public:
  enum class BGM : int32_t {
    ZAM_BOSS = 0,
    ZAM_BOSSJINGLE,
    ZAM_JINGLE_BOSSESCAPE,
    ZAM_JINGLE_ENEMYAPPEAR,
    ZAM_JINGLE_ENEMYKILL,
    ZAM_JINGLE_GAMEOVER,
    ZAM_JINGLE_SATANESCAPE,
    ZAM_JINGLE_SATANKILL,
    ZAM_JINGLE_STAGESTART,
    ZAM_MIDDLE_BOSS,
    ZAM_STAGE01,
    COUNT,  // also "no music"
  };

  enum class SE : int32_t {
    ZAM_SE_BLANKAPPEAR_MAE = 0,
    ZAM_SE_BLANKAPPEAR_USHIRO,
    ZAM_SE_BUTTONCLOSE,
    ZAM_SE_BUTTONTAP,
    ZAM_SE_ENEMYATTACK,
    ZAM_SE_ENEMYATTACKHIT,
    ZAM_SE_ENEMYKILL,
    ZAM_SE_NG,
    ZAM_SE_NOTIFY_AN1,
    ZAM_SE_NOTIFY_AN2,
    ZAM_SE_PANEL_MATOME,
    ZAM_SE_PANEL_MATOMEATTACK,
    ZAM_SE_PANEL_MATOMEGUARD_AN1,
    ZAM_SE_PANEL_MATOMEGUARD_AN2,
    ZAM_SE_PANEL_MATOMEHIT,
    ZAM_SE_PANEL_MATOMEMAX,
    ZAM_SE_PANEL_VANISH2,
    ZAM_SE_PANEL_VANISH3,
    ZAM_SE_PANEL_VANISH4,
    ZAM_SE_PANEL_VANISH5,
    ZAM_SE_PANEL_VANISHHIT,
    ZAM_SE_PANEL_VANISH_AN1,
    ZAM_SE_PANEL_VANISH_AN2,
    ZAM_SE_REBORNDECIDE,
    ZAM_SE_REBORNSLOT,
    ZAM_SE_REBORNWIPE,
    ZAM_SE_SKILLCANCEL,
    ZAM_SE_SKILLMAX,
    ZAM_SE_SKILLSELECT,
    ZAM_SE_SKILLUSE,
    ZAM_SE_TIPSAPPEAR,
    ZAM_SE_TREASURE_COIN,
    ZAM_SE_TREASURE_COMBO,
    ZAM_SE_TREASURE_LIFE,
    ZAM_SE_TREASURE_POTION,
    ZAM_SE_UPGRADE,
    COUNT,
  };

  static constexpr int32_t kBgmCount = static_cast<int32_t>(BGM::COUNT);
  static constexpr int32_t kSeCount = static_cast<int32_t>(SE::COUNT);

  // Asset names in id order; the music's name also says whether it loops.
  static const std::array<std::string_view, kBgmCount> BGM_NAME;
  static const std::array<std::string_view, kSeCount> SE_NAME;

  // The asset name of an id, or "" for COUNT and anything out of range.
  static std::string_view Name(BGM a_id);
  static std::string_view Name(SE a_id);

  // A jingle (a name holding "JINGLE" or "jingle") plays once; every other
  // track loops. COUNT is no track and does not loop.
  static bool IsBgmLoop(BGM a_id);
};
