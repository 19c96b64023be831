/*
 * Builds the stage banner and picks its wording from the save as it stands when Create runs, so
 * the save must already describe the coming stage. The backdrop is looked up in Create but given
 * its texture in Start, which leaves time for SetBg in between.
 */
#include "ui/UIStageIn.h"

#include "engine/UtilSearch.h"
#include "save/SaveData.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"

std::shared_ptr<UIStageIn> UIStageIn::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UIStageIn>();
  engine::Element* content =
      self->BuildContent(ResMgr::eUIPrefab::StageIn, a_holder, self->m_goUIStageIn);
  self->m_Text = TextObj::CreateWithFind(content, "text_title");
  if (self->m_Text) {
    const SaveData& save = SaveData::Instance();
    if (save.m_EnemySatan) {
      self->m_Text->SetData(TextData::eID::ZAM_STAGESTART_001);
    } else {
      self->m_Text->SetData(TextData::eID::ZAM_STAGESTART_000);
      // Only the ordinary wording has a number to fill; on stage 12, "[0]" becomes 12.
      self->m_Text->AddTag("[0]", static_cast<int64_t>(save.m_NowStageLevel));
    }
  }
  self->m_Bg = Util::SearchChild<engine::RawImage>(content, "map");
  return self;
}

void UIStageIn::AnimStay() {
  if (m_Anim) m_Anim->Play("stay");
}

void UIStageIn::Start() {
  if (m_Bg) m_Bg->texture = ScreenTemplate::Catalogue().GetBgPict(m_BgId);
}
