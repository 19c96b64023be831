#pragma once
// What a treasure chest holds. Its colour and the player's situation pick a
// row of weights (a seed), one draw over the row picks the kind of reward, and
// the amount table gives its size. Gold chests lie on the board; bronze and
// silver ones are offered by the footer's chest button.
//
// The tables know no record: the callers bring the hearts, the gauges and the
// stage level.

#include <array>
#include <cstdint>
#include <functional>

class TreasureFlow {
 public:
  enum class eColor : int32_t { Bronze = 0, Silver = 1, Gold = 2 };
  enum class eType : int32_t { Life = 0, Skill = 1, ComboBoost = 2, Coin = 3 };
  enum class eSeed : int32_t { A = 0, B, B2, C, D, E, F, G, H };

  static constexpr int32_t kColorNum = 3;
  static constexpr int32_t kTypeNum = 4;
  static constexpr int32_t kSeedNum = 9;

  // One weight in percent per kind of reward; every row adds up to 100.
  using Weights = std::array<int32_t, kTypeNum>;
  // A uniform whole number in [min, max): the game's random stream or a test's list.
  using Draw = std::function<int32_t(int32_t a_min, int32_t a_max)>;

  static const std::array<Weights, kSeedNum> m_Rand;
  // By kind, one amount per colour.
  static const std::array<std::array<int32_t, kColorNum>, kTypeNum> m_GetItemInfo;

  // The seed of a chest: gold always draws from A; bronze and silver by the
  // hearts left (a_life) and by whether the board shows a ten-erase
  // (a_isten) and every gauge is full (a_skillgaugefull).
  static eSeed CalcSeedId2(eColor a_color, bool a_isten, bool a_skillgaugefull, int32_t a_life);

  // One kind drawn from a row of weights. Each kind with a weight draws over
  // what the kinds before it left, both ends included, and is taken when the
  // draw falls below its weight; so the last weighted kind takes whatever is
  // left, and a row of zeros gives coins.
  static eType CalcTypeSeed(const Weights& a_list, const Draw& a_draw);

  // The base amount of a reward at stage level a_stage_lv. Gold coins grow
  // with the erased sum a_num: L x S x (400 + 10 S); every other amount is
  // the table's, coins times the stage level. Saturates instead of overflowing.
  static int32_t CalcVal(eColor a_color, eType a_type, int32_t a_num, int32_t a_stage_lv);
};
