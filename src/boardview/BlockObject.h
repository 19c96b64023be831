#pragma once
// One panel on screen: a board cell, a next-row slot or a side slot. It keeps the
// panel's value (number and kind) and draws it on the parts of its template. Panels
// never move between cells; a falling panel is its value copied into another cell.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "board/ParamDefine.h"
#include "engine/Behaviour.h"
#include "engine/Components.h"
#include "engine/Element.h"
#include "core/BlockParam.h"

class BlockObject : public engine::Behaviour {
 public:
  // The saved form and the on-screen value are one record.
  using Param = BlockParam;

  enum class eAnim : int32_t { Stay = 0, Small, Inn, Fix, Delete, Group, Ten, Tenfinish, Num };
  static const std::array<std::string, static_cast<size_t>(eAnim::Num)> kSetAnimName;

  // Attaches a panel to its element and finds the parts it draws on. a_sword is
  // the board cell's sword decoration (nothing for next-row and side slots).
  static std::shared_ptr<BlockObject> Attach(engine::Element& a_panel, engine::Element* a_sword = nullptr,
                                             bool a_next = false);

  int32_t GetType() const { return m_Param.m_BlockId; }
  int32_t GetNum() const { return m_Param.m_Num; }
  eAnim GetAnim() const { return m_AnimId; }
  bool IsNext() const { return m_NextFlag; }

  // A changed kind redraws the face and the sword and settles the panel at rest;
  // the number texts follow the kind every time. A kind outside ParamDefine::Block
  // (only a damaged record could carry one) is ignored.
  void SetType(int32_t a_type);
  // Stores the number clamped to 0 .. the panel maximum and redraws it; true when
  // it stands at the maximum.
  bool SetNum(int32_t a_id);
  void AddNum(int32_t a_num);
  Param GetParam() const { return m_Param; }
  void SetParam(const Param& a_param);
  // A missing record (an empty save entry) leaves the panel as it is.
  void SetParam(const std::optional<Param>& a_param);

  // The cell the picture is falling from; (-1, -n) is n rows above the board.
  void SetPosOld(int32_t a_x, int32_t a_y) {
    m_PosOldX = a_x;
    m_PosOldY = a_y;
  }
  int32_t GetPosOldX() const { return m_PosOldX; }
  int32_t GetPosOldY() const { return m_PosOldY; }

  void SetAnim(eAnim a_anim);
  void SetMax(bool a_sw);

  // The panel of an empty cell is hidden.
  bool IsVisible() const { return element()->activeSelf(); }
  void SetVisible(bool a_sw) { element()->SetActive(a_sw); }

  // The panel maximum: 99 plus what reincarnation adds.
  static int32_t GetNumMax();

  int32_t m_PosOldX = -1;
  int32_t m_PosOldY = -1;
  Param m_Param;
  engine::Element* m_goBg = nullptr;
  engine::Element* m_goLowNum = nullptr;
  engine::Element* m_goText = nullptr;
  engine::Element* m_goSet = nullptr;
  engine::Image* m_Image = nullptr;
  engine::Image* m_ImageMax = nullptr;
  engine::Element* m_goMax = nullptr;
  engine::Element* m_goSword = nullptr;
  engine::Text* m_HighNum = nullptr;
  engine::Text* m_LowNum = nullptr;
  engine::Animator* m_Anm = nullptr;
  bool m_NextFlag = false;
  eAnim m_AnimId = eAnim::Stay;

 private:
  void ShowNumbers(bool a_sw);
};
