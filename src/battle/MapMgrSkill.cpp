// The skills on screen (their rules are the fight core's, fight/Skills.h): a
// gauge button selects its skill and any of them cancels it; the skill mode
// shows its overlays and waits for the target, a tap for the eraser and the
// palette, a row's drag for the slider; what the skill did is shown, and the
// board then settles as after a move.

#include <algorithm>
#include <cmath>

#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "engine/Animation.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "engine/UtilSearch.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "text/TextObj.h"
#include "ui/ResMgr.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIInfoWindow.h"

using eActID = ActModeBase::eActID;
using ID = TextData::eID;
using SE = SoundID::SE;

namespace {

// A drag moves its row at most one cell; one of at least half a cell turns it.
constexpr float kDragMax = BoardScreen::kBlockSize;
constexpr float kDragTurns = BoardScreen::kBlockSize / 2;
// The slider's press count while the press on its gauge is still under way.
constexpr int32_t kSliderJustArmed = -1;

struct SkillTexts {
  ID name;
  ID instruction;
};
constexpr SkillTexts kSkillTexts[] = {
    {ID::ZAM_NOTIFY_SKILLNAME_000, ID::ZAM_NOTIFY_SKILL_000},
    {ID::ZAM_NOTIFY_SKILLNAME_001, ID::ZAM_NOTIFY_SKILL_001},
    {ID::ZAM_NOTIFY_SKILLNAME_002, ID::ZAM_NOTIFY_SKILL_002},
};

// How long a gauge not yet full says what it needs.
constexpr float kGaugeNeedsTime = 2;

// An overlay coming into view plays its entry again.
void SetShown(const engine::ElementRef& a_element, bool a_sw) {
  engine::Element* e = a_element.get();
  if (!e || e->activeSelf() == a_sw) return;
  e->SetActive(a_sw);
  if (a_sw && e->animator()) e->animator()->Play("in");
}

}  // namespace

void MapMgr::CloseSkillWindow() {
  if (UIInfoWindow* window = m_UIInfoWindowSkill.get()) {
    window->m_Close = true;
    window->m_DeadTime = 0;
  }
  m_UIInfoWindowSkill.reset();
}

void MapMgr::OnPointerClickDelegateSkill(eSkill a_skill) {
  if (!m_TouchActive) return;
  CloseSkillWindow();
  const bool full = fight::GaugeOf(SaveData::Instance(), a_skill).usable;
  // The armed skill's own gauge, or one not full, disarms it; another full
  // gauge arms its own skill instead at once.
  if (m_SkillId != eSkill::None && (m_SkillId == a_skill || !full)) {
    m_SkillId = eSkill::None;
    SoundMgr::PlaySE(SE::ZAM_SE_SKILLCANCEL);
    return;
  }
  if (!full) {
    m_SkillId = eSkill::None;
    SoundMgr::PlaySE(SE::ZAM_SE_NG);
    TellGaugeNeeds(a_skill);
    return;
  }
  m_SkillId = a_skill;
  // The press on the gauge that armed the slider is no press away from the board.
  if (a_skill == eSkill::Blue) m_BlueSkillCount = kSliderJustArmed;
  ColourSkillFrame();
  auto window = OpenInfoWindow("InfoSkill");
  m_UIInfoWindowSkill = window;
  SoundMgr::PlaySE(SE::ZAM_SE_SKILLSELECT);
  if (!window) return;
  const SkillTexts& texts = kSkillTexts[static_cast<size_t>(a_skill)];
  if (window->m_TitleText) window->m_TitleText->SetData(texts.name);
  if (window->m_MainText) window->m_MainText->SetData(texts.instruction);
  window->SetSprite(ScreenTemplate::Catalogue().GetSkillImage(static_cast<int>(a_skill)));
}

void MapMgr::TellGaugeNeeds(eSkill a_skill) {
  auto window = OpenInfoWindow("InfoSkill");
  // Like a skill's instruction, the next gauge press takes it away.
  m_UIInfoWindowSkill = window;
  if (!window) return;
  const fight::Gauge gauge = fight::GaugeOf(SaveData::Instance(), a_skill);
  if (window->m_TitleText) window->m_TitleText->SetData(kSkillTexts[static_cast<size_t>(a_skill)].name);
  if (window->m_MainText) {
    window->m_MainText->SetData(ID::ZAM_NOTIFY_SKILL_003);
    window->m_MainText->AddTag("[0]", gauge.cost);
    window->m_MainText->AddTag("[1]", gauge.needed);
  }
  window->SetSprite(ScreenTemplate::Catalogue().GetSkillImage(static_cast<int>(a_skill)));
  window->Close(kGaugeNeedsTime);
}

void MapMgr::CreateSkillOverlays() {
  if (!m_goUICanvas) return;
  const ResMgr* res = ResMgr::GetInstance();
  if (!res) return;
  const engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  engine::Element* board = m_Screen.boardElement()->parent();
  auto make = [&](int a_id) -> engine::Element* {
    engine::Element* overlay = lib.Instantiate(res->GetSkillPrefab(a_id), m_goUICanvas).get();
    overlay->SetActive(false);
    // The overlays live on the UI layer; the board sits lower on the screen.
    overlay->SetWorldPosition(board->WorldPosition());
    return overlay;
  };
  m_goUISkillAll = make(0);
  m_goUISkillLine = make(1);
}

