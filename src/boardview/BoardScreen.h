#pragma once
// The board's panels on screen. Built on the game screen's board elements, it
// lays the panels out (the board, the next row above it, the side slots a
// dragged row shows), shows the values it is given, animates a fall and a
// refill, plays a move's flying copies, trails and shock rims, and lights the
// groups a tap would take. It keeps no rule and no value of its own: the board
// core says what the board holds, and the battle flow hands it over.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/BoardGrid.h"
#include "board/Fall.h"
#include "board/Labelling.h"
#include "core/BlockParam.h"
#include "engine/Element.h"
#include "engine/Math.h"

class BlockObject;

namespace engine {
struct PointerEvent;
}

class BoardScreen {
 public:
  static constexpr float kBlockSize = 80;
  // Height of the next row above the board's centre.
  static constexpr float kNextRowY = 210;
  // The next row's panels are drawn smaller, on their shelf, so they read as
  // waiting rather than as a row that can be tapped.
  static constexpr float kNextRowScale = 0.72f;

  // What a board cell's button reports, with the cell's column and row.
  struct CellHandlers {
    std::function<void(int32_t, int32_t)> click;
    std::function<void(int32_t, int32_t, const engine::PointerEvent&)> press;
    std::function<void(int32_t, int32_t)> release;
    std::function<void(int32_t, int32_t)> exit;
  };

  // a_screen is the game screen and must outlive this. Throws
  // engine::ElementNotFound when it lacks "mask/top" or "masknext/top".
  explicit BoardScreen(engine::Element& a_screen);
  ~BoardScreen();
  BoardScreen(const BoardScreen&) = delete;
  BoardScreen& operator=(const BoardScreen&) = delete;

  // ---- building and layout (BoardScreen.cpp)
  // The panels of a board a_width x a_height from the template a_panelTemplate:
  // the next row, the board's rows and each row's two side slots.
  void Build(const std::string& a_panelTemplate, int32_t a_width, int32_t a_height,
             const CellHandlers& a_handlers);
  bool IsBuilt() const { return m_Panels.width() > 0; }
  // Layout position of a column and a row; also for columns -1 and W (side
  // slots) and rows above the board (falling origins).
  float GetBlockPosX(int32_t a_xx) const;
  float GetBlockPosY(int32_t a_yy) const;
  // The panels: a board cell, a next-row slot, a side slot (0 left, 1 right).
  BlockObject& Block(int32_t a_xx, int32_t a_yy) { return *m_Panels(a_xx, a_yy); }
  const BlockObject& Block(int32_t a_xx, int32_t a_yy) const { return *m_Panels(a_xx, a_yy); }
  BlockObject& Next(int32_t a_xx) { return *m_NextPanels[static_cast<size_t>(a_xx)]; }
  BlockObject& Side(int32_t a_side, int32_t a_yy) { return *m_SidePanels(a_side, a_yy); }
  // The board's panels, the next row, and the holder of a board row.
  const engine::Element* boardElement() const { return m_goPaneRoot; }
  const engine::Element* nextRowElement() const { return m_goRootNext; }
  engine::Element* rowElement(int32_t a_yy) const {
    return m_goLineRoot.at(static_cast<size_t>(a_yy));
  }

  // ---- showing values (BoardScreen.cpp)
  // Every panel shows a_board at rest in its cell, a_emptied cells hidden.
  void Show(const board::Board& a_board, const board::CellSet& a_emptied);
  // Panels show their cells' values again where they stand.
  void ShowValues(const board::Board& a_board);
  void ShowCell(const board::Board& a_board, int32_t a_xx, int32_t a_yy);
  void ShowNext(int32_t a_xx, const BlockParam& a_param);
  // Each edge's side slot shows the panel that wraps round from the other end.
  void ShowSides(const board::Board& a_board);
  // Every panel redraws its cell's number; true when one stands at the maximum.
  bool ShowNumbers(const board::Board& a_board);
  // Each panel plays the look of its group in a_labels.
  void LightGroups(const board::Board& a_board, const board::Labelling& a_labels);

  // ---- falling (BoardScreenFall.cpp)
  // The panels a fall moved start from the cells they were drawn in; the
  // cells it left empty are hidden.
  void ShowDrop(const board::Drop& a_drop);
  // The cells a_filled take the refill's panels, from above the board; true
  // when there were any.
  bool ShowRefill(const board::Refill& a_refill, const board::CellSet& a_filled);
  // Moves every falling panel a_dt seconds on; true once they have landed.
  bool StepFall(float a_dt);

  // ---- effects (BoardScreenEffects.cpp). They live on a_layer, where board
  // cells and the enemy's face share one space of world positions (the game
  // screen until a layer is given).
  void SetEffectLayer(engine::Element* a_layer) { m_EffectLayer = a_layer; }
  // Where trails fly to; without a face there is nothing to fly to, and the
  // blow shows at once.
  void AimAt(std::function<engine::Vec2()> a_enemyFace) { m_EnemyFace = std::move(a_enemyFace); }
  // A move: its a_emptied cells hide and their copies fly (a ten-erase's
  // stay where they are, a sum's go to the tapped panel, which counts up as
  // they leave); with a_trails each sends a trail to the enemy, and a
  // ten-erase's cells ring. The blow is pending until a trail lands. True
  // when a copy flies.
  bool PlayMove(const board::CellSet& a_emptied, board::Cell a_tapped, bool a_ten, bool a_trails);
  // A rim in the colour of kind a_pane round a cell, or round a next-row slot
  // for a_yy below 0.
  void ShockRim(int32_t a_pane, int32_t a_xx, int32_t a_yy);
  // The enemy throws at next-row slot a_next_xx; its blow waits for it.
  void ThrowAtNext(int32_t a_next_xx);
  // What the flow waits on: copies in the air, a trail that has hit (or none
  // flying), trails still alive.
  bool CopiesFlying() const;
  bool BlowLanded() const;
  bool TrailsFlying() const;

 private:
  // A trail from a cell to the enemy, swinging out to the left or the right.
  void Trail(int32_t a_xx, int32_t a_yy, int32_t a_pane, bool a_angleLeft, bool a_ten);
  // The flying copy of a hidden panel from its cell to the target cell.
  void FlyingCopy(int32_t a_xx, int32_t a_yy, int32_t a_tgt_xx, int32_t a_tgt_yy);

  engine::Element* m_goPaneRoot = nullptr;
  engine::Element* m_goRootNext = nullptr;
  std::vector<engine::Element*> m_goLineRoot;
  int32_t m_Width = 0;
  int32_t m_Height = 0;
  // The template the panels were built from; a flying copy must look like its panel.
  std::string m_PanelTemplate;
  BoardGrid<std::shared_ptr<BlockObject>> m_Panels;
  std::vector<std::shared_ptr<BlockObject>> m_NextPanels;
  BoardGrid<std::shared_ptr<BlockObject>> m_SidePanels;
  // How far the fall has come, 0 to 1.
  float m_FallProgress = 0;
  engine::Element* m_EffectLayer = nullptr;
  std::function<engine::Vec2()> m_EnemyFace;
};
