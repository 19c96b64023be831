/*
 * Judges an upgrade from the record in OfferOf, which the highlight and the purchase both rely on,
 * so that what is shown as buyable and what can be bought follow one rule.
 */
#include "fight/Upgrades.h"

#include "save/SaveData.h"

namespace fight {

UpgradeOffer OfferOf(const SaveData& a_save, UpgradeType a_type, bool a_stepBattle) {
  const ParamUpgrade& p = ParamUpgrade::GetParam(a_type);
  UpgradeOffer offer;
  offer.level = a_save.GetUpgradeCount(a_type);
  // The price belongs to the level above the current one: at level 3 it is that of level 4.
  offer.price = p.GetPrice(offer.level + 1, a_save.GetStageLv());
  offer.available = a_save.IsUpgUnlock(a_type) && (!p.IsStepOnly() || a_stepBattle);
  // Coins equal to the price are enough. At m_ValMax the row stays available but is no longer
  // buyable.
  offer.buyable = offer.available && offer.level < p.m_ValMax && a_save.m_CoinNum >= offer.price;
  return offer;
}

bool AnyBuyable(const SaveData& a_save, bool a_stepBattle) {
  for (int32_t t = 0; t < ParamUpgrade::kNum; ++t)
    if (OfferOf(a_save, static_cast<UpgradeType>(t), a_stepBattle).buyable) return true;
  return false;
}

Purchase BuyUpgrade(SaveData& a_save, UpgradeType a_type, bool a_stepBattle) {
  const UpgradeOffer offer = OfferOf(a_save, a_type, a_stepBattle);
  Purchase purchase;
  purchase.price = offer.price;
  if (offer.buyable) {
    a_save.SubCoin(offer.price);
    a_save.Upgrade(a_type);
    purchase.bought = true;
  }
  purchase.level = a_save.GetUpgradeCount(a_type);
  purchase.coinsLeft = a_save.m_CoinNum;
  return purchase;
}

}  // namespace fight
