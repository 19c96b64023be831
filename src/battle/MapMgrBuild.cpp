// Building the board on the game screen, its layout, and a fresh fill.

#include <string>

#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "ui/ResultWindows.h"
#include "core/Log.h"
#include "engine/ElementSearch.h"
#include "engine/TemplateLibrary.h"
#include "engine/UtilSearch.h"
#include "ui/ResMgr.h"

namespace {

// A fresh board is redrawn until it offers no ten-erase. A board that cannot
// avoid one (every new panel's number set high by a test record) would redraw
// forever, so after this many draws the last one is kept.
constexpr int kResetDrawMax = 1000;

std::string UIPrefabName(ResMgr::eUIPrefab a_id, const char* a_fallback) {
  const ResMgr* res = ResMgr::GetInstance();
  return res ? res->GetUIPrefab(a_id) : std::string(a_fallback);
}

engine::Button& ButtonOf(engine::Element& a_element) {
  engine::Button* button = a_element.button();
  return button ? *button : a_element.AddButton();
}

}  // namespace

MapMgr::MapMgr(engine::Element* a_goRoot)
    : m_goRoot(a_goRoot),
      m_ActMode([this](eMode a_mode, eActID a_act) { ActExec(a_mode, a_act); }),
      m_Hud(a_goRoot) {
  GameObjectLinkSetup();
}

float MapMgr::GetBlockPosX(int32_t a_xx) const {
  const float half = m_WidthNum % 2 == 0 ? kBlockSize / 2 : 0;
  return static_cast<float>(a_xx) * kBlockSize + half - kBlockSize * static_cast<float>(m_WidthNum / 2);
}

// No half-cell term: a board with an even number of rows sits half a cell high.
float MapMgr::GetBlockPosY(int32_t a_yy) const {
  return kBlockSize * static_cast<float>(m_HeightNum / 2) - static_cast<float>(a_yy) * kBlockSize;
}

void MapMgr::CreateBlock(const std::string& a_panelTemplate, int32_t a_width, int32_t a_height) {
  if (m_BlockObject.width() > 0) {
    Log::Write("MapMgr.CreateBlock: the board is already built");
    return;
  }
  m_WidthNum = a_width;
  m_HeightNum = a_height;
  if (a_width <= 0 || a_height <= 0) return;

  const engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  const std::string swordTemplate = UIPrefabName(ResMgr::eUIPrefab::BlockSword, "BlockSword");
  auto addSword = [&](engine::Element& a_panel) -> engine::Element* {
    engine::Element& slot = engine::FindChildStrict(&a_panel, "sword");
    return lib.Instantiate(swordTemplate, &slot).get();
  };

  m_goLineRoot.assign(static_cast<size_t>(m_HeightNum), nullptr);
  m_goRootNext->localPosition = {m_goPaneRoot->localPosition.x, kNextRowY};
  m_BlockObject.Resize(m_WidthNum, m_HeightNum);
  m_BlockObjectNext.assign(static_cast<size_t>(m_WidthNum), nullptr);
  m_BlockObjectSide.Resize(2, m_HeightNum);
  m_Board = board::Board(m_WidthNum, m_HeightNum);
  m_NextRow.assign(static_cast<size_t>(m_WidthNum), BlockParam{});
  m_Emptied = board::CellSet(m_WidthNum, m_HeightNum);

  for (int32_t c = 0; c < m_WidthNum; ++c) {
    engine::ElementPtr panel = lib.Instantiate(a_panelTemplate, m_goRootNext);
    panel->SetName(std::to_string(c));
    panel->localPosition = {GetBlockPosX(c), 0};
    panel->localScale = {kNextRowScale, kNextRowScale};
    // The next-row slot wears the sword too, but never hides or shows it.
    addSword(*panel);
    m_BlockObjectNext[static_cast<size_t>(c)] = BlockObject::Attach(*panel, nullptr, true);
  }

  for (int32_t r = 0; r < m_HeightNum; ++r) {
    for (int32_t c = 0; c < m_WidthNum; ++c) {
      if (c == 0) {
        m_goLineRoot[static_cast<size_t>(r)] = m_goPaneRoot->AddChild(engine::Element::Create(std::to_string(r)));
      }
      engine::ElementPtr panel = lib.Instantiate(a_panelTemplate, m_goLineRoot[static_cast<size_t>(r)]);
      panel->SetName(std::to_string(c) + "_" + std::to_string(r));
      panel->localPosition = {GetBlockPosX(c), GetBlockPosY(r)};
      engine::Element* sword = addSword(*panel);
      m_BlockObject(c, r) = BlockObject::Attach(*panel, sword);
      engine::Button& button = ButtonOf(*panel);
      button.onClick = [this, c, r](const engine::PointerEvent&) { OnPointerClickDelegateBlock(c, r); };
      button.onPress = [this, c, r](const engine::PointerEvent& a_data) { OnPointerDownDelegateBlock(c, r, a_data); };
      button.onRelease = [this, c, r](const engine::PointerEvent&) { OnPointerUpDelegateBlock(c, r); };
      button.onExit = [this, c, r](const engine::PointerEvent&) { OnPointerExitDelegateBlock(c, r); };
    }
  }

  // Out of sight until a row is dragged: then each edge shows the panel that
  // wraps round from the other end.
  for (int32_t r = 0; r < m_HeightNum; ++r) {
    engine::Element* line = m_goLineRoot[static_cast<size_t>(r)];
    engine::ElementPtr left = lib.Instantiate(a_panelTemplate, line);
    left->SetName("side_l" + std::to_string(r));
    left->localPosition = {GetBlockPosX(-1), GetBlockPosY(r)};
    m_BlockObjectSide(0, r) = BlockObject::Attach(*left);
    engine::ElementPtr right = lib.Instantiate(a_panelTemplate, line);
    right->SetName("side_r" + std::to_string(r));
    right->localPosition = {GetBlockPosX(m_WidthNum), GetBlockPosY(r)};
    m_BlockObjectSide(1, r) = BlockObject::Attach(*right);
  }

  auto wire = [&](engine::Element* a_parent, const char* a_name, auto a_handler) {
    if (engine::Element* e = Util::FindChild(a_parent, a_name))
      ButtonOf(*e).onClick = [a_handler](const engine::PointerEvent&) { a_handler(); };
  };
  engine::Element* footer = Util::FindChild(m_goRoot, "footer");
  wire(footer, "gauge0", [this] { OnPointerClickDelegateSkill(eSkill::Red); });
  wire(footer, "gauge1", [this] { OnPointerClickDelegateSkill(eSkill::Blue); });
  wire(footer, "gauge2", [this] { OnPointerClickDelegateSkill(eSkill::Green); });
  // A gauge that is not full, or not the armed one, still answers: "not yet"
  // or "cancelled".
  for (const char* gauge : {"gauge0", "gauge1", "gauge2"})
    if (engine::Element* e = Util::FindChild(footer, gauge)) ButtonOf(*e).clickWhenOff = true;
  wire(footer, "btn_coin", [this] { OnPointerClickDelegateCoin(); });
  wire(footer, "btn_reborn", [this] { OnPointerClickDelegateReborn(); });
  wire(footer, "btn_menu", [this] { OnPointerClickDelegateConfig(); });
  wire(footer, "btn_record", [this] { OnPointerClickDelegateSns(); });
  if (engine::Element* record = Util::FindChild(footer, "btn_record")) {
    // The desktop build shares like the Android one.
    if (engine::Element* android = Util::FindChild(record, "android")) android->SetActive(true);
    if (engine::Element* ios = Util::FindChild(record, "ios")) ios->SetActive(false);
  }

  Reset();
  wire(m_goRoot, "btn_box", [this] { OnPointerClickDelegateAds(); });
  wire(m_goRoot, "btn_boss", [this] { OnPointerClickDelegateBoss(); });
  m_BossRetry = false;
  m_EnemyEscape = false;
  OnBoardBuilt();
}

