#pragma once
// A board on its own game screen, set and read as a small text picture so each
// case reads like the situation it describes:
//   "R4 R6 B1 / G2 X5 _"
// rows from the top separated by "/" or new lines, cells from the left; a cell is
// a kind letter and its number: R red, B blue, G green, X gold chest, "_" a blank
// panel (number 1) and "." an empty cell.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "FreshGame.h"
#include "battle/MapMgr.h"
#include "engine/Element.h"

// Panels in failure messages read as they do in pictures.
void PrintTo(const BlockParam& a_param, std::ostream* a_out);

namespace boardtest {

class BoardHarness {
 public:
  explicit BoardHarness(int32_t a_width = 6, int32_t a_height = 5);
  ~BoardHarness();

  MapMgr& map() { return *m_Map; }
  engine::Element& screen() { return *m_Screen; }

  // Every cell takes the picture's value, shown (or hidden for "."), at rest.
  void Set(std::string_view a_picture);
  std::string Picture() const;
  // One letter per cell for the state it last played: s stay, g group, t ten,
  // f tenfinish, in the picture's layout.
  std::string AnimPicture() const;
  // The group labels of the last search, as numbers in the picture's layout.
  std::string LabelPicture() const;
  // The current fight: stage level and enemy number, or Satan number when a_satan.
  void Fight(int32_t a_stage, int32_t a_enemy, bool a_satan = false);

  static std::string Cell(const BlockObject::Param& a_param);
  static BlockObject::Param ParseCell(std::string_view a_token, bool* a_empty = nullptr);

 private:
  template <class F>
  std::string Draw(F a_cell) const;

  engine::ElementPtr m_Managers;
  engine::ElementPtr m_Screen;
  std::unique_ptr<MapMgr> m_Map;
};

}  // namespace boardtest
