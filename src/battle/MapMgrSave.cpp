// The board in the save record: one entry per cell, column by column, entry
// x * H + y for the cell (x, y). Loading also chooses the enemy to fight.

#include <algorithm>

#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "core/Log.h"
#include "fight/Records.h"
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
    if (save.m_BlockInfo) {
      // A list saved by a board of another size restores only the cells it covers.
      const SaveData::BlockInfo& info = *save.m_BlockInfo;
      const int32_t max = BlockObject::GetNumMax();
      for (int32_t x = 0; x < m_WidthNum; ++x) {
        for (int32_t y = 0; y < m_HeightNum; ++y) {
          const size_t index = m_Board.Index(x, y);
          // An absent entry leaves its cell as it is; so does a kind no panel has.
          if (index >= info.size() || !info[index]) continue;
          BlockParam& cell = m_Board.At(x, y);
          cell.m_Num = std::clamp(info[index]->m_Num, 0, max);
          if (ParamDefine::IsKind(info[index]->m_BlockId)) cell.m_BlockId = info[index]->m_BlockId;
          m_Screen.ShowCell(m_Board, x, y);
        }
      }
    }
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
