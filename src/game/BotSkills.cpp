#include "game/BotSkills.h"

#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "engine/UtilSearch.h"
#include "fight/Skills.h"
#include "game/GameHost.h"
#include "game/HeadlessInput.h"
#include "save/SaveData.h"

namespace {

// Far enough to turn the row, short of a whole cell.
constexpr float kSlideBy = BoardScreen::kBlockSize * 0.75f;

int32_t UsedCount(int32_t a_skill) {
  const SaveData& save = SaveData::Instance();
  const int32_t used[3] = {save.m_BlockSkillRedUsed, save.m_BlockSkillBlueUsed, save.m_BlockSkillGreenUsed};
  return used[a_skill];
}

}  // namespace

bool BotSkills::OnTouchWait(MapMgr& a_map) {
  const SaveData& save = SaveData::Instance();
  const std::array<bool, 3> ready = {fight::GaugeOf(save, fight::Skill::Red).usable,
                                     fight::GaugeOf(save, fight::Skill::Blue).usable,
                                     fight::GaugeOf(save, fight::Skill::Green).usable};
  if (!ready[0] && !ready[1] && !ready[2]) return false;
  const std::optional<GreedySkill::Plan> plan = GreedySkill::Choose(a_map.board(), BlockObject::GetNumMax(), ready);
  if (!plan) return false;
  engine::Element* footer = Util::FindChild(a_map.screen(), "footer");
  engine::Element* gauge = footer ? Util::FindChild(footer, "gauge" + std::to_string(plan->skill)) : nullptr;
  if (!gauge || !HeadlessInput::Click(*gauge).empty()) return false;
  m_Plan = *plan;
  m_UsedBefore = UsedCount(plan->skill);
  m_Stage = eStage::Chosen;
  return true;
}

bool BotSkills::PlayTarget(MapMgr& a_map) {
  // A tips notification takes a tap on the board for itself; it goes by its
  // own timer.
  if (a_map.tips().notice()) return false;
  engine::Element* cell = a_map.panels().Block(m_Plan.cell.column, m_Plan.cell.row).element();
  if (m_Plan.skill != static_cast<int32_t>(MapMgr::eSkill::Blue)) {
    HeadlessInput::Click(*cell);
    return true;
  }
  // The drag goes through the pointer as a finger's would: while a window on
  // its way out still covers the board, a press there would land on the
  // window, and the slider takes such a press for one away from the board.
  const engine::Vec2 at = cell->WorldPosition();
  if (m_Host.scene().HitTest(at) != cell) return false;
  HeadlessInput::Drag(m_Host.scene(), at, m_Plan.toLeft ? -kSlideBy : kSlideBy, [this] { m_Clock.Step(); });
  return true;
}

std::string BotSkills::Step(MapMgr& a_map, bool& a_settled) {
  a_settled = false;
  const MapMgr::eMode mode = a_map.GetMode();
  const std::string name = fight::SkillName(static_cast<fight::Skill>(m_Plan.skill));
  switch (m_Stage) {
    case eStage::Idle:
      break;
    case eStage::Chosen:
      if (mode == MapMgr::eMode::Skill) {
        if (PlayTarget(a_map)) m_Stage = eStage::Settling;
      } else if (a_map.ArmedSkill() == MapMgr::eSkill::None) {
        m_Stage = eStage::Idle;
        return "the " + name + " skill was chosen but not selected";
      }
      break;
    case eStage::Settling:
      if (mode != MapMgr::eMode::TouchWait) break;
      m_Stage = eStage::Idle;
      if (UsedCount(m_Plan.skill) != m_UsedBefore + 1)
        return "the " + name + " skill went back to the wait without being used once";
      ++m_Used[static_cast<size_t>(m_Plan.skill)];
      a_settled = true;
      break;
  }
  return {};
}
