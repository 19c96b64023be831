/*
 * Keeps the empty overlays of the hearts in step with the hit points: SetVal(3) hides overlays 0
 * to 2.
 */
#include "ui/UIPCGauge.h"

#include "engine/UtilSearch.h"

UIPCGauge::UIPCGauge(engine::Element* a_root) : m_goRoot(a_root) {
  m_goGauge = Util::FindChild(a_root, "gauge");
  for (int i = 0; i < kHartNum; ++i) m_goHarts[i] = Util::FindChild(a_root, kHartNames[i]);
}

void UIPCGauge::SetVal(int32_t a_hp) {
  for (int i = 0; i < kHartNum; ++i)
    if (engine::Element* off = m_goHarts[i].get()) off->SetActive(i >= a_hp);
}
