#pragma once
// A board on its own game screen, dealt and read as a small text picture (see
// BoardPicture.h): "R4 R6 B1 / G2 X5 _".

#include <memory>
#include <string>
#include <string_view>

#include "BoardPicture.h"
#include "FreshGame.h"
#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "engine/Element.h"

namespace boardtest {

class BoardHarness {
 public:
  explicit BoardHarness(int32_t a_width = 6, int32_t a_height = 5);
  ~BoardHarness();

  MapMgr& map() { return *m_Map; }
  engine::Element& screen() { return *m_Screen; }

  // The board takes the picture's values, "." cells empty, every panel at rest.
  void Set(std::string_view a_picture);
  // The board's values, "." for an emptied cell. A panel on screen that does
  // not show its cell's value fails the test.
  std::string Picture() const;
  // One letter per cell for the state it last played: s stay, g group, t ten,
  // f tenfinish, in the picture's layout.
  std::string AnimPicture() const;
  // The current fight: stage level and enemy number, or Satan number when a_satan.
  void Fight(int32_t a_stage, int32_t a_enemy, bool a_satan = false);

 private:
  engine::ElementPtr m_Managers;
  engine::ElementPtr m_Screen;
  std::unique_ptr<MapMgr> m_Map;
};

}  // namespace boardtest
