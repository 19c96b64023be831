#pragma once
// The chest the footer's button offers: bronze (taken with a touch) or silver
// (opened by a video), holding coins, a combo boost, a heart or a named
// potion, as the record keeps the offer. Taking it pays it with S = 10 and
// M = 1 and ends the offer.

#include <cstdint>
#include <optional>

#include "board/Draw.h"
#include "fight/Treasure.h"

class SaveData;

namespace fight {

struct OfferedChest {
  ChestColor color = ChestColor::Bronze;
  TreasureKind kind = TreasureKind::Coin;
  // The gauge a potion names (red 0, blue 1, green 2).
  int32_t gauge = kLowestGauge;
};
// What the record offers; nothing for a content it does not know.
std::optional<OfferedChest> OfferOfChest(const SaveData& a_save);

// What taking it will pay, as its window shows it: a potion with the
// skill-recovery bonus, as it charges the gauge.
int32_t OfferedAmount(const SaveData& a_save);

// A rewarded video starts: the records count it.
void VideoShown(SaveData& a_save);
// A silver chest's video was watched to the end: it counts as opened, and the
// moves toward the next offer start again. Taking it follows.
void ChestVideoWatched(SaveData& a_save);

// Pays the chest on offer and ends the offer; what it paid, if anything.
std::optional<TreasurePaid> TakeOfferedChest(SaveData& a_save, const board::Draw& a_draw);

}  // namespace fight
