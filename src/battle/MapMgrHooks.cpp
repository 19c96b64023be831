// Where the board hands over to work that lives elsewhere: the flying copies,
// trails and shock rims, the skills, the gold treasure, the header widgets and
// the battle flow's part of building. Each body here is empty on purpose until
// that work lands; whoever brings one moves its body into their own file and
// deletes it from this one. The board's rules never wait on any of them.

#include "battle/MapMgr.h"

void MapMgr::OpenTreasureGold(int32_t, int32_t) {}
// The palette recolours with board::PaletteColour and board::Recolour; the
// slider's drag turns its row with board::RotateRow.
void MapMgr::TouchPalette(int32_t) {}
void MapMgr::UsedSkill() {}
bool MapMgr::TapTipsNotice() { return false; }
void MapMgr::OnPointerClickDelegateSkill(eSkill) {}
void MapMgr::OnPointerClickDelegateAds() {}
