/*
 * Shows hit points as text and two bars scaled by the same ratio. SetVal moves the front bar and
 * restarts the rest; Update, once per frame, first uses up m_Wait and then shrinks the red bar
 * towards m_BarScale.x.
 */
#include "ui/UIGauge.h"

#include <algorithm>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Time.h"
#include "engine/UtilSearch.h"

UIGauge::UIGauge(engine::Element* a_root) : m_goRoot(a_root) {
  m_goGaugeRoot = Util::FindChild(a_root, "enemy_gauge");
  // Looked up inside the gauge only: the header has other bars named "gauge".
  m_goGauge = Util::FindChild(m_goGaugeRoot.get(), "gauge");
  m_goGaugeRed = Util::FindChild(m_goGaugeRoot.get(), "gaugered");
  m_Text = Util::FindChild(m_goGaugeRoot.get(), "text_num");
}

void UIGauge::SetVal(int32_t a_hp, int32_t a_max, int32_t a_action) {
  if (engine::Element* e = m_Text.get(); e && e->text())
    e->text()->text = std::to_string(a_hp) + "/" + std::to_string(a_max);
  // Every call restarts the rest, so quick hits in a row hold the red bar back until they stop.
  m_Wait = kRedWait;
  // A bar never leaves its frame, and an enemy without hit points shows empty
  // rather than dividing by zero.
  const float ratio = a_max > 0 ? static_cast<float>(a_hp) / static_cast<float>(a_max) : 0.0f;
  m_BarScale.x = std::clamp(ratio, 0.0f, 1.0f);
  if (engine::Element* front = m_goGauge.get()) front->localScale = m_BarScale;
  if (a_action == 0)
    if (engine::Element* red = m_goGaugeRed.get()) red->localScale = m_BarScale;
}

void UIGauge::SetVisible(bool a_sw) {
  if (engine::Element* e = m_goGaugeRoot.get()) e->SetActive(a_sw);
}

float UIGauge::WakeAfter() const {
  const engine::Element* red = m_goGaugeRed.get();
  if (!red || red->localScale.x <= m_BarScale.x) return engine::Behaviour::kNoWake;
  return m_Wait >= 0 ? m_Wait : 0;
}

void UIGauge::Update() {
  // The frame that takes the wait below zero still returns; draining begins on the next one.
  if (m_Wait >= 0) {
    m_Wait -= engine::Time::deltaTime();
    return;
  }
  engine::Element* red = m_goGaugeRed.get();
  if (!red) return;
  const float drained = red->localScale.x - engine::Time::deltaTime() * kRedDrainSpeed;
  // The front bar is the floor. From full to 80/100 the red bar has 0.2 to lose, which takes two
  // seconds.
  red->localScale.x = std::clamp(drained, m_BarScale.x, 1.0f);
}
