/*
 * Reads the chest offer from the record as a colour and a content, and both the amount shown and
 * the payment start from that same reading, so they agree on what is offered. OfferOfChest and
 * OfferedAmount leave the record as it is; the video counters are written on their own, and
 * TakeOfferedChest pays and then closes the offer through GetAdsBox.
 */
#include "fight/ChestOffer.h"

#include "core/Saturate.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"

namespace fight {

// Every box type other than silver reads as bronze, whereas an unknown item yields no chest at
// all.
std::optional<OfferedChest> OfferOfChest(const SaveData& a_save) {
  OfferedChest chest;
  chest.color =
      a_save.m_AdsBoxType == SaveData::kAdsBoxSilver ? ChestColor::Silver : ChestColor::Bronze;
  const int32_t item = a_save.m_AdsBoxItemType;
  switch (item) {
    case SaveData::kAdsItemCoin:
      chest.kind = TreasureKind::Coin;
      break;
    case SaveData::kAdsItemCombo:
      chest.kind = TreasureKind::ComboBoost;
      break;
    case SaveData::kAdsItemLife:
      chest.kind = TreasureKind::Life;
      break;
    // The potion items are consecutive, so the distance from the first is the gauge:
    // kAdsItemSkillR + 2 gives gauge 2.
    case SaveData::kAdsItemSkillR:
    case SaveData::kAdsItemSkillR + 1:
    case SaveData::kAdsItemSkillR + 2:
      chest.kind = TreasureKind::Skill;
      chest.gauge = item - SaveData::kAdsItemSkillR;
      break;
    default:
      return std::nullopt;
  }
  return chest;
}

int32_t OfferedAmount(const SaveData& a_save) {
  const std::optional<OfferedChest> chest = OfferOfChest(a_save);
  if (!chest) return 0;
  const int32_t sum = ParamCalc::m_AdsBoxPane;
  switch (chest->kind) {
    case TreasureKind::Coin:
      return CoinAmount(a_save, chest->color, sum, 1);
    case TreasureKind::ComboBoost:
      return ComboBoostAmount(a_save, chest->color);
    case TreasureKind::Life:
      return LifeAmount(a_save, chest->color, sum, 1);
    case TreasureKind::Skill:
      return ParamCalc::CalcRebornVal(RebornType::SkillHealUp,
                                      PotionAmount(a_save, chest->color, sum, 1));
  }
  return 0;
}

void VideoShown(SaveData& a_save) {
  a_save.m_RecodeAdsPlayCount = SatAdd<int64_t>(a_save.m_RecodeAdsPlayCount, 1);
}

void ChestVideoWatched(SaveData& a_save) {
  a_save.m_AdsOpenCount = SatAdd(a_save.m_AdsOpenCount, 1);
  a_save.m_AdsClickCount = 0;
}

std::optional<TreasurePaid> TakeOfferedChest(SaveData& a_save, const board::Draw& a_draw) {
  std::optional<TreasurePaid> paid;
  if (const std::optional<OfferedChest> chest = OfferOfChest(a_save))
    paid = PayTreasure(a_save, chest->color, chest->kind, ParamCalc::m_AdsBoxPane, 1, chest->gauge,
                       a_draw);
  // Stands outside the condition: an offer of unknown content pays nothing but is closed all the
  // same.
  a_save.GetAdsBox();
  return paid;
}

}  // namespace fight
