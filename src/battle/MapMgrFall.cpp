// After a move: panels drop into the gaps, the next row refills the columns, and
// a gold chest or a blank panel may be on its way (fight/Encounters.h); the
// board's screen animates the drop. Also the shuffle that rescues a stuck board.

#include "battle/MapMgr.h"
#include "board/Fall.h"
#include "board/NewPanel.h"
#include "board/Shuffle.h"
#include "engine/Random.h"
#include "engine/SubtractiveRandom.h"
#include "fight/Encounters.h"
#include "save/SaveData.h"

board::Draw MapMgr::RandomDraw() {
  return [](int32_t a_min, int32_t a_max) { return engine::Random::Range(a_min, a_max); };
}

// The generator is seeded from the clock once and lives inside the returned draw, so successive
// calls of that one draw advance its state. RandomDraw instead draws from the shared
// engine::Random.
board::Draw MapMgr::ShuffleDraw() {
  return [random = engine::SubtractiveRandom::FromClock()](int32_t a_min, int32_t a_max) mutable {
    return random.Next(a_min, a_max);
  };
}

// Runs before NewBlock, which counts and refills the cells this leaves in m_Emptied.
void MapMgr::MoveOverBlock() {
  const board::Drop drop = board::Fall(m_Board, m_Emptied);
  // Tested before m_Emptied is overwritten below: it still holds the cells the move cleared, not
  // the gaps left on top after the drop.
  if (!m_Emptied.Empty()) m_MoveExec = true;
  m_Board = drop.board;
  m_Emptied = drop.empty;
  m_Screen.ShowDrop(drop);
}

void MapMgr::NewBlock() {
  m_NewBlankPane = -1;
  const int32_t empty = m_Emptied.Count();
  const board::Draw draw = RandomDraw();
  // Stays -1 when no chest is due or when there is no empty cell to put one in.
  int32_t chest = -1;
  const SaveData& save = SaveData::Instance();
  if (board::ChestDue(fight::ChestEncounter(save, m_ParamStage, m_ParamEnemy).countDown, m_UseSkill) && empty > 0)
    chest = board::ChestSlot(empty, m_WidthNum, draw);

  const board::PanelDraw with = fight::NewPanelDraw(save);
  const board::Refill refill = board::FillFromNext(m_Board, m_Emptied, m_NextRow, chest, [&](bool a_chest) {
    return board::NewPanel(a_chest ? board::NewKind::Chest : board::NewKind::Colour, with, draw);
  });
  if (refill.blankArrived) m_Signs.blankArrived = true;
  if (refill.chestArrived) m_Signs.chestArrived = true;
  // The screen needs the cells that were just filled, so this comes before m_Emptied is reset.
  if (m_Screen.ShowRefill(refill, m_Emptied)) m_MoveExec = true;
  m_Board = refill.board;
  m_Emptied = board::CellSet(m_WidthNum, m_HeightNum);
  for (int32_t c = 0; c < m_WidthNum; ++c) SetNext(c, refill.next[static_cast<size_t>(c)]);

  // Only the column is drawn here. A value of 0 or more sends PaneAct on to EnemyPaneBlank, which
  // replaces that column's panel in the next row.
  if (board::BlankDue(fight::BlankEncounter(save, m_ParamStage, m_ParamEnemy).countDown, m_UseSkill, save.m_EnmeyHp > 0))
    m_NewBlankPane = draw(0, m_WidthNum);
}

void MapMgr::ShufflePane() {
  m_Board = board::Shuffle(m_Board, ShuffleDraw());
  m_Screen.ShowValues(m_Board);
}

void MapMgr::ShufflePaneWithMateme() {
  // ShuffleDraw is passed uncalled, unlike in ShufflePane, so the shuffle can ask for a new
  // generator itself.
  m_Board = board::ShuffleForAMove(m_Board, board::kShufflesPerBlow, ShuffleDraw);
  m_Screen.ShowValues(m_Board);
}
