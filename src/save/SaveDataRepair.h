#pragma once
// Mends the values of a record read from a file that no rule of the game could
// have written there, so a hand-edited or half-broken file never crashes the game
// or indexes a table out of bounds. Each value is moved to the nearest valid one;
// a saved panel of an unknown kind is dropped, which leaves that cell as built.
// A saved board longer than the board is cut to one entry a cell, and the
// upcoming row's list, which the game never writes, is dropped.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SaveData;

class SaveDataRepair {
 public:
  // Cells of the board the game builds (the grid setting, 6 x 5 by default).
  static size_t BoardCells();
  // The highest number a panel may hold at any reincarnation level.
  static int32_t PanelNumMax();
  // One line per field that was changed, when a_notes is given.
  static void Apply(SaveData& a_record, std::vector<std::string>* a_notes);
};
