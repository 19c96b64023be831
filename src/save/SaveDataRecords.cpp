/*
 * Updates the pane-number and ten-erase records. Totals grow by saturating addition and maxima are
 * raised when beaten; both then pass through one clamp to 0..kRecodeMax.
 */
#include <algorithm>

#include "core/Saturate.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"

namespace {

int64_t ClampRecord(int64_t a_value) { return std::clamp<int64_t>(a_value, 0, ParamCalc::kRecodeMax); }

}  // namespace

void SaveData::SetRecodeNum(int64_t a_val) {
  if (a_val > m_RecodePaneNumMax) m_RecodePaneNumMax = a_val;
  // The clamp runs even when no new maximum was set, so a stored value outside the range is pulled
  // back too.
  m_RecodePaneNumMax = ClampRecord(m_RecodePaneNumMax);
}

void SaveData::AddRecodeTenErase(int32_t a_pane_num, int32_t /*a_damage*/, int32_t a_combo) {
  // Every record stops at the ceiling the records window can show.
  m_RecodeTenEraseTotal = ClampRecord(SatAdd<int64_t>(m_RecodeTenEraseTotal, 1));
  m_RecodeTenDamageTotal = ClampRecord(SatAdd<int64_t>(m_RecodeTenDamageTotal, a_pane_num));
  if (a_combo > m_RecodeTenComboMax) m_RecodeTenComboMax = a_combo;
  m_RecodeTenComboMax = ClampRecord(m_RecodeTenComboMax);
}
