/*
 * Builds the table of tips on first use and hands out its rows by position. Position and m_Id part
 * ways after the thirteenth row: position 13 holds tip 20 and position 14 holds tip 13. Code that
 * finds a tip through ParamTipsData::eTips therefore relies on the rows and the enumerators
 * standing in the same order.
 */
#include "tables/ParamTips.h"

namespace {

using ID = TextData::eID;

// The table below can be written as one call per tip because this fills the fields from its
// arguments. The pages come in by value and are moved into the row, which spares a second copy of
// the vector.
ParamTips Tip(int32_t a_id, bool a_coerce, bool a_list, ID a_title,
              std::vector<ParamTips::Mess> a_pages) {
  ParamTips tip;
  tip.m_Id = a_id;
  tip.m_CoerceDisp = a_coerce;
  tip.m_ListEntry = a_list;
  tip.m_TitleId = a_title;
  tip.m_Mes = std::move(a_pages);
  return tip;
}

// Names for the two neighbouring bool arguments of Tip; bare literals in the wrong order would
// compile unnoticed.
constexpr bool kAtOnce = true, kNotify = false;
constexpr bool kListed = true, kUnlisted = false;

}  // namespace

// The rows own vectors, so the table is built at run time, by the first caller. Being a
// function-local static, it is complete even for a static initializer elsewhere that asks early,
// and references into it stay valid until the program exits.
const std::array<ParamTips, ParamTipsData::kCount>& ParamTipsData::m_TipsParam() {
  // A row moved without its eTips entry makes that enumerator name a different tip. kCount comes
  // from the enum, so a row too many fails to compile, while a row too few still compiles and
  // leaves a default tip without pages at the end.
  static const std::array<ParamTips, kCount> table = {
      Tip(0, kAtOnce, kListed, ID::ZAM_TIPS_TITLE_00_000, {{ID::ZAM_TIPS_HINT_00_000, 1}}),
      Tip(1, kAtOnce, kListed, ID::ZAM_TIPS_TITLE_01_000,
          {{ID::ZAM_TIPS_HINT_01_000, 2}, {ID::ZAM_TIPS_HINT_01_001, 2}}),
      Tip(2, kAtOnce, kListed, ID::ZAM_TIPS_TITLE_02_000,
          {{ID::ZAM_TIPS_HINT_02_000, 3},
           {ID::ZAM_TIPS_HINT_02_001, 3},
           {ID::ZAM_TIPS_HINT_02_002, 4}}),
      Tip(3, kAtOnce, kListed, ID::ZAM_TIPS_TITLE_03_000,
          {{ID::ZAM_TIPS_HINT_03_000, 5}, {ID::ZAM_TIPS_HINT_03_001, 6}}),
      Tip(4, kNotify, kListed, ID::ZAM_TIPS_TITLE_04_000,
          {{ID::ZAM_TIPS_HINT_04_000, 6}, {ID::ZAM_TIPS_HINT_04_001, 7}}),
      Tip(5, kNotify, kListed, ID::ZAM_TIPS_TITLE_05_000,
          {{ID::ZAM_TIPS_HINT_05_000, 8}, {ID::ZAM_TIPS_HINT_05_001, 9}}),
      Tip(6, kNotify, kListed, ID::ZAM_TIPS_TITLE_06_000,
          {{ID::ZAM_TIPS_HINT_06_000, 10}, {ID::ZAM_TIPS_HINT_06_001, 11}}),
      Tip(7, kNotify, kListed, ID::ZAM_TIPS_TITLE_07_000,
          {{ID::ZAM_TIPS_HINT_07_000, 12}, {ID::ZAM_TIPS_HINT_07_001, 13}}),
      Tip(8, kNotify, kListed, ID::ZAM_TIPS_TITLE_08_000,
          {{ID::ZAM_TIPS_HINT_08_000, 14}, {ID::ZAM_TIPS_HINT_08_001, 14}}),
      Tip(9, kNotify, kListed, ID::ZAM_TIPS_TITLE_09_000,
          {{ID::ZAM_TIPS_HINT_09_000, 15}, {ID::ZAM_TIPS_HINT_09_001, 16}}),
      Tip(10, kNotify, kListed, ID::ZAM_TIPS_TITLE_10_000,
          {{ID::ZAM_TIPS_HINT_10_000, 17},
           {ID::ZAM_TIPS_HINT_10_001, 18},
           {ID::ZAM_TIPS_HINT_10_002, 18}}),
      Tip(11, kNotify, kListed, ID::ZAM_TIPS_TITLE_11_000,
          {{ID::ZAM_TIPS_HINT_11_000, 19},
           {ID::ZAM_TIPS_HINT_11_001, 20},
           {ID::ZAM_TIPS_HINT_11_002, 21}}),
      Tip(12, kNotify, kListed, ID::ZAM_TIPS_TITLE_12_000,
          {{ID::ZAM_TIPS_HINT_12_000, 22},
           {ID::ZAM_TIPS_HINT_12_001, 22},
           {ID::ZAM_TIPS_HINT_12_002, 23}}),
      Tip(20, kNotify, kListed, ID::ZAM_TIPS_TITLE_20_000,
          {{ID::ZAM_TIPS_HINT_20_000, 30},
           {ID::ZAM_TIPS_HINT_20_001, 30},
           {ID::ZAM_TIPS_HINT_20_002, 23}}),
      Tip(13, kNotify, kListed, ID::ZAM_TIPS_TITLE_13_000,
          {{ID::ZAM_TIPS_HINT_13_000, 24}, {ID::ZAM_TIPS_HINT_13_001, 24}}),
      Tip(23, kAtOnce, kListed, ID::ZAM_TIPS_TITLE_23_000,
          {{ID::ZAM_TIPS_HINT_23_000, 32}, {ID::ZAM_TIPS_HINT_23_001, 33}}),
      Tip(24, kAtOnce, kListed, ID::ZAM_TIPS_TITLE_24_000, {{ID::ZAM_TIPS_HINT_24_000, 34}}),
      Tip(25, kAtOnce, kListed, ID::ZAM_TIPS_TITLE_25_000,
          {{ID::ZAM_TIPS_HINT_25_000, 35}, {ID::ZAM_TIPS_HINT_25_001, 36}}),
      Tip(26, kAtOnce, kListed, ID::ZAM_TIPS_TITLE_26_000,
          {{ID::ZAM_TIPS_HINT_26_000, 37}, {ID::ZAM_TIPS_HINT_26_001, 37}}),
      Tip(14, kAtOnce, kListed, ID::ZAM_TIPS_TITLE_14_000,
          {{ID::ZAM_TIPS_HINT_14_000, 25},
           {ID::ZAM_TIPS_HINT_14_001, 26},
           {ID::ZAM_TIPS_HINT_14_002, 26}}),
      Tip(19, kAtOnce, kListed, ID::ZAM_TIPS_TITLE_19_000, {{ID::ZAM_TIPS_HINT_19_000, 29}}),
      Tip(15, kNotify, kListed, ID::ZAM_TIPS_TITLE_15_000, {{ID::ZAM_TIPS_HINT_15_000, 27}}),
      Tip(21, kAtOnce, kListed, ID::ZAM_TIPS_TITLE_21_000, {{ID::ZAM_TIPS_HINT_21_000, 31}}),
      // The four Satan tips share one picture and are told once, never listed.
      Tip(22, kAtOnce, kUnlisted, ID::ZAM_TIPS_TITLE_22_000, {{ID::ZAM_TIPS_HINT_22_000, 28}}),
      Tip(16, kAtOnce, kUnlisted, ID::ZAM_TIPS_TITLE_16_000, {{ID::ZAM_TIPS_HINT_16_000, 28}}),
      Tip(17, kAtOnce, kUnlisted, ID::ZAM_TIPS_TITLE_17_000, {{ID::ZAM_TIPS_HINT_17_000, 28}}),
      Tip(18, kAtOnce, kUnlisted, ID::ZAM_TIPS_TITLE_18_000, {{ID::ZAM_TIPS_HINT_18_000, 28}}),
  };
  return table;
}

int32_t ParamTips::GetTipsNum() {
  return ParamTipsData::kCount;
}

// Throws std::out_of_range for a position outside the table; a negative one turns into a huge
// unsigned index and throws too. Tip 20 is reached with 13, the value of eTips::ID20.
const ParamTips& ParamTips::Get(int32_t a_position) {
  return ParamTipsData::m_TipsParam().at(a_position);
}
