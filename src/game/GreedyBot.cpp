#include "game/GreedyBot.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "engine/UtilSearch.h"
#include "game/GameHost.h"
#include "board/Groups.h"
#include "board/ParamDefine.h"
#include "game/GreedyChoice.h"
#include "game/HeadlessInput.h"
#include "game/SettledInvariants.h"
#include "platform/ResidentMemory.h"
#include "save/SaveData.h"
#include "tables/ParamTips.h"
#include "ui/UIAds.h"
#include "ui/UIResult.h"
#include "ui/UITips.h"

namespace {

// Every window waits for this button: the victory, escape and game-over
// windows, the offers and the tips.
constexpr const char* kMainButton = "btn_ok";
constexpr const char* kTitlePath = "UITitleLayer/Title";

template <class W>
bool IsOpen(const engine::Element& a_holder) {
  auto window = a_holder.GetBehaviour<W>();
  return window && !window->IsClosing();
}

// Taps the main button of every window on a_layer that a_open says is open.
template <class Open>
void PressMainButtons(engine::Element* a_layer, const Open& a_open) {
  if (!a_layer) return;
  const auto waiting = [&a_open](const engine::ElementPtr& a_holder) {
    return a_holder->activeInHierarchy() && !a_holder->IsDestroyPending() && a_open(*a_holder);
  };
  // Most frames no window waits: the layer is only read.
  if (std::none_of(a_layer->children().begin(), a_layer->children().end(), waiting)) return;
  // A copy: a button may close its window and change the layer.
  const std::vector<engine::ElementPtr> holders = a_layer->children();
  for (const engine::ElementPtr& holder : holders) {
    if (!waiting(holder)) continue;
    if (engine::Element* button = Util::FindChild(holder.get(), kMainButton); button && button->activeInHierarchy())
      HeadlessInput::Click(*button);
  }
}

}  // namespace

GreedyBot::GreedyBot(GameHost& a_host, int64_t a_moves, BotProgression::Settings a_progression)
    : m_Host(a_host),
      m_Clock(a_host),
      m_Target(a_moves),
      m_Progression(a_host.scene().root(), a_progression),
      m_Skills(a_host, m_Clock),
      m_Chests(a_host) {}

std::string GreedyBot::Report::Text() const {
  char line[1024];
  std::snprintf(line, sizeof line,
                "moves %lld, frames %lld, stage reached %d, enemies finished %lld, Satans finished %lld, "
                "game overs %lld, upgrades bought %lld, reincarnations %lld, redos %lld, bonus levels %d/%d/%d/%d, "
                "skills used %lld/%lld/%lld (eraser/slider/palette), gold chests opened %lld, "
                "chests opened %lld bronze, %lld silver, tips seen %d of %d, "
                "wall time %.3f s, %.0f settled moves per second, resident memory %.1f MiB (peak %.1f MiB)\n",
                static_cast<long long>(moves), static_cast<long long>(frames), stageReached,
                static_cast<long long>(enemiesFinished), static_cast<long long>(satansFinished),
                static_cast<long long>(gameOvers), static_cast<long long>(upgradesBought),
                static_cast<long long>(reincarnations), static_cast<long long>(redos), bonusLevels[0], bonusLevels[1],
                bonusLevels[2], bonusLevels[3], static_cast<long long>(skillsUsed[0]),
                static_cast<long long>(skillsUsed[1]), static_cast<long long>(skillsUsed[2]),
                static_cast<long long>(goldChestsOpened), static_cast<long long>(bronzeChestsOpened),
                static_cast<long long>(silverChestsOpened), tipsSeen, ParamTipsData::kCount, wallSeconds,
                MovesPerSecond(),
                static_cast<double>(residentKiB) / 1024, static_cast<double>(peakResidentKiB) / 1024);
  return line;
}

int64_t GreedyBot::Progress() const {
  const SaveData& save = SaveData::Instance();
  return m_Report.moves + m_Skills.usedTotal() + m_Chests.bronzeOpened() + m_Chests.silverOpened() +
         save.m_EnmeyDeadCnt + save.m_EnemySatanDeadCnt + save.m_EnemySatanEscapeCnt +
         save.m_RecodePlayerDeadCount;
}

void GreedyBot::AnswerWindows(const MapMgr& a_map) {
  // The title waits for its tap only while the game loads. Its layer is a
  // child of the root, found at once; a search for the title itself would walk
  // the whole screen first.
  if (a_map.GetMode() == MapMgr::eMode::Load) {
    std::string missing;
    engine::Element* title = HeadlessInput::Find(m_Host.scene().root(), kTitlePath, missing);
    if (title && title->activeInHierarchy()) HeadlessInput::Click(*title);
  }
  // The chest's own window is BotChests'; the boss's offer of steps is taken here.
  const UIAds* chest = a_map.windows().chest();
  PressMainButtons(m_Host.uiCanvas(), [chest](const engine::Element& a_holder) {
    return (a_holder.name() == "Result" && IsOpen<UIResult>(a_holder)) ||
           (a_holder.name() == "Ads" && IsOpen<UIAds>(a_holder) && a_holder.GetBehaviour<UIAds>().get() != chest);
  });
  // A tip is read page by page to its OK.
  PressMainButtons(m_Host.uiCanvasTips(),
                   [](const engine::Element& a_holder) { return a_holder.name() == "Tips" && IsOpen<UITips>(a_holder); });
}

