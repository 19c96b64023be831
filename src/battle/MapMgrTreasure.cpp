// Treasure: what a chest holds, how much, and paying it with a sound and a
// two-second notice. Gold chests open on the board; the bronze and silver
// chests of the footer's button pay through the same operations.

#include "battle/MapMgr.h"
#include "core/Saturate.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "text/TextObj.h"
#include "ui/ResMgr.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIInfoWindow.h"

using Color = TreasureFlow::eColor;
using Type = TreasureFlow::eType;
using ID = TextData::eID;
using Item = ResMgr::eAdsItem;
using SE = SoundID::SE;

namespace {

constexpr float kNoticeTime = 2;
constexpr const char* kNotice = "InfoTreasure";
// The notice's line for coins, hearts and combo boosts: "+ " and the amount.
constexpr ID kAmountGiven = ID::ZAM_NOTIFY_TRESURE_005;

int32_t Val(Color a_color, Type a_type, int32_t a_num) {
  return TreasureFlow::CalcVal(a_color, a_type, a_num, SaveData::Instance().GetStageLv());
}

}  // namespace

TreasureFlow::eSeed MapMgr::CalcSeedId(Color a_color, bool a_isten) {
  const SaveData& save = SaveData::Instance();
  return TreasureFlow::CalcSeedId2(a_color, a_isten, save.IsSkillUsedAll(), save.m_PlayerLife);
}

TreasureFlow::eType MapMgr::CalcType(Color a_color, bool a_isten) {
  return TreasureFlow::CalcTypeSeed(TreasureFlow::m_Rand[static_cast<size_t>(CalcSeedId(a_color, a_isten))],
                                    RandomDraw());
}

// The coin bonus of reincarnation comes before the multiplier.
int32_t MapMgr::CalcCoinNum(Color a_color, int32_t a_pane, int32_t a_combo) {
  return SatMul(a_combo, SaveData::Instance().CalcGetRebornCoin(Val(a_color, Type::Coin, a_pane)));
}

int32_t MapMgr::CalcLifeNum(Color a_color, int32_t a_pane, int32_t a_combo_num) {
  return SatMul(a_combo_num, Val(a_color, Type::Life, a_pane));
}

int32_t MapMgr::CalcTreasureSkillNum(Color a_color, int32_t a_pane, int32_t a_combo_num, eSkill) {
  return SatMul(a_combo_num, Val(a_color, Type::Skill, a_pane));
}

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

void MapMgr::AddCoin(Color a_color, int32_t a_pane, int32_t a_combo) {
  SoundMgr::PlaySE(SE::ZAM_SE_TREASURE_COIN);
  const int32_t coins = CalcCoinNum(a_color, a_pane, a_combo);
  SaveData::Instance().AddCoin(coins);
  Fill(OpenInfoWindow(kNotice), ID::ZAM_NOTIFY_TRESURE_000, kAmountGiven, coins, Item::Coin);
}

void MapMgr::AddLife(Color a_color, int32_t a_pane, int32_t a_combo_num) {
  SoundMgr::PlaySE(SE::ZAM_SE_TREASURE_LIFE);
  const int32_t hearts = CalcLifeNum(a_color, a_pane, a_combo_num);
  SaveData::Instance().AddLife(hearts);
  Fill(OpenInfoWindow(kNotice), ID::ZAM_NOTIFY_TRESURE_001, kAmountGiven, hearts, Item::Life);
}

void MapMgr::AddTreasureSkill(Color a_color, int32_t a_pane, int32_t a_combo_num, eSkill a_skill_type) {
  SoundMgr::PlaySE(SE::ZAM_SE_TREASURE_POTION);
  const int32_t amount = CalcTreasureSkillNum(a_color, a_pane, a_combo_num, a_skill_type);
  // A gold chest's potion finds the emptiest gauge; a chest offered with a named
  // potion fills the gauge it named, so the notice and the gauge always agree.
  int32_t given = 0;
  int32_t shown = static_cast<int32_t>(a_skill_type);
  if (a_skill_type == eSkill::None)
    shown = SaveData::Instance().TreasureAddSkill(amount, given, RandomDraw());
  else
    SaveData::Instance().TreasureChargeSkill(shown, amount, given);
  struct Potion {
    ID title;
    ID text;
    Item icon;
  };
  static constexpr Potion kPotions[] = {
      {ID::ZAM_NOTIFY_TRESURE_002, ID::ZAM_NOTIFY_TRESURE_006, Item::SkillR},
      {ID::ZAM_NOTIFY_TRESURE_003, ID::ZAM_NOTIFY_TRESURE_007, Item::SkillB},
      {ID::ZAM_NOTIFY_TRESURE_004, ID::ZAM_NOTIFY_TRESURE_008, Item::SkillG},
  };
  const Potion& potion = kPotions[static_cast<size_t>(shown)];
  Fill(OpenInfoWindow(kNotice), potion.title, potion.text, given, potion.icon);
}

void MapMgr::AddCombo(Color a_color, int32_t, int32_t) {
  SoundMgr::PlaySE(SE::ZAM_SE_TREASURE_COMBO);
  const int32_t boost = Val(a_color, Type::ComboBoost, 0);
  SaveData::Instance().AddComboBoost(boost);
  Fill(OpenInfoWindow(kNotice), ID::ZAM_NOTIFY_TRESURE_009, kAmountGiven, boost, Item::Combo);
}

void MapMgr::OpenTreasureGold(int32_t a_sum, int32_t a_multiplier) {
  // Gold draws from seed A, which holds nothing but coins; a combo boost from
  // a gold chest would be worth nothing.
  switch (CalcType(Color::Gold, false)) {
    case Type::Coin: AddCoin(Color::Gold, a_sum, a_multiplier); break;
    case Type::Skill: AddTreasureSkill(Color::Gold, a_sum, a_multiplier, eSkill::None); break;
    case Type::Life: AddLife(Color::Gold, a_sum, a_multiplier); break;
    case Type::ComboBoost: break;
  }
}
