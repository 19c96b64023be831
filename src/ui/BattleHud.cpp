/*
 * Looks up the battle screen's header and footer widgets once, in the constructor, and afterwards
 * copies values from the save record and the fight into them. ShowFrame refreshes what can change
 * at any moment, while the other Show methods are called for a particular event. Without a header
 * the constructor stops early and the members stay empty, which is why the methods test them
 * before use. TakeFullGauges and SoundNewlyFullGauges share m_GaugeFull, the state of the skill
 * gauges when last looked at.
 */
#include "ui/BattleHud.h"

#include <string>

#include "engine/Behaviour.h"
#include "engine/ElementSearch.h"
#include "engine/UtilSearch.h"
#include "fight/Skills.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"
#include "text/TextObj.h"
#include "ui/UIAdsIcon.h"
#include "ui/UIFaceDamage.h"
#include "ui/UIGameHeader.h"
#include "ui/UIGaugeSkill.h"
#include "ui/UILeftGauge.h"
#include "ui/UIPCGauge.h"

namespace {

// Gives the element a button if it has none and replaces its earlier handler. A missing element is
// skipped. a_handler must hold a function, as calling an empty std::function throws on the press.
void OnClick(engine::Element* a_button, std::function<void()> a_handler) {
  if (!a_button) return;
  engine::Button& button = a_button->button() ? *a_button->button() : a_button->AddButton();
  button.onClick = [handler = std::move(a_handler)](const engine::PointerEvent&) { handler(); };
}

// Compares the element's own flag, not its parents', and calls SetActive only on a real change, so
// it can be called repeatedly.
void SetShown(const engine::ElementRef& a_ref, bool a_shown) {
  if (engine::Element* e = a_ref.get(); e && e->activeSelf() != a_shown) e->SetActive(a_shown);
}

// The order must match the gauge index used elsewhere: 0 red, 1 blue, 2 green.
std::array<bool, 3> FullGauges(const SaveData& a_save) {
  using fight::Skill;
  return {fight::GaugeOf(a_save, Skill::Red).usable, fight::GaugeOf(a_save, Skill::Blue).usable,
          fight::GaugeOf(a_save, Skill::Green).usable};
}

}  // namespace

BattleHud::BattleHud(engine::Element* a_screen) {
  engine::Element* header = Util::FindChild(a_screen, "header");
  if (!header) return;
  m_Header = std::make_unique<UIGameHeader>(header);
  m_ChestCountdown = std::make_unique<UILeftGauge>(Util::FindChild(header, "left_gauge"), true);
  m_BlankCountdown = std::make_unique<UILeftGauge>(Util::FindChild(header, "right_gauge"), false);
  engine::Element* footer = Util::FindChild(a_screen, "footer");
  m_Footer = footer;
  m_Hearts = std::make_unique<UIPCGauge>(Util::FindChild(footer, "pc_gauge"));
  for (size_t i = 0; i < m_SkillGauges.size(); ++i)
    m_SkillGauges[i] =
        std::make_unique<UIGaugeSkill>(Util::FindChild(footer, "gauge" + std::to_string(i)));
  m_BossButton = Util::FindChild(a_screen, "btn_boss");
  m_BossFace = Util::FindChild(header, "boss");
  m_StepsLeft = TextObj::CreateWithFind(header, "text_boss");
  if (m_StepsLeft) m_StepsLeft->SetData(TextData::eID::ZAM_MAIN_BOSSLIMIT_000);
  if (engine::Element* coin = Util::FindChild(footer, "coin")) {
    engine::Element* num = Util::FindChild(coin, "text_num");
    m_CoinText = num ? num->text() : nullptr;
  }
  // Both buttons have a child named "rim", so each is found by its path and not by the bare name.
  m_UpgradeRim = engine::SearchPath(footer, "btn_coin/rim");
  m_RebornButton = Util::FindChild(footer, "btn_reborn");
  m_RebornRim = engine::SearchPath(footer, "btn_reborn/rim");
  if (engine::Element* box = Util::FindChild(footer, "btn_box")) {
    m_ChestButton = box;
    m_ChestIcon = std::make_unique<UIAdsIcon>(box);
  }
  if (engine::Element* share = Util::FindChild(footer, "btn_record")) {
    // The desktop build shares like the Android one.
    if (engine::Element* android = Util::FindChild(share, "android")) android->SetActive(true);
    if (engine::Element* ios = Util::FindChild(share, "ios")) ios->SetActive(false);
  }
}

