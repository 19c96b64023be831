/*
 * Changes coins and hearts in widened or saturating arithmetic, so extreme amounts stop at a
 * limit.
 */
#include <algorithm>

#include "core/Saturate.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"

void SaveData::AddCoin(int32_t a_coin) {
  m_CoinNum = static_cast<int32_t>(std::clamp<int64_t>(int64_t{m_CoinNum} + a_coin, 0, ParamCalc::kCoinMax));
  m_RecodeCoinTotal = std::clamp<int64_t>(SatAdd<int64_t>(m_RecodeCoinTotal, a_coin), 0, ParamCalc::kRecodeMax);
}

// A cost above the balance empties it: 10 less 25 leaves 0. The lifetime record is not reduced.
void SaveData::SubCoin(int32_t a_coin) {
  m_CoinNum = static_cast<int32_t>(std::clamp<int64_t>(int64_t{m_CoinNum} - a_coin, 0, ParamCalc::kCoinMax));
}

void SaveData::AddLife(int32_t a_life) {
  m_PlayerLife = std::min(SatAdd(m_PlayerLife, a_life), kPlayerLifeMax);
}
