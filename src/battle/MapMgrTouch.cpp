// A tap on the board: the board's pointer (boardview/BoardPointer) records it, and
// the next frame resolves it into a summing move (the group merges into the tapped
// panel) or a ten-erase (a group whose sum is a multiple of ten vanishes with the blank
// panels beside it). Every move strikes the enemy and feeds the gauges, combo and records.

#include <optional>

#include "battle/MapMgr.h"
#include "board/Move.h"
#include "boardview/BlockObject.h"
#include "fight/Strike.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"

using Tip = ParamTipsData::eTips;

namespace {

constexpr int32_t kBlank = ParamDefine::ToInt(ParamDefine::Block::Blank);

}  // namespace

void MapMgr::OnPointerDownDelegateBlock(int32_t a_xx, int32_t a_yy, const engine::PointerEvent& a_data) {
  if (m_Pointer.Down({a_xx, a_yy}, TouchCheck(a_xx, a_yy), a_data.position) && m_SkillId == eSkill::Blue)
    m_RowDrag.Take(a_yy, a_data.position.x);
}

void MapMgr::OnPointerClickDelegateBlock(int32_t a_xx, int32_t a_yy) { m_Pointer.Click({a_xx, a_yy}); }
void MapMgr::OnPointerUpDelegateBlock(int32_t, int32_t) { m_Pointer.Up(); }
void MapMgr::OnPointerExitDelegateBlock(int32_t, int32_t) { m_Pointer.Exit(); }

void MapMgr::OnPointerClickDelegateBoss() {
  if (m_Pointer.IsOpen()) m_BossRetry = true;
}

void MapMgr::UpdateTouch() {
  // A tips notification up meanwhile stays, and the tap is the board's.
  if (const std::optional<board::Cell> tap = m_Pointer.TakeTap(); tap && Touch(tap->column, tap->row)) {
    TouchCheckState(false);
    m_StateTenErase = SaveData::Instance().m_ClickIsTen;
  }
}

bool MapMgr::Touch(int32_t a_xx, int32_t a_yy) {
  SaveData& save = SaveData::Instance();
  m_EnemyDamageVal = 0;
  m_EnemyAttackGuard = true;
  save.m_ClickIsTen = false;
  if (!m_Board.Contains(a_xx, a_yy)) return false;

  switch (m_SkillId) {
    // The slider works by dragging a row, never by a tap.
    case eSkill::Blue: return false;
    case eSkill::Red:
    case eSkill::Green: UseArmedSkill({{a_xx, a_yy}}); return false;
    case eSkill::None: break;
  }
  if (m_Board.At(a_xx, a_yy).m_BlockId == kBlank) return false;
  const std::optional<board::Move> move =
      board::Tap(m_Board, {a_xx, a_yy}, BlockObject::GetNumMax());
  if (!move) return false;
  const board::Board after = board::AfterMove(m_Board, *move);
  ShowMove(after, *move, fight::StrikeWith(save, *move, false, m_ParamEnemy, RandomDraw()), true);
  return true;
}

void MapMgr::ShowMove(const board::Board& a_after, const board::Move& a_move,
                      const fight::Strike& a_strike, bool a_effect) {
  m_Emptied = a_move.emptied;
  m_Board = a_after;
  m_EnemyDamageVal = a_strike.damage;
  m_EnemyAttackGuard = a_strike.guarded;
  if (a_strike.ten) RaiseTip(Tip::ID4);
  if (a_strike.comboShown) CreateCombo(a_strike.combo);
  if (a_strike.treasure) ShowTreasure(*a_strike.treasure);
  if (a_strike.guarded) RaiseTip(m_ParamEnemy->IsSatan() ? Tip::ID17 : Tip::ID24);
  if (m_Screen.PlayMove(m_Emptied, a_move.tapped, a_strike.ten, a_effect)) m_MoveExecFlag = m_MoveExec = true;
}
