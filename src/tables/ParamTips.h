#pragma once
// The tips: 27 short lessons of one to three pages, each page a text and a
// picture. The table's order (its positions) is the order they are checked
// for announcement and listed in; the picture ids index the catalogue's tips
// pictures, 1 to 37.

#include <array>
#include <cstdint>
#include <vector>

#include "text/TextData.h"

class ParamTips {
 public:
  struct Mess {
    TextData::eID mess_id;
    int32_t img_id;
  };

  int32_t m_Id = 0;           // the number in the tip's name; positions, not this, index the flags
  bool m_CoerceDisp = false;  // opens the tips window at once instead of a notification
  bool m_ListEntry = false;   // offered again from the options menu
  TextData::eID m_TitleId = TextData::eID::ZAM_TIPS_TITLE_00_000;
  std::vector<Mess> m_Mes;

  static int32_t GetTipsNum();
  // The tip at table position a_position, 0 ... GetTipsNum() - 1.
  static const ParamTips& Get(int32_t a_position);
};

class ParamTipsData {
 public:
  // Table positions; tips 20 and 23 to 26 were slotted in between older ones.
  enum class eTips : int32_t {
    ID0 = 0,
    ID1,
    ID2,
    ID3,
    ID4,
    ID5,
    ID6,
    ID7,
    ID8,
    ID9,
    ID10,
    ID11,
    ID12,
    ID20,
    ID13,
    ID23,
    ID24,
    ID25,
    ID26,
    ID14,
    ID19,
    ID15,
    ID21,
    ID22,
    ID16,
    ID17,
    ID18,
    COUNT,
  };
  static constexpr int32_t kCount = static_cast<int32_t>(eTips::COUNT);

  static const std::array<ParamTips, kCount>& m_TipsParam();
};
