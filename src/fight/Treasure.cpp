/*
 * Turns a chest into a change on the record. Each amount starts from the same table lookup at the
 * record's stage level; coins, hearts and potions are then multiplied, while a combo boost is not.
 * PayTreasure computes the amount for a given kind and applies it at once, and OpenGoldChest draws
 * the kind first and then pays through it.
 */
#include "fight/Treasure.h"

#include "core/Saturate.h"
#include "save/SaveData.h"

namespace fight {

namespace {

int32_t Val(const SaveData& a_save, ChestColor a_color, TreasureKind a_kind, int32_t a_sum) {
  return TreasureFlow::CalcVal(a_color, a_kind, a_sum, a_save.GetStageLv());
}

}  // namespace

// The row depends on the life and skill use held at this moment, so ask for it before a payment
// changes the record.
TreasureFlow::eSeed SeedOf(const SaveData& a_save, ChestColor a_color, bool a_isten) {
  return TreasureFlow::CalcSeedId2(a_color, a_isten, a_save.IsSkillUsedAll(), a_save.m_PlayerLife);
}

int32_t CoinAmount(const SaveData& a_save, ChestColor a_color, int32_t a_sum,
                   int32_t a_multiplier) {
  return SatMul(a_multiplier,
                a_save.CalcGetRebornCoin(Val(a_save, a_color, TreasureKind::Coin, a_sum)));
}

int32_t LifeAmount(const SaveData& a_save, ChestColor a_color, int32_t a_sum,
                   int32_t a_multiplier) {
  return SatMul(a_multiplier, Val(a_save, a_color, TreasureKind::Life, a_sum));
}

int32_t PotionAmount(const SaveData& a_save, ChestColor a_color, int32_t a_sum,
                     int32_t a_multiplier) {
  return SatMul(a_multiplier, Val(a_save, a_color, TreasureKind::Skill, a_sum));
}

// The sum is passed as 0 and no multiplier is taken, so a long combo does not raise the number of
// boosts.
int32_t ComboBoostAmount(const SaveData& a_save, ChestColor a_color) {
  return Val(a_save, a_color, TreasureKind::ComboBoost, 0);
}

// The gauge in the result means something only for a potion; for the other kinds it keeps its
// default 0, which is also red's number.
TreasurePaid PayTreasure(SaveData& a_save, ChestColor a_color, TreasureKind a_kind, int32_t a_sum,
                         int32_t a_multiplier, int32_t a_gauge, const board::Draw& a_draw) {
  TreasurePaid paid;
  paid.kind = a_kind;
  switch (a_kind) {
    case TreasureKind::Coin:
      paid.amount = CoinAmount(a_save, a_color, a_sum, a_multiplier);
      a_save.AddCoin(paid.amount);
      break;
    case TreasureKind::Life:
      paid.amount = LifeAmount(a_save, a_color, a_sum, a_multiplier);
      a_save.AddLife(paid.amount);
      break;
    case TreasureKind::Skill: {
      const int32_t potion = PotionAmount(a_save, a_color, a_sum, a_multiplier);
      // A gold chest's potion finds the emptiest gauge; a chest offered with a
      // named potion fills the gauge it named.
      if (a_gauge == kLowestGauge) {
        // The record picks the gauge itself and returns which one it was. This is the one branch
        // that uses a_draw.
        paid.gauge = a_save.TreasureAddSkill(potion, paid.amount, a_draw);
      } else {
        paid.gauge = a_gauge;
        a_save.TreasureChargeSkill(a_gauge, potion, paid.amount);
      }
      break;
    }
    case TreasureKind::ComboBoost:
      paid.amount = ComboBoostAmount(a_save, a_color);
      a_save.AddComboBoost(paid.amount);
      break;
  }
  return paid;
}

TreasurePaid OpenGoldChest(SaveData& a_save, int32_t a_sum, int32_t a_multiplier,
                           const board::Draw& a_draw) {
  // Gold draws from seed A, which holds nothing but coins; a combo boost from
  // a gold chest would be worth nothing.
  const auto seed = static_cast<size_t>(SeedOf(a_save, ChestColor::Gold, false));
  // The seed serves as an index into m_Rand, so the rows must stay in the order of the eSeed
  // values. The kind is drawn before any tie between gauges, and a replayed sequence of draws
  // depends on that order.
  const TreasureKind kind = TreasureFlow::CalcTypeSeed(TreasureFlow::m_Rand[seed], a_draw);
  if (kind == TreasureKind::ComboBoost) {
    TreasurePaid none;
    none.kind = kind;
    none.nothing = true;
    return none;
  }
  return PayTreasure(a_save, ChestColor::Gold, kind, a_sum, a_multiplier, kLowestGauge, a_draw);
}

}  // namespace fight
