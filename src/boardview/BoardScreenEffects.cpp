// A move's effects on the board: flying copies of the panels it takes, trails
// to the enemy and back, and shock rims.

#include <string>

#include "board/ParamDefine.h"
#include "boardview/BlockObject.h"
#include "boardview/BlockObjectDead.h"
#include "boardview/BoardScreen.h"
#include "boardview/EffShockRim.h"
#include "boardview/EffTrail.h"
#include "boardview/EffTrailEnemy.h"
#include "core/Log.h"
#include "engine/Random.h"
#include "engine/TemplateLibrary.h"
#include "ui/ResMgr.h"

namespace {

// A trail is gone by then even if it never arrived.
constexpr float kTrailLifeMax = 2;
// Trails aim a little apart on the face, a whole number of units off on each axis.
constexpr int32_t kAimSpreadMin = -5;
constexpr int32_t kAimSpreadEnd = 5;

const char* FallbackName(ResMgr::eEffectPrefab a_id) {
  switch (a_id) {
    case ResMgr::eEffectPrefab::Trail:
      return "Trail";
    case ResMgr::eEffectPrefab::TrailEnemy:
      return "TrailEnemy";
    default:
      return "ShockRim";
  }
}

// A new effect element, or nothing when the content lacks its template: a
// missing picture must not stop a move.
engine::Element* CreateEffect(ResMgr::eEffectPrefab a_id, engine::Element* a_layer) {
  const ResMgr* res = ResMgr::GetInstance();
  const std::string name = res ? res->GetEffectPrefab(a_id) : std::string(FallbackName(a_id));
  const engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  if (!lib.Has(name)) {
    Log::Error("BoardScreen: no effect template \"" + name + "\"");
    return nullptr;
  }
  return lib.Instantiate(name, a_layer).get();
}

}  // namespace

bool BoardScreen::PlayMove(const board::CellSet& a_emptied, board::Cell a_tapped, bool a_ten,
                           bool a_trails) {
  for (int32_t r = 0; r < m_Height; ++r)
    for (int32_t c = 0; c < m_Width; ++c)
      if (a_emptied.Has(c, r)) Block(c, r).SetVisible(false);
  EffTrail::m_EffectDead = true;
  BlockObject& tapped = Block(a_tapped.column, a_tapped.row);
  if (a_ten && a_trails) Trail(a_tapped.column, a_tapped.row, tapped.GetType(), false, true);
  bool alternate = true;
  for (int32_t c = 0; c < m_Width; ++c) {
    for (int32_t r = 0; r < m_Height; ++r) {
      if (!a_emptied.Has(c, r)) continue;
      BlockObject& cell = Block(c, r);
      // A ten-erase's copies stay where they are; a sum's copies fly to the tapped panel.
      if (a_ten)
        FlyingCopy(c, r, c, r);
      else
        FlyingCopy(c, r, a_tapped.column, a_tapped.row);
      // The tapped panel counts up to the move's number as the copies leave
      // (board::Move::tappedNum); in a ten-erase it is among them, and its copy
      // shows what it has counted so far.
      tapped.AddNum(cell.GetNum());
      if (a_trails) {
        Trail(c, r, cell.GetType(), alternate, a_ten);
        if (a_ten) ShockRim(cell.GetType(), c, r);
      }
      alternate = !alternate;
    }
  }
  return !a_emptied.Empty();
}

void BoardScreen::FlyingCopy(int32_t a_xx, int32_t a_yy, int32_t a_tgt_xx, int32_t a_tgt_yy) {
  if (!m_Panels.Contains(a_xx, a_yy) || !m_Panels.Contains(a_tgt_xx, a_tgt_yy)) return;
  engine::Element& from = *Block(a_xx, a_yy).element();
  const engine::Vec2 to = Block(a_tgt_xx, a_tgt_yy).element()->WorldPosition();
  auto copy = BlockObjectDead::CreateObject(from, from.WorldPosition(), to, m_PanelTemplate);
  copy->m_TgtBlock = m_Panels(a_tgt_xx, a_tgt_yy);
}

void BoardScreen::Trail(int32_t a_xx, int32_t a_yy, int32_t a_pane, bool a_angleLeft, bool a_ten) {
  // Gold chests and blank panels do not hit the enemy.
  if (!ParamDefine::IsColor(a_pane)) return;
  if (!m_EnemyFace || !m_Panels.Contains(a_xx, a_yy)) return;
  engine::Element* e = CreateEffect(ResMgr::eEffectPrefab::Trail, m_EffectLayer);
  if (!e) return;
  EffTrail::m_EffectDead = false;
  auto trail = e->AddBehaviour<EffTrail>();
  engine::Vec2 target = m_EnemyFace();
  target.x += static_cast<float>(engine::Random::Range(kAimSpreadMin, kAimSpreadEnd));
  target.y += static_cast<float>(engine::Random::Range(kAimSpreadMin, kAimSpreadEnd));
  trail->SetPosTarget(target);
  trail->SetPos(Block(a_xx, a_yy).element()->WorldPosition());
  trail->SetAngleLeft(a_angleLeft);
  trail->SetPane(a_pane, a_ten);
  e->Destroy(kTrailLifeMax);
}

void BoardScreen::ThrowAtNext(int32_t a_next_xx) {
  if (!m_EnemyFace || a_next_xx < 0 || a_next_xx >= static_cast<int32_t>(m_NextPanels.size()))
    return;
  engine::Element* e = CreateEffect(ResMgr::eEffectPrefab::TrailEnemy, m_EffectLayer);
  if (!e) return;
  EffTrail::m_EffectDead = false;
  EffTrailEnemy::m_EffectDead = false;
  auto trail = e->AddBehaviour<EffTrailEnemy>();
  trail->SetPos(m_EnemyFace());
  trail->SetPosTarget(Next(a_next_xx).element()->WorldPosition());
  trail->SetAngleLeft(false);
  trail->SetPane(ParamDefine::ToInt(ParamDefine::Block::Box), false);
  e->Destroy(kTrailLifeMax);
}

void BoardScreen::ShockRim(int32_t a_pane, int32_t a_xx, int32_t a_yy) {
  engine::Element* at = nullptr;
  if (a_yy < 0) {
    if (a_xx >= 0 && a_xx < static_cast<int32_t>(m_NextPanels.size())) at = Next(a_xx).element();
  } else if (m_Panels.Contains(a_xx, a_yy)) {
    at = Block(a_xx, a_yy).element();
  }
  if (!at) return;
  engine::Element* e = CreateEffect(ResMgr::eEffectPrefab::ShockRim, m_EffectLayer);
  if (!e) return;
  e->SetWorldPosition(at->WorldPosition());
  e->AddBehaviour<EffShockRim>()->SetPane(a_pane);
  e->Destroy(EffShockRim::kLifeTime);
}

bool BoardScreen::CopiesFlying() const {
  return BlockObjectDead::m_PaneNum > 0;
}

bool BoardScreen::BlowLanded() const {
  return EffTrail::m_EffectDead;
}

bool BoardScreen::TrailsFlying() const {
  return EffTrail::m_EffectCnt != 0;
}
