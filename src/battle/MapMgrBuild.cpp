// Building the board on the game screen, and a fresh fill.

#include <string>

#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "core/Log.h"
#include "save/SaveData.h"
#include "ui/ResultWindows.h"
#include "ui/UIGameHeader.h"

namespace {

// A fresh board is redrawn until it offers no ten-erase. A board that cannot
// avoid one (every new panel's number set high by a test record) would redraw
// forever, so after this many draws the last one is kept.
constexpr int kResetDrawMax = 1000;

}  // namespace

MapMgr::MapMgr(engine::Element* a_goRoot)
    : m_goRoot(a_goRoot),
      m_Screen(*a_goRoot),
      m_ActMode([this](eMode a_mode, eActID a_act) { ActExec(a_mode, a_act); }),
      m_Hud(a_goRoot) {
  if (const UIGameHeader* header = m_Hud.header()) m_Screen.AimAt([header] { return header->GetEnemyPos(); });
}

void MapMgr::CreateBlock(const std::string& a_panelTemplate, int32_t a_width, int32_t a_height) {
  if (m_Screen.IsBuilt()) {
    Log::Write("MapMgr.CreateBlock: the board is already built");
    return;
  }
  m_WidthNum = a_width;
  m_HeightNum = a_height;
  if (a_width <= 0 || a_height <= 0) return;

  m_Board = board::Board(m_WidthNum, m_HeightNum);
  m_NextRow.assign(static_cast<size_t>(m_WidthNum), BlockParam{});
  m_Emptied = board::CellSet(m_WidthNum, m_HeightNum);
  m_Screen.Build(a_panelTemplate, m_WidthNum, m_HeightNum,
                 {[this](int32_t c, int32_t r) { OnPointerClickDelegateBlock(c, r); },
                  [this](int32_t c, int32_t r, const engine::PointerEvent& a_data) {
                    OnPointerDownDelegateBlock(c, r, a_data);
                  },
                  [this](int32_t c, int32_t r) { OnPointerUpDelegateBlock(c, r); },
                  [this](int32_t c, int32_t r) { OnPointerExitDelegateBlock(c, r); }});

  m_Hud.OnPress({[this](size_t a_gauge) { OnPointerClickDelegateSkill(static_cast<eSkill>(a_gauge)); },
                 [this] { OnPointerClickDelegateCoin(); }, [this] { OnPointerClickDelegateReborn(); },
                 [this] { OnPointerClickDelegateConfig(); }, [this] { OnPointerClickDelegateSns(); },
                 [this] { OnPointerClickDelegateAds(); }, [this] { OnPointerClickDelegateBoss(); }});
  Reset();
  m_BossRetry = false;
  m_EnemyEscape = false;
  OnBoardBuilt();
}

void MapMgr::Reset() {
  if (!m_Screen.IsBuilt()) return;
  m_Pointer.Lock();
  // A fresh board forgets a selected skill, and its window with it.
  m_SkillId = eSkill::None;
  m_SkillPrompt.CloseWindow();
  const board::Deal deal = board::DealFresh(m_WidthNum, m_HeightNum, fight::NewPanelDraw(SaveData::Instance()),
                                              RandomDraw(), kResetDrawMax);
  for (int32_t c = 0; c < m_WidthNum; ++c) {
    SetNext(c, deal.next[static_cast<size_t>(c)]);
    m_Screen.Next(c).SetVisible(true);
  }
  SetBoard(deal.board);
  TouchCheckState(false);
  if (deal.offersTen) Log::Write("MapMgr.Reset: kept a board that offers a ten-erase");
  m_IsNotPaneErase = false;
  m_Pointer.Forget();
  m_RebornClick = false;
}

void MapMgr::SetBoard(const board::Board& a_board, const board::CellSet& a_emptied) {
  m_Board = a_board;
  m_Emptied = a_emptied;
  m_Screen.Show(m_Board, m_Emptied);
}

void MapMgr::SetNext(int32_t a_xx, const BlockParam& a_param) {
  m_NextRow[static_cast<size_t>(a_xx)] = a_param;
  m_Screen.ShowNext(a_xx, a_param);
}
