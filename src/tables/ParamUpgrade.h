#pragma once
// The upgrade table: what each upgrade is worth at a level and what its next level
// costs. Levels live in SaveData::m_Upgrade.

#include <array>
#include <cstdint>

#include "tables/BonusKinds.h"
#include "text/TextData.h"

class ParamUpgrade {
 public:
  using eType = UpgradeType;
  static constexpr int32_t kNum = kUpgradeTypeNum;

  TextData::eID m_ID;
  TextData::eID m_IDUnitAdd;
  TextData::eID m_IDUnitNow;
  eType m_Type;
  bool m_Enable;
  bool m_UnlockStepOnly;
  int32_t m_UnlockStageLv;
  int32_t m_CoinNum;
  int32_t m_ValBase;
  int32_t m_ValUpg;
  int32_t m_ValMax;
  bool m_Stage;
  int32_t m_Icon;

  static const std::array<ParamUpgrade, kNum> m_Param;

  static const ParamUpgrade& GetParam(eType a_type);
  static bool IsEnable(eType a_type) { return GetParam(a_type).m_Enable; }

  // The upgrade's value at level a_upg_cnt.
  int32_t GetParam(int32_t a_upg_cnt) const;
  // The price of level a_upgradecnt_next, times the stage level a_stage_lv for
  // rows whose price grows with the stage; saturates instead of overflowing.
  int32_t GetPrice(int32_t a_upgradecnt_next, int32_t a_stage_lv) const;
  bool IsStageLv() const { return m_Stage; }
  bool IsStepOnly() const { return m_UnlockStepOnly; }
  int32_t GetIconId() const { return m_Icon; }
};
