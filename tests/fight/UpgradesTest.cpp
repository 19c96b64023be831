/*
 * Checks the buying of upgrades: what is offered at which price, what a purchase changes on the
 * record, and when it is refused. Each test resets the record, sets coins, levels or unlocks, then
 * compares the answers of OfferOf, BuyUpgrade or AnyBuyable with what the record holds. The bool
 * passed last says whether the fight goes in steps, which the upgrade for a boss's steps needs.
 */
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "fight/Upgrades.h"

namespace {

using UpgradesTest = fighttest::FightTest;

TEST_F(UpgradesTest, APurchasePaysThePriceOfTheNextLevelAndRaisesIt) {
  Save().Init();
  // Enough for the first level but not for both: 2500 - 1000 leaves 1500, short of the 2000 for
  // the second.
  Save().m_CoinNum = 2500;
  const fight::UpgradeOffer offer = fight::OfferOf(Save(), UpgradeType::PaneRed, false);
  // The offer names the level already owned, while its price is that of the level above.
  EXPECT_EQ(offer.level, 0);
  EXPECT_EQ(offer.price, 1000);
  EXPECT_TRUE(offer.buyable);

  const fight::Purchase first = fight::BuyUpgrade(Save(), UpgradeType::PaneRed, false);
  EXPECT_TRUE(first.bought);
  EXPECT_EQ(first.price, 1000);
  EXPECT_EQ(first.level, 1);
  EXPECT_EQ(first.coinsLeft, 1500);
  // The second level costs twice the first, more than is left.
  const fight::Purchase second = fight::BuyUpgrade(Save(), UpgradeType::PaneRed, false);
  EXPECT_FALSE(second.bought);
  // A refused purchase still reports the price it would have cost, with the level unchanged.
  EXPECT_EQ(second.price, 2000);
  EXPECT_EQ(second.level, 1);
  EXPECT_EQ(Save().m_CoinNum, 1500);
  EXPECT_EQ(Save().GetUpgradeCount(UpgradeType::PaneRed), 1);
}

TEST_F(UpgradesTest, WhatCannotBeBoughtChangesNothing) {
  struct Case {
    const char* why;
    UpgradeType type;
    bool locked;
    bool atMax;
    bool stepBattle;
    bool available;
  };
  for (const Case& row :
       {Case{"locked", UpgradeType::SkillBlue, true, false, false, false},
        Case{"at its highest level", UpgradeType::SkillRed, false, true, false, true},
        Case{"a boss's steps away from a fight in steps", UpgradeType::SatanBattleTurnUp, false,
             false, false, false}}) {
    SCOPED_TRACE(row.why);
    Save().Init();
    // Close to the top of the 32-bit range, so no refusal below can be for lack of coins.
    Save().m_CoinNum = 2000000000;
    Save().SetUpgUnlock(row.type, !row.locked);
    const int32_t levels = row.atMax ? ParamUpgrade::GetParam(row.type).m_ValMax : 0;
    Save().m_Upgrade[static_cast<size_t>(row.type)] = levels;

    const fight::UpgradeOffer offer = fight::OfferOf(Save(), row.type, row.stepBattle);
    // Available and buyable differ: an upgrade at its highest level is still available, yet cannot
    // be bought.
    EXPECT_EQ(offer.available, row.available);
    EXPECT_FALSE(offer.buyable);
    EXPECT_FALSE(fight::BuyUpgrade(Save(), row.type, row.stepBattle).bought);
    EXPECT_EQ(Save().m_CoinNum, 2000000000);
    EXPECT_EQ(Save().GetUpgradeCount(row.type), levels);
  }
}

TEST_F(UpgradesTest, ABossStepsUpgradeIsBoughtInAFightInStepsAtAPriceThatGrowsWithTheStage) {
  Save().Init();
  Save().m_NowStageLevel = 7;
  Save().m_CoinNum = 20000;
  const int32_t price = ParamUpgrade::GetParam(UpgradeType::SatanBattleTurnUp).GetPrice(1, 7);
  // Without a higher price at stage 7 than at stage 1, the purchase below could not show that the
  // stage counts.
  ASSERT_GT(price, ParamUpgrade::GetParam(UpgradeType::SatanBattleTurnUp).GetPrice(1, 1));
  const fight::Purchase purchase = fight::BuyUpgrade(Save(), UpgradeType::SatanBattleTurnUp, true);
  EXPECT_TRUE(purchase.bought);
  EXPECT_EQ(purchase.price, price);
  EXPECT_EQ(purchase.coinsLeft, 20000 - price);
}

TEST_F(UpgradesTest, TheCoinCounterLightsWhenSomeUpgradeCanBeBought) {
  Save().Init();
  Save().m_CoinNum = 999;
  EXPECT_FALSE(fight::AnyBuyable(Save(), false)) << "every first level costs 1000 or more";
  Save().m_CoinNum = 1000;
  EXPECT_TRUE(fight::AnyBuyable(Save(), false));
  // The 1000 coins are still there and the fight counts as one in steps, so the locks alone
  // explain the refusal.
  Save().m_UpgradeUnlock.fill(false);
  EXPECT_FALSE(fight::AnyBuyable(Save(), true)) << "nothing unlocked";
}

}  // namespace
