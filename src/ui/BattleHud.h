#pragma once
// The battle screen's header and footer: the enemy's header with its two
// countdown gauges, the boss's face with the steps left, the hearts, the three
// skill gauges, the boss's "try again" button, the coin count, the upgrade and
// reincarnation highlights, the reincarnation button and the chest button.
// Built on the game screen, it finds its widgets once and shows what it is
// given; it changes nothing of the record. A screen without a header (a bare
// board) has none of these widgets, and showing on it shows nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Element.h"
#include "fight/Encounters.h"
#include "fight/Succession.h"

class ParamEnemy;
class SaveData;
class TextObj;
class UIAdsIcon;
class UIGameHeader;
class UIGaugeSkill;
class UILeftGauge;
class UIPCGauge;

namespace engine {
struct Text;
}

class BattleHud {
 public:
  // a_screen is the game screen, holding "header", "footer" and "btn_boss".
  explicit BattleHud(engine::Element* a_screen);
  ~BattleHud();
  BattleHud(const BattleHud&) = delete;
  BattleHud& operator=(const BattleHud&) = delete;

  // The widgets others look at or aim for; null on a bare board.
  UIGameHeader* header() const { return m_Header.get(); }
  engine::Element* bossButton() const { return m_BossButton.get(); }
  engine::Element* chestButton() const { return m_ChestButton.get(); }
  const engine::Text* coinText() const { return m_CoinText; }
  // The reincarnation button is on screen and can be pressed.
  bool RebornButtonShown() const;
  // What the buttons of the header and footer do when pressed: a skill gauge
  // (0 red, 1 blue, 2 green) answers even while it cannot be used ("not yet",
  // "cancelled").
  struct Presses {
    std::function<void(size_t)> skillGauge;
    std::function<void()> coins;
    std::function<void()> reborn;
    std::function<void()> menu;
    std::function<void()> share;
    std::function<void()> chest;
    std::function<void()> tryAgain;
  };
  void OnPress(const Presses& a_presses);
  // Seconds until the header next has work of its own: the hit-point bar
  // draining after a blow (engine::Behaviour::kNoWake when it has none).
  float WakeAfter() const;

  // Every frame: the skill gauges' charge over their cost (with a skill armed,
  // the other gauges go dark), the boss's "try again" button (once a boss was
  // met, while no boss or Satan is fought), the hearts, the hit-point bar.
  void ShowFrame(const SaveData& a_save, const ParamEnemy* a_enemy,
                 std::optional<size_t> a_armedSkill);
  // The enemy in the header: its face, the stage's backdrop, the enemy and
  // stage numbers, and against a boss or Satan the steps left.
  void ShowEnemy(const SaveData& a_save, const fight::Foe& a_foe);
  // A move's blow reaches the face: the hit-point bar drains to hp of full; a
  // guarded blow shows the guard, any other the face's reaction (a ten-erase's
  // the stronger) with the damage over the face on a_popUpLayer.
  struct Blow {
    int32_t hp;
    int32_t full;
    int32_t damage;
    bool guarded;
    bool ten;
  };
  void ShowBlowLanded(const Blow& a_blow, engine::Element* a_popUpLayer);
  // An announcement is about to show the enemy: the crown for a_satansDefeated,
  // the face and its hit-point bar hidden until the enemy has arrived.
  void CoverEnemy(int32_t a_satansDefeated);
  void UncoverEnemy();

  // The countdowns beside the face, the gold chest's and the blank panel's:
  // the moves into the round over its interval, hidden where none come. With
  // a_fullWhenDue a round just come round shows full, for the move that
  // reached it.
  void ShowCountdowns(fight::Encounter a_chest, fight::Encounter a_blank, bool a_fullWhenDue);

  void ShowCoins(int32_t a_coins);
  // The coin counter's highlight: some upgrade can be bought.
  void ShowUpgradeRim(bool a_buyable);
  // The reincarnation button shows once reincarnating is open and stays for a
  // player who has reincarnated, to look at the bonuses; its highlight shows
  // while a bonus can still be raised.
  void ShowRebornButton(const SaveData& a_save);
  // The wipe to stage 1 puts out both highlights.
  void HideRims();

  enum class Chest { None, Bronze, Silver };
  // The chest on offer in the footer's button, with its content and the moves
  // left to take it; a silver chest only while a video is ready to open it.
  // Returns the chest shown (None on a screen without the button).
  Chest ShowChestOffer(const SaveData& a_save, bool a_videoReady);

  // Each skill gauge's sound plays once, as it fills: the fight resuming
  // takes the gauges as they are, each wait for a touch sounds the newly full.
  void TakeFullGauges(const SaveData& a_save);
  void SoundNewlyFullGauges(const SaveData& a_save);

 private:
  void ShowSteps(const SaveData& a_save, const ParamEnemy* a_enemy);

  engine::ElementRef m_Footer;
  std::unique_ptr<UIGameHeader> m_Header;
  std::unique_ptr<UILeftGauge> m_ChestCountdown;
  std::unique_ptr<UILeftGauge> m_BlankCountdown;
  std::unique_ptr<UIPCGauge> m_Hearts;
  std::array<std::unique_ptr<UIGaugeSkill>, 3> m_SkillGauges;
  engine::ElementRef m_BossButton;
  engine::ElementRef m_BossFace;
  std::shared_ptr<TextObj> m_StepsLeft;
  engine::Text* m_CoinText = nullptr;
  engine::ElementRef m_UpgradeRim;
  engine::ElementRef m_RebornButton;
  engine::ElementRef m_RebornRim;
  engine::ElementRef m_ChestButton;
  std::unique_ptr<UIAdsIcon> m_ChestIcon;
  std::array<bool, 3> m_GaugeFull{};
};
