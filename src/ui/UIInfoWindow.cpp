/*
 * Builds a small window from a template and lets the inherited WindowCycle run it, while this
 * class counts a delay of its own beside the cycle. Create binds the texts and the icon, which
 * callers fill in afterwards; OpenNotice also sets the title and asks for the close in one call.
 * Update steps the cycle before the delay.
 */
#include "ui/UIInfoWindow.h"

#include <algorithm>

#include "engine/UtilSearch.h"
#include "sound/SoundMgr.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"

std::shared_ptr<UIInfoWindow> UIInfoWindow::Create(engine::Element* a_holder) {
  return Create(a_holder, ScreenTemplate::Name(ResMgr::eUIPrefab::Info));
}

std::shared_ptr<UIInfoWindow> UIInfoWindow::Create(engine::Element* a_holder, const std::string& a_template) {
  auto self = a_holder->AddBehaviour<UIInfoWindow>();
  self->m_goUIInfoPrefab = a_template;
  engine::Element* content = self->BuildContent(a_template, a_holder, self->m_goUIInfo);
  self->m_TitleText = TextObj::CreateWithFind(content, "text_title");
  self->m_MainText = TextObj::CreateWithFind(content, "text_main");
  self->m_Image = Util::SearchChild<engine::Image>(content, "icon");
  return self;
}

std::shared_ptr<UIInfoWindow> UIInfoWindow::OpenNotice(engine::Element* a_layer, const std::string& a_template,
                                                       TextData::eID a_title, float a_seconds) {
  auto window = Create(ScreenTemplate::NewWindowHolder(a_layer, a_template), a_template);
  if (window->m_TitleText) window->m_TitleText->SetData(a_title);
  window->Close(a_seconds);
  return window;
}

void UIInfoWindow::SetSprite(const std::string& a_sprite) {
  if (m_Image) m_Image->sprite = a_sprite;
}

void UIInfoWindow::Start() {
  if (m_SEUse) SoundMgr::PlaySE(SoundID::SE::ZAM_SE_NOTIFY_AN2);
}

float UIInfoWindow::WakeAfter() const {
  const float cycle = WindowCycle::WakeAfter();
  // Past zero m_TouchWait needs no wake of its own, so the cycle alone decides.
  const bool countingDown = m_Act00 == Showing && m_Close && m_TouchWait > 0;
  return countingDown ? std::min(cycle, CountdownWake(m_TouchWait)) : cycle;
}

void UIInfoWindow::Update() {
  // Read before StepCycle, which may change m_Act00, so the frame that brings the window to
  // Showing takes nothing off m_TouchWait.
  const bool countingDown = m_Act00 == Showing && m_Close;
  StepCycle();
  if (countingDown) m_TouchWait -= CountdownStep();
}