void BattleHud::OnPress(const Presses& a_presses) {
  engine::Element* footer = m_Footer.get();
  for (size_t i = 0; i < m_SkillGauges.size(); ++i) {
    engine::Element* gauge = Util::FindChild(footer, "gauge" + std::to_string(i));
    // The handler and i are copied into the lambda, so each gauge reports its own index and
    // a_presses need not outlive this call.
    OnClick(gauge, [skill = a_presses.skillGauge, i] { skill(i); });
    // OnClick has just made sure of the button, so only the element needs a test.
    if (gauge) gauge->button()->clickWhenOff = true;
  }
  OnClick(Util::FindChild(footer, "btn_coin"), a_presses.coins);
  OnClick(m_RebornButton.get(), a_presses.reborn);
  OnClick(Util::FindChild(footer, "btn_menu"), a_presses.menu);
  OnClick(Util::FindChild(footer, "btn_record"), a_presses.share);
  OnClick(m_ChestButton.get(), a_presses.chest);
  OnClick(m_BossButton.get(), a_presses.tryAgain);
}

// Defined here because the header only forward-declares the widget types, and unique_ptr needs
// them complete to delete them.
BattleHud::~BattleHud() = default;

// Unlike SetShown this asks about the whole hierarchy: a button that is active under a hidden
// parent does not count.
bool BattleHud::RebornButtonShown() const {
  const engine::Element* button = m_RebornButton.get();
  return button && button->activeInHierarchy();
}

float BattleHud::WakeAfter() const {
  return m_Header ? m_Header->WakeAfter() : engine::Behaviour::kNoWake;
}

void BattleHud::ShowFrame(const SaveData& a_save, const ParamEnemy* a_enemy,
                          std::optional<size_t> a_armedSkill) {
  // The constructor makes the three gauges together, so the first one speaks for all.
  if (m_SkillGauges[0]) {
    for (size_t i = 0; i < m_SkillGauges.size(); ++i) {
      const fight::Gauge values = fight::GaugeOf(a_save, static_cast<fight::Skill>(i));
      UIGaugeSkill& gauge = *m_SkillGauges[i];
      gauge.SetNumUp(values.charge);
      gauge.SetNumDown(values.cost);
      // With no skill armed each gauge checks itself. With skill 1 armed, gauge 1 does so and
      // gauges 0 and 2 go dark.
      if (!a_armedSkill || *a_armedSkill == i)
        gauge.CheckUse();
      else
        gauge.ExecNoSkill();
    }
  }
  if (engine::Element* button = m_BossButton.get()) {
    const bool show =
        !(a_enemy && a_enemy->IsBoss()) && !a_save.m_EnemySatan && a_save.m_EnemyBossEncount;
    if (button->activeSelf() != show) button->SetActive(show);
  }
  if (m_Hearts) m_Hearts->SetVal(a_save.m_PlayerLife);
  if (m_Header) m_Header->UpdateEnemyHp();
}

void BattleHud::ShowEnemy(const SaveData& a_save, const fight::Foe& a_foe) {
  if (!m_Header || !a_foe.enemy || !a_foe.stage) return;
  m_Header->SetEnmeyIcon(a_foe.enemy->m_MonsterId);
  m_Header->SetBgId(a_foe.stage->m_BG);
  // m_EnemyIndex counts from zero, so index 2 shows as enemy 3. Satan stands alone, hence a total
  // of 1.
  m_Header->SetEnemyNum(a_foe.stage->m_EnemyIndex + 1,
                        a_save.m_EnemySatan ? 1 : ParamStage::kEnemyNum);
  m_Header->SetStageNum(a_save.m_EnemySatan ? std::string("Satan")
                                            : std::to_string(a_save.m_NowStageLevel));
  // ShowSteps reads the enemy without a null test; the check at the top of this method covers it.
  ShowSteps(a_save, a_foe.enemy);
}

void BattleHud::ShowSteps(const SaveData& a_save, const ParamEnemy* a_enemy) {
  engine::Element* face = m_BossFace.get();
  if (!face) return;
  if (!a_enemy->IsStepEscape()) {
    face->SetActive(false);
    return;
  }
  face->SetActive(true);
  if (!m_StepsLeft) return;
  const int64_t left = fight::StepsLeft(a_save, a_enemy);
  // "1 STEP LEFT", never "1 STEPS LEFT".
  const auto id =
      left == 1 ? TextData::eID::ZAM_MAIN_BOSSLIMIT_002 : TextData::eID::ZAM_MAIN_BOSSLIMIT_000;
  // SetData rebuilds the label, so it runs only when the wording changes. Going from 2 steps to 1
  // switches to the singular text, and AddTag then puts the 1 in place of the 2 the label still
  // remembers. With an unchanged count AddTag does nothing.
  if (m_StepsLeft->id() != id) m_StepsLeft->SetData(id);
  m_StepsLeft->AddTag("[0]", left);
}

void BattleHud::ShowBlowLanded(const Blow& a_blow, engine::Element* a_popUpLayer) {
  using SE = SoundID::SE;
  // The bar is set for a guarded blow as well; only the reaction, the sound and the damage number
  // differ below.
  if (m_Header) m_Header->SetEnemyHp(a_blow.hp, a_blow.full, 1);
  if (a_blow.guarded) {
    if (m_Header) m_Header->SetGuardAnim();
    SoundMgr::PlaySE(SE::ZAM_SE_PANEL_MATOMEGUARD_AN2);
    return;
  }
  // Played before the header test, so a bare board still sounds the hit.
  SoundMgr::PlaySE(a_blow.ten ? SE::ZAM_SE_PANEL_VANISHHIT : SE::ZAM_SE_PANEL_MATOMEHIT);
  if (!m_Header) return;
  if (a_blow.ten)
    m_Header->SetDamage10Anim();
  else
    m_Header->SetDamageAnim();
  if (a_popUpLayer) UIFaceDamage::Create(a_popUpLayer, a_blow.damage, m_Header->GetEnemyPos());
}

