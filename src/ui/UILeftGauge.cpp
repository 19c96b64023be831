/*
 * Scales a bar and moves a marker to its tip, mirrored for the left and right sides. The
 * constructor must see the full-size layout, because SetSacle works out each position from the
 * measurements taken there.
 */
#include "ui/UILeftGauge.h"

#include <string>

#include "core/Log.h"
#include "engine/UtilSearch.h"

UILeftGauge::UILeftGauge(engine::Element* a_root, bool a_isLeft)
    : m_goRoot(a_root), m_IsLeft(a_isLeft) {
  m_goRoll = Util::FindChild(a_root, "roll");
  m_goGauge = Util::FindChild(a_root, "gauge");
  m_goDot = Util::FindChild(a_root, "dot");
  m_RtDot = m_goDot;
  if (engine::Element* bar = m_goGauge.get()) m_GaugeSize = bar->size;
  if (engine::Element* dot = m_RtDot.get()) m_DotPosOffset = dot->localPosition;
  Log::Write("UILeftGauge width " + std::to_string(m_GaugeSize.x));
}

void UILeftGauge::SetSacle(float a_v) {
  if (engine::Element* bar = m_goGauge.get()) bar->localScale = {a_v, 1};
  const float width = m_GaugeSize.x;
  // With a width of 200 and a_v 0.25, the marker lies 150 from its laid-out x, to the right for
  // the left gauge and to the left for the right one; at 1 both offsets are 0.
  const float x = (m_IsLeft ? (1 - a_v) * width : a_v * width - width) + m_DotPosOffset.x;
  if (engine::Element* dot = m_RtDot.get()) dot->localPosition = {x, m_DotPos.y};
}

void UILeftGauge::SetVisible(bool a_sw) {
  if (engine::Element* bar = m_goGauge.get()) bar->SetActive(a_sw);
  if (engine::Element* dot = m_goDot.get()) dot->SetActive(a_sw);
}
