// The tips pictures, "tips/1" ... "tips/37". Several pages share a picture
// where their texts tell one story.

#include <string>

#include "art/ArtFamilies.h"
#include "art/tips/TipsPictures.h"

namespace art {
namespace {

using namespace tips;

// Pairs a picture's number with the function that paints it.
struct Entry {
  int id;
  PictureFn draw;
};

// Names come from the id, not from the row's position, so rows may be reordered without renaming a
// picture.
constexpr Entry kPictures[] = {
    {1, SumIntoTappedPanel},
    {2, SumStrikesAndRefills},
    {3, CoinsForVictories},
    {4, CoinCounterOpensUpgrades},
    {5, TenGroupIsMarked},
    {6, TenEraseStrikesHard},
    {7, BiggerSumsAndCombos},
    {8, EraserGaugeFull},
    {9, EraserRemovesOne},
    {10, SliderGaugeFull},
    {11, SliderShiftsARow},
    {12, PaletteGaugeFull},
    {13, PaletteRecolours},
    {14, GaugesFillByColour},
    {15, MaximumStopsGrowth},
    {16, MaximumErasedAndRaised},
    {17, ChestPanelArrives},
    {18, ChestPanelsOpen},
    {19, EnemyThrowsBlank},
    {20, BlankCannotBeTapped},
    {21, BlanksGoWithATenErase},
    {22, BronzeChestOffered},
    {23, ChestOfferRunsOut},
    {24, EnemyStrikesAndShuffles},
    {25, CombosMultiply},
    {26, ComboBoostAndReset},
    {27, EightStageCycle},
    {28, SatanComes},
    {29, HoldShowsTheSum},
    {30, SilverChestByVideo},
    {31, ReincarnationTrade},
    {32, BossIsTheFifth},
    {33, BossEscapes},
    {34, BossNeedsATenErase},
    {35, LastHeart},
    {36, HeartsRefill},
    {37, MenuAndOptions},
};

}  // namespace

// Registers one painter per row under a name built from its id: the row with id 7 becomes
// "tips/7".
void AddTipsArt(SpriteTable& a_table) {
  for (const Entry& entry : kPictures) {
    // The lambda captures this local copy by value, so it holds no reference to the loop variable
    // when it is called later.
    const PictureFn draw = entry.draw;
    a_table.Add("tips/" + std::to_string(entry.id), [draw](Canvas& a_c) {
      // Each call wraps the given canvas in a new Picture, which lives only until the lambda
      // returns.
      Picture picture(a_c);
      draw(picture);
      // The picture functions leave this call to their caller, so it has to follow draw.
      picture.Finish();
    });
  }
}

}  // namespace art
