// The skills on screen (their rules are the fight core's, fight/Skills.h): a
// gauge button selects its skill and any of them cancels it; the skill mode
// shows its overlays and waits for the target, a tap for the eraser and the
// palette, a row's drag for the slider; what the skill did is shown, and the
// board then settles as after a move.

#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "engine/Scene.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"

using eActID = ActModeBase::eActID;
using SE = SoundID::SE;

void MapMgr::OnPointerClickDelegateSkill(eSkill a_skill) {
  if (!m_Pointer.IsOpen()) return;
  m_SkillPrompt.CloseWindow();
  const fight::Gauge gauge = fight::GaugeOf(SaveData::Instance(), a_skill);
  const bool full = gauge.usable;
  // The armed skill's own gauge, or one not full, disarms it; another full
  // gauge arms its own skill instead at once.
  if (m_SkillId != eSkill::None && (m_SkillId == a_skill || !full)) {
    m_SkillId = eSkill::None;
    SoundMgr::PlaySE(SE::ZAM_SE_SKILLCANCEL);
    return;
  }
  if (!full) {
    m_SkillId = eSkill::None;
    SoundMgr::PlaySE(SE::ZAM_SE_NG);
    m_SkillPrompt.TellNeeds(a_skill, gauge);
    return;
  }
  m_SkillId = a_skill;
  // The press on the gauge that armed the slider is no press away from the board.
  if (a_skill == eSkill::Blue) m_RowDrag.Arm();
  m_SkillPrompt.TellArmed(a_skill);
  SoundMgr::PlaySE(SE::ZAM_SE_SKILLSELECT);
}

void MapMgr::ActExec_Skill(eActID a_act) {
  switch (a_act) {
    case eActID::Init:
      m_SkillPrompt.ShowOverBoard(m_SkillId);
      m_Pointer.Open();
      m_SkillUse = false;
      break;
    case eActID::Exec:
      if (m_SkillId == eSkill::None) {
        // A tap already on its way meets a board about to change: it is dropped.
        m_Pointer.DropTap();
        m_Next = m_SkillUse ? eMode::PaneAct : eMode::TouchWait;
        break;
      }
      UpdateTouch();
      UpdateSkillBlue();
      break;
    case eActID::Exit:
      m_SkillPrompt.HideOverlays();
      // A drag cut short (the back key cancels the slider mid-way) leaves
      // its row where it was taken.
      m_RowDrag.Drop();
      // The board settles or waits for a touch anew; taps in between would
      // land on panels about to change.
      m_Pointer.Lock();
      break;
    default:
      break;
  }
}

void MapMgr::UpdateSkillBlue() {
  if (m_SkillId != eSkill::Blue) {
    m_RowDrag.Disarm();
    return;
  }
  const engine::Scene* scene = engine::Scene::Current();
  const bool dragging = m_RowDrag.Dragging();
  const int32_t row = m_RowDrag.row();
  const RowDrag::Step step =
      m_RowDrag.Follow(scene && scene->PointerWentDown(), scene && scene->PointerWentUp(),
                       scene ? std::optional(scene->PointerPosition().x) : std::nullopt);
  if (!dragging) {
    m_SkillPrompt.ShowOverBoard(m_SkillId);
    if (step == RowDrag::Step::PutBack) {
      m_SkillId = eSkill::None;
      m_SkillPrompt.CloseWindow();
    }
    return;
  }
  m_SkillPrompt.ShowOverRow({m_Screen.boardElement()->parent()->WorldPosition().x,
                             m_Screen.Block(0, row).element()->WorldPosition().y});
  if (step != RowDrag::Step::TurnLeft && step != RowDrag::Step::TurnRight) return;
  if (!UseArmedSkill({{0, row}, step == RowDrag::Step::TurnLeft})) {
    m_RowDrag.Drop();
    return;
  }
  for (int32_t c = 0; c < m_WidthNum; ++c) m_Screen.ShockRim(m_Board.At(c, row).m_BlockId, c, row);
}

bool MapMgr::UseArmedSkill(fight::SkillTarget a_target) {
  const std::optional<fight::SkillUsed> used = fight::UseSkill(
      SaveData::Instance(), m_Board, m_SkillId, a_target, m_ParamEnemy, RandomDraw());
  if (!used) return false;
  if (used->erased) {
    const board::Cell at = a_target.cell;
    m_Screen.ShockRim(m_Board.At(at.column, at.row).m_BlockId, at.column, at.row);
    ShowMove(used->board, *used->erased, used->strike, false);
  } else {
    m_Board = used->board;
  }
  for (const board::Cell& cell : used->changed) {
    m_Screen.ShowCell(m_Board, cell.column, cell.row);
    m_Screen.ShockRim(m_Board.At(cell.column, cell.row).m_BlockId, cell.column, cell.row);
  }
  ShowSkillUsed(*used);
  return true;
}

void MapMgr::ShowSkillUsed(const fight::SkillUsed& a_used) {
  RaiseTip(a_used.tip);
  m_SkillUse = true;
  Save();
  m_SkillId = eSkill::None;
  m_RowDrag.Drop();
  m_RowDrag.Disarm();
  m_SkillPrompt.CloseWindow();
  m_UseSkill = true;
  SoundMgr::PlaySE(SE::ZAM_SE_SKILLUSE);
}
