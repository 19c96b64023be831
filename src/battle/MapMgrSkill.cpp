// The skills on screen (their rules are the fight core's, fight/Skills.h): a
// gauge button selects its skill and any of them cancels it; the skill mode
// shows its overlays and waits for the target, a tap for the eraser and the
// palette, a row's drag for the slider; what the skill did is shown, and the
// board then settles as after a move.

#include <algorithm>
#include <cmath>

#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "engine/Scene.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"

using eActID = ActModeBase::eActID;
using SE = SoundID::SE;

namespace {

// A drag moves its row at most one cell; one of at least half a cell turns it.
constexpr float kDragMax = BoardScreen::kBlockSize;
constexpr float kDragTurns = BoardScreen::kBlockSize / 2;
// The slider's press count while the press on its gauge is still under way.
constexpr int32_t kSliderJustArmed = -1;

}  // namespace

void MapMgr::OnPointerClickDelegateSkill(eSkill a_skill) {
  if (!m_TouchActive) return;
  m_SkillPrompt.CloseWindow();
  const bool full = fight::GaugeOf(SaveData::Instance(), a_skill).usable;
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
    m_SkillPrompt.TellNeeds(a_skill, fight::GaugeOf(SaveData::Instance(), a_skill));
    return;
  }
  m_SkillId = a_skill;
  // The press on the gauge that armed the slider is no press away from the board.
  if (a_skill == eSkill::Blue) m_BlueSkillCount = kSliderJustArmed;
  m_SkillPrompt.TellArmed(a_skill);
  SoundMgr::PlaySE(SE::ZAM_SE_SKILLSELECT);
}

void MapMgr::ActExec_Skill(eActID a_act) {
  switch (a_act) {
    case eActID::Init:
      m_SkillPrompt.ShowOverBoard(m_SkillId);
      m_Cnt00 = 0;
      m_TouchActive = true;
      m_SkillUse = false;
      break;
    case eActID::Exec:
      if (m_SkillId == eSkill::None) {
        // A tap already on its way meets a board about to change: it is dropped.
        m_Cnt00 = -1;
        m_Tap.reset();
        break;
      }
      UpdateTouch();
      UpdateSkillBlue();
      break;
    case eActID::Check:
      if (m_Cnt00 < 0) m_ActMode.ChangeReq(m_SkillUse ? eMode::PaneAct : eMode::TouchWait);
      break;
    case eActID::Exit:
      m_SkillPrompt.HideOverlays();
      // A drag cut short (the back key cancels the slider mid-way) leaves
      // its row where it was taken.
      EndSkillBlueDrag();
      // The board settles or waits for a touch anew; taps in between would
      // land on panels about to change.
      m_TouchActive = false;
      break;
  }
}

void MapMgr::EndSkillBlueDrag() {
  if (m_ClickStartSkillBlue) m_Screen.rowElement(m_Press.row)->localPosition = {0, 0};
  m_ClickStartSkillBlue = false;
}

void MapMgr::UpdateSkillBlue() {
  if (m_SkillId != eSkill::Blue) {
    m_BlueSkillCount = 0;
    return;
  }
  const engine::Scene* scene = engine::Scene::Current();
  const bool wentDown = scene && scene->PointerWentDown();
  const bool wentUp = scene && scene->PointerWentUp();

  if (!m_ClickStartSkillBlue) {
    m_SkillPrompt.ShowOverBoard(m_SkillId);
    if (m_BlueSkillCount == kSliderJustArmed) {
      m_BlueSkillCount = 0;
      return;
    }
    // A press and release away from the board puts the slider back.
    if (m_BlueSkillCount == 0 && wentDown) m_BlueSkillCount = 1;
    if (m_BlueSkillCount == 1 && wentUp) {
      m_SkillId = eSkill::None;
      m_ClickStartSkillBlue = false;
      m_SkillPrompt.CloseWindow();
    }
    return;
  }

  const int32_t row = m_Press.row;
  engine::Element* line = m_Screen.rowElement(row);
  const float pressX = m_Press.at.x;
  const float nowX = scene ? scene->PointerPosition().x : pressX;
  const float d = std::min(std::fabs(pressX - nowX), kDragMax);
  const bool toRight = nowX >= pressX;
  line->localPosition = {toRight ? d : -d, 0};
  m_SkillPrompt.ShowOverRow({m_Screen.boardElement()->parent()->WorldPosition().x,
                             m_Screen.Block(0, row).element()->WorldPosition().y});
  if (!wentUp) return;

  if (d < kDragTurns) {
    // Too short a drag: the row goes back and the slider waits for another.
    EndSkillBlueDrag();
    return;
  }
  // One cell, however far the pointer went.
  if (!UseArmedSkill({{0, row}, !toRight})) {
    EndSkillBlueDrag();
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
  EndSkillBlueDrag();
  m_BlueSkillCount = 0;
  m_SkillPrompt.CloseWindow();
  m_UseSkill = true;
  SoundMgr::PlaySE(SE::ZAM_SE_SKILLUSE);
}
