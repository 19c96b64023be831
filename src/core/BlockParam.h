#pragma once
// The saved form of one board panel: its number and its kind. The board keeps the
// same two values on every panel and copies them in and out of the save record.

#include <cstdint>

struct BlockParam {
  int32_t m_Num = 0;
  int32_t m_BlockId = 0;  // a ParamDefine::Block value

  void Set(const BlockParam& a_param) { *this = a_param; }
  friend bool operator==(const BlockParam&, const BlockParam&) = default;
};
