#include "tables/TreasureFlow.h"

#include <string>

#include "core/Log.h"
#include "core/Saturate.h"

using Seed = TreasureFlow::eSeed;

namespace {

constexpr int32_t kLifeOne = 1;
constexpr int32_t kLifeFull = 5;

// By hearts (1; 2 to 4; 5), then by column: 0 a ten-erase shown and every
// gauge full, +1 without a ten-erase, +2 without every gauge full.
constexpr Seed kSilverSeeds[3][4] = {
    {Seed::B, Seed::B, Seed::B, Seed::B},
    {Seed::C, Seed::B2, Seed::D, Seed::E},
    {Seed::F, Seed::A, Seed::G, Seed::H},
};
constexpr Seed kBronzeSeeds[3][4] = {
    {Seed::E, Seed::E, Seed::E, Seed::E},
    {Seed::E, Seed::E, Seed::E, Seed::E},
    {Seed::H, Seed::H, Seed::H, Seed::H},
};

template <class E>
constexpr size_t Index(E a_value) {
  return static_cast<size_t>(a_value);
}

}  // namespace

//                                                    Life Skill Combo Coin
const std::array<TreasureFlow::Weights, TreasureFlow::kSeedNum> TreasureFlow::m_Rand = {{
    {0, 0, 0, 100},   // A
    {70, 0, 0, 30},   // B
    {15, 0, 0, 85},   // B2
    {15, 0, 25, 60},  // C
    {10, 20, 20, 50}, // D
    {5, 20, 0, 75},   // E
    {0, 0, 30, 70},   // F
    {0, 20, 20, 60},  // G
    {0, 25, 0, 75},   // H
}};

//                                                                        Bronze Silver Gold
const std::array<std::array<int32_t, TreasureFlow::kColorNum>, TreasureFlow::kTypeNum> TreasureFlow::m_GetItemInfo = {{
    {1, 1, 0},        // Life
    {50, 150, 0},     // Skill
    {0, 1, 0},        // ComboBoost
    {1000, 5000, 50}, // Coin; gold coins follow their own formula instead
}};

TreasureFlow::eSeed TreasureFlow::CalcSeedId2(eColor a_color, bool a_isten, bool a_skillgaugefull, int32_t a_life) {
  if (a_color == eColor::Gold) return Seed::A;
  const size_t row = a_life == kLifeOne ? 0 : a_life == kLifeFull ? 2 : 1;
  const size_t column = (a_isten ? 0 : 1) + (a_skillgaugefull ? 0 : 2);
  return a_color == eColor::Silver ? kSilverSeeds[row][column] : kBronzeSeeds[row][column];
}

TreasureFlow::eType TreasureFlow::CalcTypeSeed(const Weights& a_list, const Draw& a_draw) {
  eType result = eType::Coin;
  int32_t remaining = 100;
  for (int32_t i = 0; i < kTypeNum; ++i) {
    const int32_t weight = a_list[static_cast<size_t>(i)];
    if (weight < 1) continue;
    const int32_t drawn = a_draw(0, remaining + 1);
    result = static_cast<eType>(i);
    if (drawn < weight) break;
    remaining -= weight;
  }
  return result;
}

int32_t TreasureFlow::CalcVal(eColor a_color, eType a_type, int32_t a_num, int32_t a_stage_lv) {
  const int32_t base = m_GetItemInfo[Index(a_type)][Index(a_color)];
  switch (a_type) {
    case eType::Life:
      Log::Write("TreasureFlow.CalcVal: hearts " + std::to_string(base));
      return base;
    case eType::Skill:
    case eType::ComboBoost:
      return base;
    case eType::Coin:
      if (a_color != eColor::Gold) return SatMul(base, a_stage_lv);
      // (L x 400 + S x L x 10) x S
      return SatMul(SatAdd(SatMul(a_stage_lv, 400), SatMul(SatMul(a_num, a_stage_lv), 10)), a_num);
  }
  return 0;
}