void BattleHud::CoverEnemy(int32_t a_satansDefeated) {
  if (!m_Header) return;
  m_Header->SetCrown(a_satansDefeated);
  m_Header->SetEnemyVisible(false);
  m_Header->VisibleEnemyHp(false);
}

// Undoes the hiding of CoverEnemy; the crown set there stays.
void BattleHud::UncoverEnemy() {
  if (!m_Header) return;
  m_Header->SetEnemyVisible(true);
  m_Header->VisibleEnemyHp(true);
}

void BattleHud::ShowCountdowns(fight::Encounter a_chest, fight::Encounter a_blank,
                               bool a_fullWhenDue) {
  auto show = [&](UILeftGauge* a_gauge, fight::Encounter a_count) {
    if (!a_gauge) return;
    // No interval means no such countdown. Leaving here also keeps the division below from a zero
    // divisor.
    if (a_count.interval <= 0) {
      a_gauge->SetVisible(false);
      return;
    }
    a_gauge->SetVisible(true);
    // Both counts are cast first, as an integer division would drop the fraction: 3 moves into an
    // interval of 10 fill 0.3 of the gauge.
    float fill = static_cast<float>(a_count.countDown) / static_cast<float>(a_count.interval);
    // A count of 0 is both the end of one round and the start of the next. It reads as full with
    // a_fullWhenDue and as empty without.
    if (a_count.countDown == 0 && a_fullWhenDue) fill = 1;
    a_gauge->SetSacle(fill);
  };
  show(m_ChestCountdown.get(), a_chest);
  show(m_BlankCountdown.get(), a_blank);
}

void BattleHud::ShowCoins(int32_t a_coins) {
  if (m_CoinText) m_CoinText->text = std::to_string(a_coins);
}

void BattleHud::ShowUpgradeRim(bool a_buyable) {
  if (engine::Element* rim = m_UpgradeRim.get()) rim->SetActive(a_buyable);
}

// The button and its highlight differ in two cases: a player who has reincarnated but cannot do so
// now sees the button without the rim, and so does one whose bonuses are all at their maximum.
void BattleHud::ShowRebornButton(const SaveData& a_save) {
  const bool open = ParamCalc::IsRebornOpen();
  SetShown(m_RebornRim, open && !a_save.IsRebornMax());
  SetShown(m_RebornButton, a_save.GetRebornTotalCount() > 0 || open);
}

void BattleHud::HideRims() {
  SetShown(m_RebornRim, false);
  SetShown(m_UpgradeRim, false);
}

// A silver chest without a ready video counts as no chest: the button is hidden and None returned,
// though the record still holds the offer. Calling again once the video is ready brings it up.
BattleHud::Chest BattleHud::ShowChestOffer(const SaveData& a_save, bool a_videoReady) {
  engine::Element* button = m_ChestButton.get();
  if (!button || !m_ChestIcon) return Chest::None;
  Chest shown = Chest::None;
  if (a_save.m_AdsBoxType == SaveData::kAdsBoxBronze)
    shown = Chest::Bronze;
  else if (a_save.m_AdsBoxType == SaveData::kAdsBoxSilver && a_videoReady)
    shown = Chest::Silver;
  if (shown != Chest::None) m_ChestIcon->SetVislbeSilver(shown == Chest::Silver);
  SetShown(m_ChestButton, shown != Chest::None);
  // With nothing on offer the hidden icon keeps its old content; it is filled anew before the next
  // chest is seen.
  if (shown == Chest::None) return shown;
  m_ChestIcon->SetItemIcon(static_cast<ResMgr::eAdsItem>(a_save.m_AdsBoxItemType));
  m_ChestIcon->Update(a_save.m_AdsBoxDispCount);
  return shown;
}

// Sets the starting point silently, so gauges already full when the fight resumes make no sound.
void BattleHud::TakeFullGauges(const SaveData& a_save) {
  m_GaugeFull = FullGauges(a_save);
}

// Compares with the last look: from {full, not, not} to {full, full, not} plays one sound, for
// blue. Storing the new state afterwards lets a gauge that was spent and seen below full sound
// again when it refills.
void BattleHud::SoundNewlyFullGauges(const SaveData& a_save) {
  const std::array<bool, 3> full = FullGauges(a_save);
  for (size_t i = 0; i < full.size(); ++i)
    if (full[i] && !m_GaugeFull[i]) SoundMgr::PlaySE(SoundID::SE::ZAM_SE_SKILLMAX);
  m_GaugeFull = full;
}
