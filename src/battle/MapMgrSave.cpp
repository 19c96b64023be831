// The board in the save record (fight/SavedBoard.h reads it back). Loading
// also chooses the enemy to fight.

#include "battle/MapMgr.h"
#include "core/Log.h"
#include "fight/Records.h"
#include "fight/SavedBoard.h"
#include "fight/Succession.h"
#include "save/SaveData.h"
#include "ui/SaveNotice.h"
#include "ui/UIFade.h"

namespace {

// The cover lifts at 2.5 screens per second.
constexpr float kFadeInSeconds = 1 / 2.5f;

}  // namespace

// A board of any size saves W x H entries; the default 6 x 5 gives the usual 30.
void MapMgr::Save() {
  SaveData& save = SaveData::Instance();
  fight::NoteHighestPanel(save, m_Board, m_NextRow);
  // The board's values are kept in the save record's order.
  save.m_BlockInfo = SaveData::BlockInfo(m_Board.cells().begin(), m_Board.cells().end());
  // The player hears of a failing save once, not at every move; the game
  // tries again at the next save point. The end of a move and the wait for
  // the next touch are both save points; when nothing changed between them,
  // the second writes nothing.
  if (!save.SaveIfChanged() && SaveData::FailedSavesInARow() == 1) SaveNotice::ShowSaveFailed(m_goUICanvasTips);
}

bool MapMgr::Load() {
  SaveData& save = SaveData::Instance();
  const bool fromFile = SaveData::IsSaveFile();
  const bool versionMatch = save.LoadCheck();
  bool fresh = true;
  if (versionMatch) {
    fresh = !fromFile;
    const fight::SavedBoard saved = fight::RestoreBoard(save, m_Board);
    m_Board = saved.board;
    for (int32_t x = 0; x < m_WidthNum; ++x)
      for (int32_t y = 0; y < m_HeightNum; ++y)
        if (saved.restored.Has(x, y)) m_Screen.ShowCell(m_Board, x, y);
    // A resumed game is uncovered even when its record holds no board (one
    // saved before the board's first save): it plays on the board dealt at
    // start-up, which would otherwise stay behind the cover for good.
    if (save.m_BlockInfo || fromFile) {
      if (UIFade* fade = UIFade::GetInstance()) {
        fade->SetAlpha(1);
        fade->In(kFadeInSeconds);
      }
    }
  } else {
    Log::Write("SaveData.Instance. error");
    save.Init();
    Reset();
  }

  TakeFoe(fight::Resume(save, fresh));
  m_IsInit = true;
  m_Hud.ShowRebornButton(save);
  return versionMatch && fromFile;
}
