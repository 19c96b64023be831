/*
 * Charges and spends the three skill gauges, numbered 0 red, 1 blue and 2 green. GaugeOf turns a
 * number into pointers to the record's charge and use counter plus the current cost, and the
 * methods write through those pointers. Panels and treasures add charge, raised by the SkillHealUp
 * bonus; UsedSkill takes the cost off again once IsSkillUsed finds enough.
 */
#include <algorithm>
#include <cstddef>
#include <iterator>

#include "core/Saturate.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "tables/ParamUpgrade.h"

namespace {

constexpr int32_t kGaugeMax = 999;

// Looked up from the stored upgrade level on each call, so a changed level alters the cost at
// once.
int32_t SkillCost(const SaveData& a_save, ParamUpgrade::eType a_upgrade) {
  return ParamUpgrade::GetParam(a_upgrade).GetParam(a_save.m_Upgrade[static_cast<size_t>(a_upgrade)]);
}

// One colour's gauge: its charge, how often its skill was used, what it costs.
struct Gauge {
  // Points into the record, so a Gauge must not outlive it; null marks a number without a gauge.
  int32_t* m_Charge = nullptr;
  int32_t* m_Used = nullptr;
  int32_t m_Cost = 0;
};

// Red, blue and green (board kinds and skills share the numbering); nothing for
// any other value.
Gauge GaugeOf(SaveData& a_save, int32_t a_colour) {
  switch (a_colour) {
    case 0: return {&a_save.m_BlockRed, &a_save.m_BlockSkillRedUsed, a_save.GetBlockSkillRedUsed()};
    case 1: return {&a_save.m_BlockBlue, &a_save.m_BlockSkillBlueUsed, a_save.GetBlockSkillBlueUsed()};
    case 2: return {&a_save.m_BlockGreen, &a_save.m_BlockSkillGreenUsed, a_save.GetBlockSkillGreenUsed()};
    default: return {};
  }
}

}  // namespace

int32_t SaveData::GetBlockSkillRedUsed() const { return SkillCost(*this, ParamUpgrade::eType::SkillRed); }
int32_t SaveData::GetBlockSkillBlueUsed() const { return SkillCost(*this, ParamUpgrade::eType::SkillBlue); }
int32_t SaveData::GetBlockSkillGreenUsed() const { return SkillCost(*this, ParamUpgrade::eType::SkillGreen); }

// An ordinary erase fills a gauge only up to its cost: with cost 20, charge 15 and gain 8 it ends
// at 20, while a ten-erase ends at 23.
void SaveData::AddSkillPaneSynthetic(int32_t a_type, int32_t a_value, bool a_isten) {
  const Gauge gauge = GaugeOf(*this, a_type);
  if (gauge.m_Charge == nullptr) return;  // gold chests and blank panels have no gauge
  int32_t& charge = *gauge.m_Charge;
  const int32_t gain = ParamCalc::CalcRebornVal(RebornType::SkillHealUp, a_value);
  if (a_isten) {
    // A ten-erase is the reward move: it may bank charge beyond the cost.
    charge = SatAdd(charge, gain);
  } else if (charge < gauge.m_Cost) {
    // Reached only below the cost, so the min cannot take away charge banked earlier.
    charge = std::min(SatAdd(charge, gain), gauge.m_Cost);
  }
  // Runs even when nothing was added: a gauge that a treasure took past 999 comes back to 999
  // here.
  charge = std::clamp(charge, 0, kGaugeMax);
}

// Tells whether the charge covers the cost, so the skill can be used now; the use counter plays no
// part.
bool SaveData::IsSkillUsed(int32_t a_skill) const {
  switch (a_skill) {
    case 0: return m_BlockRed >= GetBlockSkillRedUsed();
    case 1: return m_BlockBlue >= GetBlockSkillBlueUsed();
    case 2: return m_BlockGreen >= GetBlockSkillGreenUsed();
    default: return false;
  }
}

bool SaveData::IsSkillUsedAll() const { return IsSkillUsed(0) && IsSkillUsed(1) && IsSkillUsed(2); }

bool SaveData::UsedSkill(int32_t a_skill) {
  if (!IsSkillUsed(a_skill)) return false;
  // IsSkillUsed is true only for 0 to 2, so both pointers are set here.
  const Gauge gauge = GaugeOf(*this, a_skill);
  *gauge.m_Charge = SatSub(*gauge.m_Charge, gauge.m_Cost);
  *gauge.m_Used = SatAdd(*gauge.m_Used, 1);
  return true;
}

// Picks the gauge with the least charge. Charges 5, 2, 2 leave skills 1 and 2 tied, and a_draw(0,
// 2) chooses between them. The draw is made only on a tie, and its result indexes tied, so it must
// lie in 0..count-1.
int32_t SaveData::TreasureSkillSelect(const TreasureFlow::Draw& a_draw) const {
  const int32_t charge[3] = {m_BlockRed, m_BlockBlue, m_BlockGreen};
  const int32_t lowest = *std::min_element(std::begin(charge), std::end(charge));
  int32_t tied[3] = {};
  int32_t count = 0;
  for (int32_t skill = 0; skill < 3; ++skill)
    if (charge[skill] == lowest) tied[count++] = skill;
  return count == 1 ? tied[0] : tied[a_draw(0, count)];
}

// a_skill is the amount to add, not a gauge number; a_val receives that amount with the bonus, and
// the return value names the gauge chosen.
int32_t SaveData::TreasureAddSkill(int32_t a_skill, int32_t& a_val, const TreasureFlow::Draw& a_draw) {
  const int32_t skill = TreasureSkillSelect(a_draw);
  TreasureChargeSkill(skill, a_skill, a_val);
  return skill;
}

// a_gauge must be 0 to 2, since GaugeOf gives a null charge for other numbers. Neither the cost
// nor kGaugeMax limits the sum.
void SaveData::TreasureChargeSkill(int32_t a_gauge, int32_t a_skill, int32_t& a_val) {
  a_val = ParamCalc::CalcRebornVal(RebornType::SkillHealUp, a_skill);
  int32_t& charge = *GaugeOf(*this, a_gauge).m_Charge;
  charge = SatAdd(charge, a_val);
}
