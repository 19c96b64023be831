#pragma once
// The small mark at the top of the screen while the game runs at the fast
// pace: the setting is kept across runs, so it is never a hidden one.

#include "engine/Element.h"

class GameHost;

class FastMark {
 public:
  // Shows the mark over everything on a_host's screen, or takes it away.
  void Set(GameHost& a_host, bool a_fast);

 private:
  engine::ElementRef m_Mark;
};
