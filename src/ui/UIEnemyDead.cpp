#include "ui/UIEnemyDead.h"

#include "core/Util.h"
#include "engine/Time.h"
#include "engine/UtilSearch.h"
#include "ui/ScreenTemplate.h"

std::shared_ptr<UIEnemyDead> UIEnemyDead::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UIEnemyDead>();
  engine::Element* content = ScreenTemplate::Instantiate(ResMgr::eUIPrefab::EnemyDead, a_holder);
  self->m_goUIEnemy = content;
  self->m_Image = Util::SearchChild<engine::Image>(content, "image");
  self->m_Material = ScreenTemplate::Catalogue().GetMaterialEnemyDeadPrefab();
  if (self->m_Image) self->m_Image->material = self->m_Material;
  return self;
}

void UIEnemyDead::Start() {
  ShowMonster();
  m_Time = 0;
}

void UIEnemyDead::Update() {
  // Clamped before the step: the dissolve ends just past 1, sure to be
  // complete, and stays there however long the screen is kept.
  Util::Clamp(m_Time, m_Time, 0.0f, 1.0f);
  m_Time += engine::Time::deltaTime() * kDissolveSpeed;
  if (m_Material) m_Material->params["_Range"] = m_Time;
  const float scale = 1 + m_Time * kGrowth;
  element()->localScale = {scale, scale};
}
