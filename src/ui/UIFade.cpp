#include "ui/UIFade.h"

#include <limits>

#include "core/Util.h"
#include "engine/Element.h"
#include "engine/Time.h"

UIFade::UIFade() { InitSingleton(false); }

UIFade::~UIFade() { ExitSingleton(); }

void UIFade::Start() {
  m_Image = element()->image();
  Apply();
}

void UIFade::Begin(eMode a_mode, float a_duration, float a_alpha) {
  m_Color.a = a_alpha;
  m_Stat = a_mode;
  m_Speed = a_duration > 0 ? 1 / a_duration : std::numeric_limits<float>::infinity();
  m_TimeVal = 0;
  m_Alpha = 0;
  Apply();
}

void UIFade::In(float a_duration) { Begin(eMode::In, a_duration, 1); }

void UIFade::Out(float a_duration) { Begin(eMode::Out, a_duration, 0); }

void UIFade::SetAlpha(float a_alpha) {
  m_Color.a = a_alpha;
  Apply();
}

bool UIFade::IsEnd() const { return m_Stat == eMode::In || m_TimeVal >= 0.8f; }

void UIFade::Update() {
  if (m_Stat == eMode::Idle) return;
  const eMode mode = m_Stat;
  // An instant fade has run past its end on its first frame, even a frame of no
  // time (infinity times zero would be no number at all).
  const float step =
      m_Speed == std::numeric_limits<float>::infinity() ? 2.0f : engine::Time::deltaTime() * m_Speed;
  float t;
  if (Util::Clamp(t, m_TimeVal + step, 0.0f, 1.0f)) m_Stat = eMode::Idle;
  m_TimeVal = t;
  m_Color.a = mode == eMode::In ? 1 - m_TimeVal : m_TimeVal;
  Apply();
}

void UIFade::Apply() {
  if (!m_Image) m_Image = element() ? element()->image() : nullptr;
  if (m_Image) m_Image->color = m_Color;
}
