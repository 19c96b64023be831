// The board's panels: built on the game screen, laid out, showing values and
// the groups' looks.

#include "boardview/BoardScreen.h"

#include <string>

#include "board/ParamDefine.h"
#include "boardview/BlockObject.h"
#include "engine/ElementSearch.h"
#include "engine/TemplateLibrary.h"
#include "ui/ResMgr.h"

namespace {

// Build makes every panel once and fills the grids; the Show functions and LightGroups then only
// push values, visibility and looks into those panels, so Build has to run first. The width and
// height it stores bound every later loop and centre the layout, which means a board handed in
// later must have the same size. Values travel one way, from the board to the panels. Only
// ShowNumbers reports back, passing on what SetNum says about the maximum.
constexpr int32_t kBlank = ParamDefine::ToInt(ParamDefine::Block::Blank);

// A state without a case of its own falls to Stay, so a newly added group state shows no look
// until it gets a case here.
BlockObject::eAnim LookOf(board::GroupState a_state) {
  switch (a_state) {
    case board::GroupState::Plain:
      return BlockObject::eAnim::Group;
    case board::GroupState::Ten:
      return BlockObject::eAnim::Ten;
    case board::GroupState::TenFinish:
      return BlockObject::eAnim::Tenfinish;
    default:
      return BlockObject::eAnim::Stay;
  }
}

}  // namespace

BoardScreen::BoardScreen(engine::Element& a_screen)
    : m_goPaneRoot(&engine::FindChildStrict(&a_screen, "mask/top")),
      m_goRootNext(&engine::FindChildStrict(&a_screen, "masknext/top")),
      m_EffectLayer(&a_screen) {}

BoardScreen::~BoardScreen() = default;

// Centres the columns on x = 0. The halved width is a whole-number division, so an even width
// needs the extra half cell: 6 columns run from 0 + 40 - 240 = -200 to 200, while 5 run from -160
// to 160 without it.
float BoardScreen::GetBlockPosX(int32_t a_xx) const {
  const float half = m_Width % 2 == 0 ? kBlockSize / 2 : 0;
  return static_cast<float>(a_xx) * kBlockSize + half -
         kBlockSize * static_cast<float>(m_Width / 2);
}

// No half-cell term: a board with an even number of rows sits half a cell high.
float BoardScreen::GetBlockPosY(int32_t a_yy) const {
  // Row 0 is the top row and y falls as rows go down. With 5 rows, row 0 is at 160 and row 4 at
  // -160; row -1 comes out at 240, which is why falling origins above the board need no special
  // case.
  return kBlockSize * static_cast<float>(m_Height / 2) - static_cast<float>(a_yy) * kBlockSize;
}

void BoardScreen::Build(const std::string& a_panelTemplate, int32_t a_width, int32_t a_height,
                        const CellHandlers& a_handlers) {
  m_Width = a_width;
  m_Height = a_height;
  m_PanelTemplate = a_panelTemplate;
  const engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  const ResMgr* res = ResMgr::GetInstance();
  const std::string swordTemplate =
      res ? res->GetUIPrefab(ResMgr::eUIPrefab::BlockSword) : "BlockSword";
  // The template must have a "sword" child, as the strict search throws without one. Side slots
  // skip this step.
  auto addSword = [&](engine::Element& a_panel) -> engine::Element* {
    engine::Element& slot = engine::FindChildStrict(&a_panel, "sword");
    return lib.Instantiate(swordTemplate, &slot).get();
  };

  m_goLineRoot.assign(static_cast<size_t>(m_Height), nullptr);
  m_goRootNext->localPosition = {m_goPaneRoot->localPosition.x, kNextRowY};
  m_Panels.Resize(m_Width, m_Height);
  m_NextPanels.assign(static_cast<size_t>(m_Width), nullptr);
  m_SidePanels.Resize(2, m_Height);

  for (int32_t c = 0; c < m_Width; ++c) {
    engine::ElementPtr panel = lib.Instantiate(a_panelTemplate, m_goRootNext);
    panel->SetName(std::to_string(c));
    panel->localPosition = {GetBlockPosX(c), 0};
    // Only the panel shrinks; its x keeps the full 80-unit pitch of the board's columns.
    panel->localScale = {kNextRowScale, kNextRowScale};
    // The next-row slot wears the sword too, but never hides or shows it.
    addSword(*panel);
    m_NextPanels[static_cast<size_t>(c)] = BlockObject::Attach(*panel, nullptr, true);
  }

  for (int32_t r = 0; r < m_Height; ++r) {
    // A row's cells and its two side slots share this holder, so moving the holder slides them all
    // as one.
    m_goLineRoot[static_cast<size_t>(r)] =
        m_goPaneRoot->AddChild(engine::Element::Create(std::to_string(r)));
    for (int32_t c = 0; c < m_Width; ++c) {
      engine::ElementPtr panel =
          lib.Instantiate(a_panelTemplate, m_goLineRoot[static_cast<size_t>(r)]);
      panel->SetName(std::to_string(c) + "_" + std::to_string(r));
      panel->localPosition = {GetBlockPosX(c), GetBlockPosY(r)};
      engine::Element* sword = addSword(*panel);
      m_Panels(c, r) = BlockObject::Attach(*panel, sword);
      engine::Button& button = panel->button() ? *panel->button() : panel->AddButton();
      // Each button keeps its own copy of the handler and its cell, so a_handlers may go after
      // Build, but whatever the handlers refer to must live as long as the buttons.
      button.onClick = [click = a_handlers.click, c, r](const engine::PointerEvent&) {
        click(c, r);
      };
      button.onPress = [press = a_handlers.press, c, r](const engine::PointerEvent& a_data) {
        press(c, r, a_data);
      };
      button.onRelease = [release = a_handlers.release, c, r](const engine::PointerEvent&) {
        release(c, r);
      };
      button.onExit = [exit = a_handlers.exit, c, r](const engine::PointerEvent&) { exit(c, r); };
    }
  }

  // Out of sight until a row is dragged: then each edge shows the panel that
  // wraps round from the other end.
  for (int32_t r = 0; r < m_Height; ++r) {
    // Columns -1 and m_Width lie just past the edges: -280 and 280 for 6 columns.
    engine::Element* line = m_goLineRoot[static_cast<size_t>(r)];
    engine::ElementPtr left = lib.Instantiate(a_panelTemplate, line);
    left->SetName("side_l" + std::to_string(r));
    left->localPosition = {GetBlockPosX(-1), GetBlockPosY(r)};
    m_SidePanels(0, r) = BlockObject::Attach(*left);
    engine::ElementPtr right = lib.Instantiate(a_panelTemplate, line);
    right->SetName("side_r" + std::to_string(r));
    right->localPosition = {GetBlockPosX(m_Width), GetBlockPosY(r)};
    m_SidePanels(1, r) = BlockObject::Attach(*right);
  }
}

