// After a move: panels drop into the gaps, the next row refills the columns, and
// a gold chest or a blank panel may be on its way; the board's screen animates
// the drop. Also the shuffle that rescues a stuck board.

#include <algorithm>
#include <utility>

#include "battle/MapMgr.h"
#include "board/Fall.h"
#include "board/Shuffle.h"
#include "boardview/BlockObject.h"
#include "core/Saturate.h"
#include "engine/Random.h"
#include "engine/SubtractiveRandom.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"

namespace {

// An interval the board counts moves against. The stage's interval less the
// monster's share is kept at one move or more, so the countdown below never
// divides by zero whatever the tables hold.
int32_t Interval(int32_t a_stage, int32_t a_monster) {
  if (a_stage == -1) return -1;
  const int32_t interval = SatSub(a_stage, a_monster);
  return interval < 1 ? 1 : interval;
}

int32_t CountDown(int32_t a_interval, int32_t a_moves) { return a_interval == -1 ? -1 : a_moves % a_interval; }

}  // namespace

board::PanelDraw MapMgr::NewPanelDraw() {
  const SaveData& save = SaveData::Instance();
  // Satan's own odds apply only until the first Satan has fallen.
  const int32_t satan = save.m_EnemySatan && save.m_EnemySatanDeadCnt == 0 ? 1 : 0;
  const auto [red, blue] = ParamStage::GetPaneRandom(save.m_NowStageLevel, satan);
  return {red, blue, std::clamp(save.m_TestDefaultNum, 0, BlockObject::GetNumMax())};
}

board::Draw MapMgr::RandomDraw() {
  return [](int32_t a_min, int32_t a_max) { return engine::Random::Range(a_min, a_max); };
}

board::Draw MapMgr::ShuffleDraw() {
  return [random = engine::SubtractiveRandom::FromClock()](int32_t a_min, int32_t a_max) mutable {
    return random.Next(a_min, a_max);
  };
}

void MapMgr::MoveOverBlock() {
  const board::Drop drop = board::Fall(m_Board, m_Emptied);
  if (!m_Emptied.Empty()) m_MoveExec = true;
  m_Board = drop.board;
  m_Emptied = drop.empty;
  m_Screen.ShowDrop(drop);
}

void MapMgr::NewBlock() {
  m_NewBlankPane = -1;
  const int32_t empty = m_Emptied.Count();
  const board::Draw draw = RandomDraw();
  int32_t chest = -1;
  if (board::ChestDue(GetBoxCountDown(), m_UseSkill) && empty > 0) chest = board::ChestSlot(empty, m_WidthNum, draw);

  const board::PanelDraw with = NewPanelDraw();
  const board::Refill refill = board::FillFromNext(m_Board, m_Emptied, m_NextRow, chest, [&](bool a_chest) {
    return board::NewPanel(a_chest ? board::NewKind::Chest : board::NewKind::Colour, with, draw);
  });
  if (refill.blankArrived) m_StateBlankPaneEncount = true;
  if (refill.chestArrived) m_StateBoxPaneEncount = true;
  if (m_Screen.ShowRefill(refill, m_Emptied)) m_MoveExec = true;
  m_Board = refill.board;
  m_Emptied = board::CellSet(m_WidthNum, m_HeightNum);
  for (int32_t c = 0; c < m_WidthNum; ++c) SetNext(c, refill.next[static_cast<size_t>(c)]);

  if (board::BlankDue(GetBlankCountDown(), m_UseSkill, SaveData::Instance().m_EnmeyHp > 0))
    m_NewBlankPane = draw(0, m_WidthNum);
}

int32_t MapMgr::GetTreasureBoxEncount() const {
  if (!m_ParamStage) return -1;
  return Interval(m_ParamStage->GetTreasureBoxEncount(), m_ParamEnemy ? m_ParamEnemy->m_TreasureBoxEncount : 0);
}

int32_t MapMgr::GetBoxCountDown() const {
  return CountDown(GetTreasureBoxEncount(), SaveData::Instance().m_TreasureBoxClickCount);
}

int32_t MapMgr::GetBlankEncount() const {
  if (!m_ParamStage) return -1;
  return Interval(m_ParamStage->GetBlankEncount(), m_ParamEnemy ? m_ParamEnemy->m_BlankEncount : 0);
}

int32_t MapMgr::GetBlankCountDown() const {
  return CountDown(GetBlankEncount(), SaveData::Instance().m_ClickEnemyCount);
}

void MapMgr::ShufflePane() {
  m_Board = board::Shuffle(m_Board, ShuffleDraw());
  m_Screen.ShowValues(m_Board);
}

void MapMgr::ShufflePaneWithMateme() {
  m_Board = board::ShuffleForAMove(m_Board, board::kShufflesPerBlow, ShuffleDraw);
  m_Screen.ShowValues(m_Board);
}