void GreedyBot::TapAMove(MapMgr& a_map) {
  const auto tap = GreedyChoice::Choose(a_map.board(), BlockObject::GetNumMax());
  // A board with no move is the enemy's turn; the flow sees it by itself.
  if (!tap) return;
  const std::optional<board::Group> group = board::GroupAt(a_map.board(), *tap);
  if (group && group->IsTen() && group->kind == ParamDefine::ToInt(ParamDefine::Block::Box)) ++m_Report.goldChestsOpened;
  HeadlessInput::Click(*a_map.panels().Block(tap->column, tap->row).element());
}

std::string GreedyBot::Run() {
  const auto start = std::chrono::steady_clock::now();
  const SaveData& save = SaveData::Instance();
  const int64_t enemiesBefore = save.m_EnmeyDeadCnt;
  const int64_t satansBefore = save.m_EnemySatanDeadCnt;
  const int64_t gameOversBefore = save.m_RecodePlayerDeadCount;
  const int64_t rebornsBefore = save.m_RebornCount;
  int64_t lastProgress = Progress();
  int64_t progressFrame = 0;
  std::string failure;

  for (;;) {
    if (MapMgr* map = m_Host.mapMgr()) {
      const MapMgr::eMode mode = map->GetMode();
      bool skillSettled = false;
      failure = m_Skills.Step(*map, skillSettled);
      if (failure.empty() && skillSettled) failure = SettledInvariants::Check(*map);
      if (!failure.empty()) {
        failure = "after skill " + std::to_string(m_Skills.usedTotal() + (skillSettled ? 0 : 1)) + ": " + failure;
        break;
      }
      if (failure = m_Chests.Step(*map); !failure.empty()) {
        failure = "at chest " + std::to_string(m_Chests.bronzeOpened() + m_Chests.silverOpened() + 1) + ": " + failure;
        break;
      }
      if (mode == MapMgr::eMode::PaneAct && !m_Skills.Busy()) m_MoveUnderWay = true;
      if (mode == MapMgr::eMode::TouchWait && m_MoveUnderWay) {
        m_MoveUnderWay = false;
        ++m_Report.moves;
        failure = SettledInvariants::Check(*map);
        if (!failure.empty()) {
          failure = "after settled move " + std::to_string(m_Report.moves) + ": " + failure;
          break;
        }
      }
      // The player's turn: the wait goes on, nothing is left to happen first.
      // A tap made as the flow leaves (the enemy has just fallen) would wait
      // for the next fight and land on whatever board is there then.
      const bool playersTurn = map->PlayersTurn() && !m_MoveUnderWay && !m_Skills.Busy() && !m_Chests.Busy();
      // The run ends on the player's turn after its last move, whatever pace
      // the game runs at: the same state from the same seed.
      if (playersTurn && m_Report.moves >= m_Target) break;
      m_Report.stageReached = std::max(m_Report.stageReached, SaveData::Instance().m_NowStageLevel);
      AnswerWindows(*map);
      m_Progression.AnswerWindows(*map);
      if (playersTurn && !m_Progression.OnTouchWait(*map) && !m_Chests.OnTouchWait(*map) &&
          !m_Skills.OnTouchWait(*map))
        TapAMove(*map);
    }
    if (const int64_t now = Progress(); now != lastProgress) {
      lastProgress = now;
      progressFrame = m_Clock.frames();
    } else if (m_Clock.frames() - progressFrame > kStuckFrames) {
      MapMgr* map = m_Host.mapMgr();
      failure = "no progress for " + std::to_string(kStuckFrames) + " frames, in " +
                (map ? MapMgr::ModeName(map->GetMode()) : "start-up");
      break;
    }
    m_Clock.Step();
  }

  m_Report.frames = m_Clock.frames();
  m_Report.enemiesFinished = save.m_EnmeyDeadCnt - enemiesBefore;
  m_Report.satansFinished = save.m_EnemySatanDeadCnt - satansBefore;
  m_Report.gameOvers = save.m_RecodePlayerDeadCount - gameOversBefore;
  m_Report.upgradesBought = m_Progression.upgradesBought();
  m_Report.reincarnations = save.m_RebornCount - rebornsBefore;
  m_Report.redos = m_Progression.redos();
  m_Report.bonusLevels = save.m_Reborn;
  m_Report.skillsUsed = m_Skills.used();
  m_Report.bronzeChestsOpened = m_Chests.bronzeOpened();
  m_Report.silverChestsOpened = m_Chests.silverOpened();
  for (int32_t position = 0; position < ParamTipsData::kCount; ++position)
    m_Report.tipsSeen += save.IsTipsLook(position) ? 1 : 0;
  m_Report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const ResidentMemory::Reading memory = ResidentMemory::Read();
  m_Report.residentKiB = memory.m_NowKiB;
  m_Report.peakResidentKiB = memory.m_PeakKiB;
  return failure;
}
