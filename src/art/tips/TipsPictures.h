#pragma once
// Every tips picture, by what it shows; the comment gives its picture id.

#include "art/tips/TipsKit.h"

namespace art::tips {

// Moves and what they do to the enemy (TipsBoardPictures.cpp).
void SumIntoTappedPanel(Picture& a_p);    // 1
void SumStrikesAndRefills(Picture& a_p);  // 2
void TenGroupIsMarked(Picture& a_p);      // 5
void TenEraseStrikesHard(Picture& a_p);   // 6
void BiggerSumsAndCombos(Picture& a_p);   // 7
void CombosMultiply(Picture& a_p);        // 25
void ComboBoostAndReset(Picture& a_p);    // 26
void HoldShowsTheSum(Picture& a_p);       // 29

// Skills (TipsSkillPictures.cpp).
void EraserGaugeFull(Picture& a_p);     // 8
void EraserRemovesOne(Picture& a_p);    // 9
void SliderGaugeFull(Picture& a_p);     // 10
void SliderShiftsARow(Picture& a_p);    // 11
void PaletteGaugeFull(Picture& a_p);    // 12
void PaletteRecolours(Picture& a_p);    // 13
void GaugesFillByColour(Picture& a_p);  // 14

// Special panels (TipsPanelPictures.cpp).
void MaximumStopsGrowth(Picture& a_p);      // 15
void MaximumErasedAndRaised(Picture& a_p);  // 16
void ChestPanelArrives(Picture& a_p);       // 17
void ChestPanelsOpen(Picture& a_p);         // 18
void EnemyThrowsBlank(Picture& a_p);        // 19
void BlankCannotBeTapped(Picture& a_p);     // 20
void BlanksGoWithATenErase(Picture& a_p);   // 21

// Chests of the footer (TipsChestPictures.cpp).
void BronzeChestOffered(Picture& a_p);  // 22
void ChestOfferRunsOut(Picture& a_p);   // 23
void SilverChestByVideo(Picture& a_p);  // 30

// Coins, stages, reincarnation and options (TipsProgressPictures.cpp).
void CoinsForVictories(Picture& a_p);         // 3
void CoinCounterOpensUpgrades(Picture& a_p);  // 4
void EightStageCycle(Picture& a_p);           // 27
void ReincarnationTrade(Picture& a_p);        // 31
void MenuAndOptions(Picture& a_p);            // 37

// The fight (TipsBattlePictures.cpp).
void EnemyStrikesAndShuffles(Picture& a_p);  // 24
void SatanComes(Picture& a_p);               // 28
void BossIsTheFifth(Picture& a_p);           // 32
void BossEscapes(Picture& a_p);              // 33
void BossNeedsATenErase(Picture& a_p);       // 34
void LastHeart(Picture& a_p);                // 35
void HeartsRefill(Picture& a_p);             // 36

}  // namespace art::tips
