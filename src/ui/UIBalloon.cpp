/*
 * Shows a number in two text elements on one reused balloon: Create makes it hidden, ShowSum
 * places and fills it, and Hide only deactivates it.
 */
#include "ui/UIBalloon.h"

#include <string>

#include "engine/TemplateLibrary.h"
#include "engine/UtilSearch.h"
#include "sound/SoundMgr.h"
#include "ui/ResMgr.h"

std::shared_ptr<UIBalloon> UIBalloon::Create(engine::Element* a_parent) {
  const ResMgr* res = ResMgr::GetInstance();
  const std::string name = res ? res->GetUIPrefab(ResMgr::eUIPrefab::Balloon) : "Balloon";
  engine::ElementPtr element = engine::TemplateLibrary::Instance().Instantiate(name, a_parent);
  auto balloon = element->AddBehaviour<UIBalloon>();
  // Bound here as well as in Start, so ShowSum has its texts even when it is called before Start
  // has run.
  balloon->Bind();
  element->SetActive(false);
  return balloon;
}

void UIBalloon::UpdateDisp() {
  if (engine::Element* low = m_TextLow.get(); low && low->text())
    low->text()->text = std::to_string(m_Num % 10);
  // A sum of 37 gives "3" here and "7" above, 125 gives "12" and "5"; below 10 this part is blank.
  if (engine::Element* high = m_TextHigh.get(); high && high->text())
    high->text()->text = m_Num >= 10 ? std::to_string(m_Num / 10) : std::string();
}

void UIBalloon::ShowSum(int32_t a_sum, const engine::Element* a_panel) {
  engine::Element* e = element();
  // Tested before SetActive, so a new sum on a balloon already showing makes no sound.
  if (!e->activeSelf()) SoundMgr::PlaySE(SoundID::SE::ZAM_SE_BUTTONTAP);
  e->SetActive(true);
  if (a_panel) e->SetWorldPosition(a_panel->WorldPosition());
  m_Num = a_sum;
  UpdateDisp();
}

void UIBalloon::Hide() {
  if (element()->activeSelf()) element()->SetActive(false);
}

void UIBalloon::Start() {
  Bind();
  SoundMgr::PlaySE(SoundID::SE::ZAM_SE_BUTTONTAP);
}

void UIBalloon::Bind() {
  m_TextLow = Util::FindChild(element(), "num");
  m_TextHigh = Util::FindChild(element(), "text");
}
