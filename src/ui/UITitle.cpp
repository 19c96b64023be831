#include "ui/UITitle.h"

#include "engine/Element.h"
#include "engine/Time.h"
#include "text/TextObj.h"

std::shared_ptr<UITitle> UITitle::Create(engine::Element* a_title) {
  auto title = a_title->AddBehaviour<UITitle>();
  title->m_TextInc = TextObj::CreateWithFind(a_title, "text_00");
  if (title->m_TextInc) title->m_TextInc->SetData(TextData::eID::ZAM_TITLESCREEN_000);
  title->m_TextTitle = TextObj::CreateWithFind(a_title, "text_01");
  if (title->m_TextTitle) title->m_TextTitle->SetData(TextData::eID::ZAM_TITLESCREEN_001);
  engine::Button& tap = a_title->button() ? *a_title->button() : a_title->AddButton();
  UITitle* self = title.get();
  tap.onClick = [self](const engine::PointerEvent&) {
    // Taps in the first half second are ignored, so a tap meant for something
    // else cannot skip the title.
    if (self->m_Wait <= 0) self->m_IsEnd = true;
  };
  return title;
}

void UITitle::Restart() {
  m_IsEnd = false;
  m_Wait = 0.5f;
}

void UITitle::Update() {
  if (m_Wait > 0) m_Wait -= engine::Time::deltaTime();
}
