// After a move: panels drop into the gaps, the next row refills the columns, a
// gold chest or a blank panel may be on its way, and the drop is animated. Also
// the shuffle that rescues a stuck board and the side slots of a dragged row.

#include <algorithm>
#include <utility>

#include "battle/MapMgr.h"
#include "core/Saturate.h"
#include "engine/Random.h"
#include "engine/SubtractiveRandom.h"
#include "engine/Time.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"

namespace {

constexpr int32_t kBlank = ParamDefine::ToInt(ParamDefine::Block::Blank);
constexpr int32_t kBox = ParamDefine::ToInt(ParamDefine::Block::Box);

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

void MapMgr::MoveOverBlock() {
  for (int32_t c = 0; c < m_WidthNum; ++c) {
    // A fixed number of passes rather than a search for gaps: after H passes
    // every panel has reached the bottom of its column.
    for (int32_t pass = 0; pass < m_HeightNum; ++pass) {
      for (int32_t r = m_HeightNum - 1; r >= 1; --r) {
        BlockObject& cell = Block(c, r);
        if (cell.IsVisible()) continue;
        m_MoveExec = true;
        BlockObject& above = Block(c, r - 1);
        // An empty cell above has nothing to hand down.
        if (!above.IsVisible()) continue;
        cell.SetVisible(true);
        cell.SetNum(above.GetNum());
        cell.SetType(above.GetType());
        cell.SetPosOld(above.GetPosOldX(), above.GetPosOldY());
        above.SetVisible(false);
      }
    }
  }
  m_MoveWait = 0;
}

void MapMgr::NewBlock() {
  m_NewBlankPane = -1;
  int32_t empty = 0;
  for (int32_t r = 0; r < m_HeightNum; ++r)
    for (int32_t c = 0; c < m_WidthNum; ++c)
      if (!Block(c, r).IsVisible()) ++empty;

  // The chest slot counts refills over the whole board; kept below W it always
  // lands within the first row of refills.
  int32_t chest = -1;
  if (!m_UseSkill && GetBoxCountDown() == 0 && empty > 0) {
    chest = engine::Random::Range(0, empty);
    if (chest >= m_WidthNum) chest %= m_WidthNum;
  }

  for (int32_t c = 0; c < m_WidthNum; ++c) {
    BlockObject& next = Next(c);
    int32_t above = 1;
    for (int32_t r = m_HeightNum - 1; r >= 0; --r) {
      BlockObject& cell = Block(c, r);
      if (cell.IsVisible()) continue;
      cell.SetParam(next.GetParam());
      if (cell.GetType() == kBlank) m_StateBlankPaneEncount = true;
      if (cell.GetType() == kBox) m_StateBoxPaneEncount = true;
      next.NewBlock(chest == 0 ? 1 : 0);
      cell.SetVisible(true);
      cell.SetPosOld(c, -above);
      --chest;
      ++above;
      m_MoveExec = true;
      m_MoveWait = 0;
    }
  }

  if (SaveData::Instance().m_EnmeyHp > 0 && !m_UseSkill && GetBlankCountDown() == 0)
    m_NewBlankPane = engine::Random::Range(0, m_WidthNum);
}

bool MapMgr::BlockMove() {
  const float raw = m_MoveWait + kFallSpeed * engine::Time::deltaTime();
  m_MoveWait = std::min(raw, 1.0f);
  const bool arrived = raw > 1;
  for (int32_t r = 0; r < m_HeightNum; ++r) {
    for (int32_t c = 0; c < m_WidthNum; ++c) {
      BlockObject& cell = Block(c, r);
      if (cell.GetPosOldX() == c && cell.GetPosOldY() == r) continue;
      // Every falling panel starts and lands together, however far it drops.
      const float x = engine::Lerp(GetBlockPosX(cell.GetPosOldX()), GetBlockPosX(c), m_MoveWait);
      const float y = engine::Lerp(GetBlockPosY(cell.GetPosOldY()), GetBlockPosY(r), m_MoveWait);
      cell.element()->localPosition = {x, y};
      if (arrived) cell.SetPosOld(c, r);
    }
  }
  return arrived;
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

// Each entry in turn is swapped with the first, not a uniform shuffle: that is
// how the game has always mixed a stuck board.
void MapMgr::ShufflePane() {
  m_ShuffleList.clear();
  for (int32_t r = 0; r < m_HeightNum; ++r)
    for (int32_t c = 0; c < m_WidthNum; ++c) m_ShuffleList.push_back(Block(c, r).GetParam());
  engine::SubtractiveRandom random = engine::SubtractiveRandom::FromClock();
  const int32_t count = static_cast<int32_t>(m_ShuffleList.size());
  for (int32_t k = 0; k < count; ++k) {
    const int32_t i = random.Next(0, count);
    std::swap(m_ShuffleList[static_cast<size_t>(i)], m_ShuffleList[0]);
  }
  size_t index = 0;
  for (int32_t r = 0; r < m_HeightNum; ++r)
    for (int32_t c = 0; c < m_WidthNum; ++c) Block(c, r).SetParam(m_ShuffleList[index++]);
}

// Gives up after the last shuffle without checking: a board still stuck then
// draws another blow of the enemy instead of a loop without end.
void MapMgr::ShufflePaneWithMateme() {
  ShufflePane();
  for (int32_t shuffles = 1; shuffles < kShuffleMax && !EraseCheck(); ++shuffles) ShufflePane();
}

void MapMgr::PaneSideUpdate() {
  for (int32_t r = 0; r < m_HeightNum; ++r) {
    Side(1, r).SetParam(Block(0, r).GetParam());
    Side(0, r).SetParam(Block(m_WidthNum - 1, r).GetParam());
  }
}
