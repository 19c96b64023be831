/*
 * Announces a monster by name and picture, leaving the timing of the announcement to WindowCycle.
 */
#include "ui/UIEnemyIn.h"

#include "engine/UtilSearch.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"

std::shared_ptr<UIEnemyIn> UIEnemyIn::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UIEnemyIn>();
  engine::Element* content =
      self->BuildContent(ResMgr::eUIPrefab::EnemyIn, a_holder, self->m_goUIEnemy);
  self->m_Image = Util::SearchChild<engine::Image>(content, "image");
  self->m_Name = TextObj::CreateWithFind(content, "text_title");
  return self;
}

// Call before Start, which reads m_EnemyId once: a later call changes the name but not the
// picture.
void UIEnemyIn::SetPict(ParamEnemy::eMonster a_monster) {
  m_EnemyId = a_monster;
  if (m_Name) m_Name->SetData(ParamEnemy::GetNameId(a_monster));
}

void UIEnemyIn::Start() {
  if (m_Image) m_Image->sprite = ScreenTemplate::EnemyPict(m_EnemyId);
}
