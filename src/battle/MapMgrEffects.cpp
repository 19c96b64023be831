// The board's effects: flying copies of the panels a move takes, trails to the
// enemy and back, and shock rims. Effects live on the main UI layer (or on the
// game screen when there is none), where board cells and the header's face
// share one space of world positions.

#include <string>

#include "battle/MapMgr.h"
#include "board/ParamDefine.h"
#include "boardview/BlockObjectDead.h"
#include "boardview/EffShockRim.h"
#include "boardview/EffTrail.h"
#include "boardview/EffTrailEnemy.h"
#include "core/Log.h"
#include "engine/Random.h"
#include "engine/TemplateLibrary.h"
#include "ui/ResMgr.h"
#include "ui/UIGameHeader.h"

namespace {

// The template the board's panels are built from; a copy must look like its panel.
constexpr const char* kPanelTemplate = "Panel";
// A trail is gone by then even if it never arrived.
constexpr float kTrailLifeMax = 2;
// Trails aim a little apart on the face, a whole number of units off on each axis.
constexpr int32_t kAimSpreadMin = -5;
constexpr int32_t kAimSpreadEnd = 5;

const char* FallbackName(ResMgr::eEffectPrefab a_id) {
  switch (a_id) {
    case ResMgr::eEffectPrefab::Trail: return "Trail";
    case ResMgr::eEffectPrefab::TrailEnemy: return "TrailEnemy";
    default: return "ShockRim";
  }
}

// A new effect element, or nothing when the content lacks its template: a
// missing picture must not stop a move.
engine::Element* CreateEffect(ResMgr::eEffectPrefab a_id, engine::Element* a_layer) {
  if (!a_layer) return nullptr;
  const ResMgr* res = ResMgr::GetInstance();
  const std::string name = res ? res->GetEffectPrefab(a_id) : std::string(FallbackName(a_id));
  const engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  if (!lib.Has(name)) {
    Log::Error("MapMgr: no effect template \"" + name + "\"");
    return nullptr;
  }
  return lib.Instantiate(name, a_layer).get();
}

}  // namespace

void MapMgr::SetEffectDeadPending() { EffTrail::m_EffectDead = true; }

void MapMgr::CreateBlockObjectDead(int32_t a_xx, int32_t a_yy, int32_t a_tgt_xx, int32_t a_tgt_yy) {
  if (!m_BlockObject.Contains(a_xx, a_yy) || !m_BlockObject.Contains(a_tgt_xx, a_tgt_yy)) return;
  engine::Element& from = *Block(a_xx, a_yy).element();
  const engine::Vec2 to = Block(a_tgt_xx, a_tgt_yy).element()->WorldPosition();
  auto copy = BlockObjectDead::CreateObject(from, from.WorldPosition(), to, kPanelTemplate);
  copy->m_TgtBlock = m_BlockObject(a_tgt_xx, a_tgt_yy);
}

void MapMgr::CreateEffectTrail(int32_t a_xx, int32_t a_yy, int32_t a_pane, int32_t a_angle_left, int32_t a_ten) {
  // Gold chests and blank panels do not hit the enemy.
  if (!ParamDefine::IsColor(a_pane)) return;
  // Without a face there is nothing to fly to: the blow shows at once.
  if (!m_Hud.header() || !m_BlockObject.Contains(a_xx, a_yy)) return;
  engine::Element* e = CreateEffect(ResMgr::eEffectPrefab::Trail, m_goUICanvas ? m_goUICanvas : m_goRoot);
  if (!e) return;
  EffTrail::m_EffectDead = false;
  auto trail = e->AddBehaviour<EffTrail>();
  engine::Vec2 target = m_Hud.header()->GetEnemyPos();
  target.x += static_cast<float>(engine::Random::Range(kAimSpreadMin, kAimSpreadEnd));
  target.y += static_cast<float>(engine::Random::Range(kAimSpreadMin, kAimSpreadEnd));
  trail->SetPosTarget(target);
  trail->SetPos(Block(a_xx, a_yy).element()->WorldPosition());
  trail->SetAngleLeft(a_angle_left != 0);
  trail->SetPane(a_pane, a_ten != 0);
  e->Destroy(kTrailLifeMax);
}

void MapMgr::CreateEffectTrailEnmey(int32_t a_next_xx) {
  if (!m_Hud.header() || a_next_xx < 0 || a_next_xx >= static_cast<int32_t>(m_BlockObjectNext.size())) return;
  engine::Element* e = CreateEffect(ResMgr::eEffectPrefab::TrailEnemy, m_goUICanvas ? m_goUICanvas : m_goRoot);
  if (!e) return;
  EffTrail::m_EffectDead = false;
  EffTrailEnemy::m_EffectDead = false;
  auto trail = e->AddBehaviour<EffTrailEnemy>();
  trail->SetPos(m_Hud.header()->GetEnemyPos());
  trail->SetPosTarget(Next(a_next_xx).element()->WorldPosition());
  trail->SetAngleLeft(false);
  trail->SetPane(ParamDefine::ToInt(ParamDefine::Block::Box), false);
  e->Destroy(kTrailLifeMax);
}

void MapMgr::CreateEffectShockRim(int32_t a_pane, int32_t a_xx, int32_t a_yy) {
  engine::Element* at = nullptr;
  if (a_yy < 0) {
    if (a_xx >= 0 && a_xx < static_cast<int32_t>(m_BlockObjectNext.size())) at = Next(a_xx).element();
  } else if (m_BlockObject.Contains(a_xx, a_yy)) {
    at = Block(a_xx, a_yy).element();
  }
  if (!at) return;
  engine::Element* e = CreateEffect(ResMgr::eEffectPrefab::ShockRim, m_goUICanvas ? m_goUICanvas : m_goRoot);
  if (!e) return;
  e->SetWorldPosition(at->WorldPosition());
  e->AddBehaviour<EffShockRim>()->SetPane(a_pane);
  e->Destroy(EffShockRim::kLifeTime);
}