void MapMgr::Reset() {
  if (m_BlockObject.width() == 0) return;
  m_TouchActive = false;
  // A fresh board forgets a selected skill, and its window with it.
  m_SkillId = eSkill::None;
  CloseSkillWindow();
  const board::Deal deal = board::DealFresh(m_WidthNum, m_HeightNum, NewPanelDraw(), RandomDraw(), kResetDrawMax);
  for (int32_t c = 0; c < m_WidthNum; ++c) {
    SetNext(c, deal.next[static_cast<size_t>(c)]);
    Next(c).SetVisible(true);
  }
  SetBoard(deal.board);
  TouchCheckState(false);
  if (deal.offersTen) Log::Write("MapMgr.Reset: kept a board that offers a ten-erase");
  m_IsNotPaneErase = false;
  m_ClickStart = false;
  m_ClickTime = 0;
  m_ClickCancel = false;
  m_RebornClick = false;
}

void MapMgr::SetBoard(const board::Board& a_board, const board::CellSet& a_emptied) {
  m_Board = a_board;
  m_Emptied = a_emptied;
  for (int32_t c = 0; c < m_WidthNum; ++c) {
    for (int32_t r = 0; r < m_HeightNum; ++r) {
      BlockObject& cell = Block(c, r);
      if (!m_Emptied.Has(c, r)) cell.SetParam(m_Board.At(c, r));
      cell.SetVisible(!m_Emptied.Has(c, r));
      cell.SetPosOld(c, r);
    }
  }
}

void MapMgr::SetNext(int32_t a_xx, const BlockParam& a_param) {
  m_NextRow[static_cast<size_t>(a_xx)] = a_param;
  Next(a_xx).SetParam(a_param);
}

void MapMgr::ShowBoard() {
  for (int32_t r = 0; r < m_HeightNum; ++r)
    for (int32_t c = 0; c < m_WidthNum; ++c) ShowCell(c, r);
}

void MapMgr::ShowCell(int32_t a_xx, int32_t a_yy) { Block(a_xx, a_yy).SetParam(m_Board.At(a_xx, a_yy)); }
