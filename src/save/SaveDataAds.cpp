// The offer schedule of the footer's chest button. Only settled moves count:
// an offer stays for a number of moves, and the interval to the next one runs
// only while nothing is offered, so a chest taken brings the next a full
// interval later, and one left to run out only the interval's short rest.
// The counts come from the save file as they stand, so they saturate rather
// than wrap.

#include "save/SaveData.h"

#include "core/Saturate.h"

void SaveData::AdsCalcBox(bool a_isten, const TreasureFlow::Draw& a_draw) {
  if (m_AdsBoxType != kAdsBoxNone) {
    m_AdsBoxDispCount = SatSub(m_AdsBoxDispCount, 1);
    if (m_AdsBoxDispCount > 0) return;
    m_AdsBoxInterval = SatSub(m_AdsBoxInterval, kAdsBoxNoGetInterval);
    if (m_AdsBoxType == kAdsBoxSilver) m_AdsBoxPercentSilver = kAdsBoxPercentSilver;
    m_AdsBoxType = kAdsBoxNone;
    return;
  }
  m_AdsBoxInterval = SatSub(m_AdsBoxInterval, 1);
  if (m_AdsBoxInterval > 0) return;

  m_AdsBoxInterval = kAdsBoxInterval;
  const int32_t r = a_draw(1, 101);
  TreasureFlow::eColor colour = TreasureFlow::eColor::Bronze;
  if (r < m_AdsBoxPercentSilver) {
    colour = TreasureFlow::eColor::Silver;
    m_AdsBoxType = kAdsBoxSilver;
    m_AdsBoxDispCount = kAdsBoxDispSilver;
    m_AdsBoxPercentSilver = 0;
  } else {
    m_AdsBoxType = kAdsBoxBronze;
    m_AdsBoxDispCount = kAdsBoxDispBronze;
    m_AdsBoxPercentSilver = SatAdd(m_AdsBoxPercentSilver, kAdsBoxPercentSilver);
  }

  const TreasureFlow::eSeed seed = TreasureFlow::CalcSeedId2(colour, a_isten, IsSkillUsedAll(), m_PlayerLife);
  m_AdsBoxItemSeed = static_cast<int32_t>(seed);
  switch (TreasureFlow::CalcTypeSeed(TreasureFlow::m_Rand[static_cast<size_t>(seed)], a_draw)) {
    case TreasureFlow::eType::Life: m_AdsBoxItemType = kAdsItemLife; break;
    // The potion is named now, for the gauge lowest at the offer.
    case TreasureFlow::eType::Skill: m_AdsBoxItemType = kAdsItemSkillR + TreasureSkillSelect(a_draw); break;
    case TreasureFlow::eType::ComboBoost: m_AdsBoxItemType = kAdsItemCombo; break;
    case TreasureFlow::eType::Coin: m_AdsBoxItemType = kAdsItemCoin; break;
  }
}
