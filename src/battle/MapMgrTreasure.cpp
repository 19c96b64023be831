// Treasure on screen: what a chest paid (the fight core pays it), with its
// sound and a two-second notice. Gold chests open on the board; the bronze and
// silver chests of the footer's button pay through the same operations.

#include "battle/MapMgr.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "ui/ResMgr.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIInfoWindow.h"

using Kind = fight::TreasureKind;
using ID = TextData::eID;
using Item = ResMgr::eAdsItem;
using SE = SoundID::SE;

namespace {

constexpr float kNoticeTime = 2;
constexpr const char* kNotice = "InfoTreasure";
// The notice's line for coins, hearts and combo boosts: "+ " and the amount.
constexpr ID kAmountGiven = ID::ZAM_NOTIFY_TRESURE_005;

}  // namespace

std::shared_ptr<UIInfoWindow> MapMgr::OpenInfoWindow(const char* a_holder) {
  if (!m_goUICanvasTips) return nullptr;
  engine::Element* holder = m_goUICanvasTips->AddChild(engine::Element::Create(a_holder));
  holder->size = m_goUICanvasTips->size;
  auto window = UIInfoWindow::Create(holder);
  // The reward's own sound is the only one.
  window->m_SEUse = false;
  return window;
}

namespace {

// The notice of what a chest paid, in a_window when there is one.
void Fill(const std::shared_ptr<UIInfoWindow>& a_window, ID a_title, ID a_main, int32_t a_value,
          Item a_icon) {
  if (!a_window) return;
  if (a_window->m_TitleText) a_window->m_TitleText->SetData(a_title);
  if (a_window->m_MainText) {
    a_window->m_MainText->SetData(a_main);
    a_window->m_MainText->AddTag("[0]", a_value);
  }
  a_window->SetSprite(ScreenTemplate::Catalogue().GetAdsItemIcon(a_icon));
  a_window->Close(kNoticeTime);
}

}  // namespace

void MapMgr::ShowTreasure(const fight::TreasurePaid& a_paid) {
  if (a_paid.nothing) return;
  struct Shown {
    SE sound;
    ID title;
    ID text;
    Item icon;
  };
  static constexpr Shown kPotions[] = {
      {SE::ZAM_SE_TREASURE_POTION, ID::ZAM_NOTIFY_TRESURE_002, ID::ZAM_NOTIFY_TRESURE_006, Item::SkillR},
      {SE::ZAM_SE_TREASURE_POTION, ID::ZAM_NOTIFY_TRESURE_003, ID::ZAM_NOTIFY_TRESURE_007, Item::SkillB},
      {SE::ZAM_SE_TREASURE_POTION, ID::ZAM_NOTIFY_TRESURE_004, ID::ZAM_NOTIFY_TRESURE_008, Item::SkillG},
  };
  Shown shown{};
  switch (a_paid.kind) {
    case Kind::Coin: shown = {SE::ZAM_SE_TREASURE_COIN, ID::ZAM_NOTIFY_TRESURE_000, kAmountGiven, Item::Coin}; break;
    case Kind::Life: shown = {SE::ZAM_SE_TREASURE_LIFE, ID::ZAM_NOTIFY_TRESURE_001, kAmountGiven, Item::Life}; break;
    case Kind::ComboBoost:
      shown = {SE::ZAM_SE_TREASURE_COMBO, ID::ZAM_NOTIFY_TRESURE_009, kAmountGiven, Item::Combo};
      break;
    case Kind::Skill: shown = kPotions[static_cast<size_t>(a_paid.gauge)]; break;
  }
  SoundMgr::PlaySE(shown.sound);
  Fill(OpenInfoWindow(kNotice), shown.title, shown.text, a_paid.amount, shown.icon);
}

void MapMgr::PayTreasure(fight::ChestColor a_color, fight::TreasureKind a_kind, int32_t a_sum,
                         int32_t a_multiplier, eSkill a_potion) {
  const int32_t gauge = a_potion == eSkill::None ? fight::kLowestGauge : static_cast<int32_t>(a_potion);
  ShowTreasure(fight::PayTreasure(SaveData::Instance(), a_color, a_kind, a_sum, a_multiplier, gauge, RandomDraw()));
}
