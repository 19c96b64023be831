#pragma once
// Buying upgrades with coins: what the upgrade window's row of an upgrade
// offers, and the purchase, as operations on the record.

#include <cstdint>

#include "tables/ParamUpgrade.h"

class SaveData;

namespace fight {

struct UpgradeOffer {
  int32_t level = 0;
  // The price of the next level; shown even when it cannot be bought.
  int32_t price = 0;
  // Unlocked, and, for an upgrade of a boss's steps, offered in a fight
  // counted in steps.
  bool available = false;
  // Available, below its highest level and within the coins.
  bool buyable = false;
};
// a_stepBattle: the fight is against an enemy counted in steps.
UpgradeOffer OfferOf(const SaveData& a_save, UpgradeType a_type, bool a_stepBattle);

struct Purchase {
  bool bought = false;
  int32_t price = 0;
  // The level the upgrade has after the purchase (or still has).
  int32_t level = 0;
  int32_t coinsLeft = 0;
};
// Some upgrade can be bought now: what the coin counter's highlight follows.
bool AnyBuyable(const SaveData& a_save, bool a_stepBattle);

// Buys the next level when the offer allows it; otherwise nothing changes.
Purchase BuyUpgrade(SaveData& a_save, UpgradeType a_type, bool a_stepBattle);

}  // namespace fight
