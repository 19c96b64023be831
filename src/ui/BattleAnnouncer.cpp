/*
 * Shows one full-screen announcement at a time under the UI layer. Opening one first closes
 * whatever was up, so m_Holder is the root of the current screen and at most one of the typed
 * references or m_EscapeAnim is set. The flow then polls the progress queries, which look at those
 * members to see what is playing. The defeat screen sets none of them, so only Close ends it.
 */
#include "ui/BattleAnnouncer.h"

#include <memory>

#include "engine/Animation.h"
#include "engine/UtilSearch.h"
#include "text/TextObj.h"
#include "ui/ResMgr.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIEnemyAttack.h"
#include "ui/UIEnemyDead.h"
#include "ui/UIEnemyIn.h"
#include "ui/UIStageIn.h"

template <class T>
T& BattleAnnouncer::Open(const char* a_name, engine::BehaviourRef<T>& a_screen) {
  // Must come before the new screen is stored: Close resets a_screen too, being one of the members
  // it clears.
  Close();
  engine::Element* holder = m_Layer->AddChild(engine::Element::Create(a_name));
  m_Holder = holder;
  std::shared_ptr<T> screen = T::Create(holder);
  a_screen = screen;
  return *screen;
}

void BattleAnnouncer::StageIn(int32_t a_bg, bool a_inPlace) {
  if (!m_Layer) return;
  UIStageIn& stage = Open("StageIn", m_StageIn);
  stage.SetBg(a_bg);
  if (a_inPlace) stage.AnimStay();
}

void BattleAnnouncer::EnemyIn(ParamEnemy::eMonster a_monster) {
  if (m_Layer) Open("EnemyIn", m_EnemyIn).SetPict(a_monster);
}

void BattleAnnouncer::EnemyAttack(ParamEnemy::eMonster a_monster) {
  if (m_Layer) Open("EnemyAttack", m_EnemyAttack).SetPict(a_monster);
}

void BattleAnnouncer::EnemyDead(ParamEnemy::eMonster a_monster) {
  if (m_Layer) Open("EnemyDead", m_EnemyDead).SetPict(a_monster);
}

void BattleAnnouncer::GameOver() {
  if (!m_Layer) return;
  Close();
  engine::Element* over = ScreenTemplate::Instantiate(ResMgr::eUIPrefab::GameOver, m_Layer);
  m_Holder = over;
  if (auto title = TextObj::CreateWithFind(over, "text_title"))
    title->SetData(TextData::eID::ZAM_RESULT_GAMEOVER_000);
}

void BattleAnnouncer::Escape(ParamEnemy::eMonster a_monster) {
  if (!m_Layer) return;
  Close();
  engine::Element* escape = ScreenTemplate::Instantiate(ResMgr::eUIPrefab::SatanEscape, m_Layer);
  m_Holder = escape;
  const std::string& pict = ScreenTemplate::EnemyPict(a_monster);
  for (const char* name : {"image", "imageadd"})
    if (engine::Element* img = Util::FindChild(escape, name); img && img->image())
      img->image()->sprite = pict;
  m_EscapeAnim = escape->animator();
}

void BattleAnnouncer::Close() {
  Util::SafeDestroy(m_Holder);
  m_StageIn.reset();
  m_EnemyIn.reset();
  m_EnemyAttack.reset();
  m_EnemyDead.reset();
  // The animator was taken from the element destroyed above, so the raw pointer must go with it.
  m_EscapeAnim = nullptr;
}

// A fall, the defeat and an escape are not looked at here, so this is true while they show;
// Dissolved and EscapePlayed follow the first and the last.
bool BattleAnnouncer::Ended() const {
  if (const UIStageIn* stage = m_StageIn.get()) return stage->IsEnd();
  if (const UIEnemyIn* enemy = m_EnemyIn.get()) return enemy->IsEnd();
  if (const UIEnemyAttack* attack = m_EnemyAttack.get()) return attack->IsEnd();
  return true;
}

bool BattleAnnouncer::EnemyLanded() const {
  const UIEnemyIn* enemy = m_EnemyIn.get();
  return enemy && enemy->IsIconDisp();
}

std::optional<float> BattleAnnouncer::Dissolved() const {
  if (const UIEnemyDead* dead = m_EnemyDead.get()) return dead->GetValue();
  return std::nullopt;
}

float BattleAnnouncer::EscapePlayed() const {
  return m_EscapeAnim ? m_EscapeAnim->NormalizedTime() : 1;
}