void MapMgr::ColourSkillFrame() {
  engine::Element* all = m_goUISkillAll.get();
  // The frame takes the colour of the skill waiting for its target.
  if (engine::Element* frame = all ? Util::FindChild(all, "frame") : nullptr; frame && frame->image())
    if (const ResMgr* res = ResMgr::GetInstance())
      frame->image()->color = res->GetColor(static_cast<int>(m_SkillId == eSkill::None ? eSkill::Red : m_SkillId));
}

void MapMgr::ActExec_Skill(eActID a_act) {
  switch (a_act) {
    case eActID::Init:
      ColourSkillFrame();
      SetShown(m_goUISkillAll, true);
      SetShown(m_goUISkillLine, false);
      m_Cnt00 = 0;
      m_TouchActive = true;
      m_SkillUse = false;
      break;
    case eActID::Exec:
      if (m_SkillId == eSkill::None) {
        // A tap already on its way meets a board about to change: it is dropped.
        m_Cnt00 = -1;
        m_Tap.reset();
        break;
      }
      UpdateTouch();
      UpdateSkillBlue();
      break;
    case eActID::Check:
      if (m_Cnt00 < 0) m_ActMode.ChangeReq(m_SkillUse ? eMode::PaneAct : eMode::TouchWait);
      break;
    case eActID::Exit:
      SetShown(m_goUISkillAll, false);
      SetShown(m_goUISkillLine, false);
      // A drag cut short (the back key cancels the slider mid-way) leaves
      // its row where it was taken.
      EndSkillBlueDrag();
      // The board settles or waits for a touch anew; taps in between would
      // land on panels about to change.
      m_TouchActive = false;
      break;
  }
}

void MapMgr::EndSkillBlueDrag() {
  if (m_ClickStartSkillBlue) m_Screen.rowElement(m_Press.row)->localPosition = {0, 0};
  m_ClickStartSkillBlue = false;
}

void MapMgr::UpdateSkillBlue() {
  if (m_SkillId != eSkill::Blue) {
    m_BlueSkillCount = 0;
    return;
  }
  const engine::Scene* scene = engine::Scene::Current();
  const bool wentDown = scene && scene->PointerWentDown();
  const bool wentUp = scene && scene->PointerWentUp();

  if (!m_ClickStartSkillBlue) {
    SetShown(m_goUISkillLine, false);
    SetShown(m_goUISkillAll, true);
    if (m_BlueSkillCount == kSliderJustArmed) {
      m_BlueSkillCount = 0;
      return;
    }
    // A press and release away from the board puts the slider back.
    if (m_BlueSkillCount == 0 && wentDown) m_BlueSkillCount = 1;
    if (m_BlueSkillCount == 1 && wentUp) {
      m_SkillId = eSkill::None;
      m_ClickStartSkillBlue = false;
      CloseSkillWindow();
    }
    return;
  }

  const int32_t row = m_Press.row;
  engine::Element* line = m_Screen.rowElement(row);
  if (engine::Element* overlay = m_goUISkillLine.get(); overlay && !overlay->activeSelf()) {
    SetShown(m_goUISkillLine, true);
    SetShown(m_goUISkillAll, false);
  }
  const float pressX = m_Press.at.x;
  const float nowX = scene ? scene->PointerPosition().x : pressX;
  const float d = std::min(std::fabs(pressX - nowX), kDragMax);
  const bool toRight = nowX >= pressX;
  line->localPosition = {toRight ? d : -d, 0};
  if (engine::Element* overlay = m_goUISkillLine.get()) {
    const engine::Vec2 board = m_Screen.boardElement()->parent()->WorldPosition();
    overlay->SetWorldPosition({board.x, m_Screen.Block(0, row).element()->WorldPosition().y});
  }
  if (!wentUp) return;

  if (d < kDragTurns) {
    // Too short a drag: the row goes back and the slider waits for another.
    EndSkillBlueDrag();
    return;
  }
  // One cell, however far the pointer went.
  if (!UseArmedSkill({{0, row}, !toRight})) {
    EndSkillBlueDrag();
    return;
  }
  for (int32_t c = 0; c < m_WidthNum; ++c) m_Screen.ShockRim(m_Board.At(c, row).m_BlockId, c, row);
}

bool MapMgr::UseArmedSkill(fight::SkillTarget a_target) {
  const std::optional<fight::SkillUsed> used = fight::UseSkill(
      SaveData::Instance(), m_Board, m_SkillId, a_target, m_ParamEnemy, RandomDraw());
  if (!used) return false;
  if (used->erased) {
    const board::Cell at = a_target.cell;
    m_Screen.ShockRim(m_Board.At(at.column, at.row).m_BlockId, at.column, at.row);
    ShowMove(used->board, *used->erased, used->strike, false);
  } else {
    m_Board = used->board;
  }
  for (const board::Cell& cell : used->changed) {
    m_Screen.ShowCell(m_Board, cell.column, cell.row);
    m_Screen.ShockRim(m_Board.At(cell.column, cell.row).m_BlockId, cell.column, cell.row);
  }
  ShowSkillUsed(*used);
  return true;
}

void MapMgr::ShowSkillUsed(const fight::SkillUsed& a_used) {
  RaiseTip(a_used.tip);
  m_SkillUse = true;
  Save();
  m_SkillId = eSkill::None;
  EndSkillBlueDrag();
  m_BlueSkillCount = 0;
  CloseSkillWindow();
  m_UseSkill = true;
  SoundMgr::PlaySE(SE::ZAM_SE_SKILLUSE);
}
