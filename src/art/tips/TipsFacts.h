#pragma once
// What the tips pictures show of the game's own rules: its numbers, the look of
// a new player's board and the icons of its buttons. The art knows no rule, so
// the resource catalogue hands these over from the tables when it is made; a
// picture that needs them before that is painted over as one with a missing
// sprite is, so the gap shows at once and fails the tests.

#include <string>

namespace art::tips {

struct TipsFacts {
  int bossSteps = 0;           // the steps the first boss gives
  int satanSteps = 0;          // the steps Satan gives
  int rebornOpenStage = 0;     // the stage level from which one may reincarnate
  bool onesShowDigit = false;  // a new player's board writes the 1 on a panel of 1
  std::string optionsIcon;     // the icon of the footer's options button
};

void SetTipsFacts(const TipsFacts& a_facts);
// Nothing until SetTipsFacts has been called.
const TipsFacts* GetTipsFacts();

}  // namespace art::tips