void BoardScreen::Show(const board::Board& a_board, const board::CellSet& a_emptied) {
  for (int32_t c = 0; c < m_Width; ++c) {
    for (int32_t r = 0; r < m_Height; ++r) {
      BlockObject& cell = Block(c, r);
      // An emptied cell keeps its former value while hidden.
      if (!a_emptied.Has(c, r)) cell.SetParam(a_board.At(c, r));
      cell.SetVisible(!a_emptied.Has(c, r));
      // StepFall skips a panel whose origin is its own cell, so this leaves nothing falling.
      cell.SetPosOld(c, r);
    }
  }
}

// Visibility and fall origins stay untouched: a hidden cell stays hidden and a fall under way goes
// on.
void BoardScreen::ShowValues(const board::Board& a_board) {
  for (int32_t r = 0; r < m_Height; ++r)
    for (int32_t c = 0; c < m_Width; ++c) ShowCell(a_board, c, r);
}

void BoardScreen::ShowCell(const board::Board& a_board, int32_t a_xx, int32_t a_yy) {
  Block(a_xx, a_yy).SetParam(a_board.At(a_xx, a_yy));
}

void BoardScreen::ShowNext(int32_t a_xx, const BlockParam& a_param) {
  Next(a_xx).SetParam(a_param);
}

void BoardScreen::ShowSides(const board::Board& a_board) {
  for (int32_t r = 0; r < m_Height; ++r) {
    // The sides are crossed on purpose: column 0 leaves on the left and comes back on the right.
    // The slots hold copied values, so they need showing again once the board changes.
    Side(1, r).SetParam(a_board.At(0, r));
    Side(0, r).SetParam(a_board.At(m_Width - 1, r));
  }
}

bool BoardScreen::ShowNumbers(const board::Board& a_board) {
  bool atMax = false;
  // No early exit at the first maximum, because SetNum also does the redrawing and every cell
  // needs it. Hidden cells count towards the result too.
  for (int32_t r = 0; r < m_Height; ++r)
    for (int32_t c = 0; c < m_Width; ++c)
      if (Block(c, r).SetNum(a_board.At(c, r).m_Num)) atMax = true;
  return atMax;
}

void BoardScreen::LightGroups(const board::Board& a_board, const board::Labelling& a_labels) {
  for (int32_t r = 0; r < m_Height; ++r) {
    for (int32_t c = 0; c < m_Width; ++c) {
      // A blank panel that would vanish with a neighbouring ten-erase says so.
      const bool blank = a_board.At(c, r).m_BlockId == kBlank;
      // A blank's look comes from blanksGoing alone, whatever its group state, so it can only be
      // Group or Stay.
      Block(c, r).SetAnim(blank ? (a_labels.blanksGoing.Has(c, r) ? BlockObject::eAnim::Group
                                                                  : BlockObject::eAnim::Stay)
                                : LookOf(a_labels.StateAt({c, r})));
    }
  }
}
