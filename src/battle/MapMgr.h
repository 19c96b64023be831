#pragma once
// The battle's adapter: it holds the board's values and the fight played on
// them, asks the board core (board/) and the fight core (fight/) what a tap, a
// refill, a skill or the enemy's turn does, and plays the outcome through the
// classes that show it: BoardScreen and BoardPointer (boardview/), BattleHud,
// BattleAnnouncer, BattleTips, BattleWindows and SkillPrompt (ui/). The flow's
// modes put those steps in the order the rules give. The body is split by
// concern over the MapMgr*.cpp files, each opening with what it holds.
// MapMgr is a plain object owned by the game root, built with the game screen.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Draw.h"
#include "boardview/BoardPointer.h"
#include "boardview/BoardScreen.h"
#include "boardview/RowDrag.h"
#include "core/ActMode.h"
#include "fight/Skills.h"
#include "fight/Succession.h"
#include "fight/Tips.h"
#include "fight/Treasure.h"
#include "fight/Wait.h"
#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "core/BlockParam.h"
#include "tables/ParamTips.h"
#include "ui/BattleAnnouncer.h"
#include "ui/BattleHud.h"
#include "ui/BattleTips.h"
#include "ui/BattleWindows.h"
#include "ui/SkillPrompt.h"

class ParamEnemy;
class ParamStage;
class ResultWindows;
class UIAds;
class UIBalloon;
class UIInfoWindow;
class UIReborn;
class UIRebornEffect;
class UITips;
class UITitle;
class UIUpgrade;

namespace engine {
struct PointerEvent;
}  // namespace engine

class MapMgr {
 public:
  enum class eMode : int32_t {
    Init = 0,
    Load,
    StageIn,
    EnemyIn,
    TouchWait,
    PaneAct,
    Result,
    Skill,
    EnemyAttack,
    EnemyPaneBlank,
    PlayerDead,
    EnemyDead,
    EscapeSatan,
    EscapeBossResult,
    EscapeBossAdsQa,
    UpgradeMenu,
    TransmigrateCoinUpg,
    AdsDisp,
    AdsDispEscape,
    RebornMenu,
    ConfigMenu,
    RecodeMenu,
    Tips,
    AdsQA,
    Share,
    Count,
  };

  using eSkill = fight::Skill;

  // a_goRoot is the game screen; it holds the board's elements and must outlive
  // the manager. Throws engine::ElementNotFound when it lacks "mask/top" or
  // "masknext/top", so broken screen data stops the start rather than a move.
  explicit MapMgr(engine::Element* a_goRoot);
  ~MapMgr();
  MapMgr(const MapMgr&) = delete;
  MapMgr& operator=(const MapMgr&) = delete;

  // ---- building (MapMgrBuild.cpp)
  void CreateBlock(const std::string& a_panelTemplate, int32_t a_width, int32_t a_height);
  void Reset();
  int32_t GetWidth() const { return m_WidthNum; }
  int32_t GetHeight() const { return m_HeightNum; }
  // The board's panels on screen, their layout and effects.
  BoardScreen& panels() { return m_Screen; }
  const BoardScreen& panels() const { return m_Screen; }

  // The board's values and the next row's, which the panels show. Between a
  // move and its fall the emptied cells still hold their old values.
  const board::Board& board() const { return m_Board; }
  const std::vector<BlockParam>& nextRow() const { return m_NextRow; }
  const board::CellSet& emptied() const { return m_Emptied; }
  // A board dealt by hand (tests, tools): a_emptied cells empty, every other
  // panel shown at rest in its cell.
  void SetBoard(const board::Board& a_board, const board::CellSet& a_emptied);
  void SetBoard(const board::Board& a_board) { SetBoard(a_board, board::CellSet(a_board.width(), a_board.height())); }
  void SetNext(int32_t a_xx, const BlockParam& a_param);
  // The game's random stream, and a shuffle's generator of its own.
  static board::Draw RandomDraw();
  static board::Draw ShuffleDraw();

  // ---- groups (MapMgrGroups.cpp)
  bool TouchCheckState(bool a_anim);
  bool EraseCheck();
  int32_t TouchCheck(int32_t a_xx, int32_t a_yy);
  // With no move left on the board the enemy's turn is due: it shuffles it.
  void CheckForAMove();
  bool NoMoveLeft() const { return m_IsNotPaneErase; }

  // ---- touch (MapMgrTouch.cpp)
  // The player's finger on the board; the wait for a touch opens the board to it.
  const BoardPointer& pointer() const { return m_Pointer; }
  void OpenBoard() { m_Pointer.Open(); }
  void OnPointerClickDelegateBlock(int32_t a_xx, int32_t a_yy);
  void OnPointerDownDelegateBlock(int32_t a_xx, int32_t a_yy, const engine::PointerEvent& a_data);
  void OnPointerUpDelegateBlock(int32_t a_xx, int32_t a_yy);
  void OnPointerExitDelegateBlock(int32_t a_xx, int32_t a_yy);
  void UpdateTouch();
  bool Touch(int32_t a_xx, int32_t a_yy);
  // The move's emptied panels leave the board on screen (their copies fly,
  // with trails and rims when a_effect) and what the strike did shows.
  void ShowMove(const board::Board& a_after, const board::Move& a_move,
                const fight::Strike& a_strike, bool a_effect);
  void OnPointerClickDelegateBoss();
  // The player asked for the boss once more (its button); the wait brings it in.
  bool RetryAsked() const { return m_BossRetry; }

  // ---- falling and refilling (MapMgrFall.cpp)
  // A move's panels are on their way: the wait hands over to their fall.
  bool MoveUnderWay() const { return m_MoveExec; }
  // The next-row column the enemy's blank panel is announced for by the last
  // refill, or -1.
  int32_t BlankColumnDue() const { return m_NewBlankPane; }
  void MoveOverBlock();
  void NewBlock();
  void ShufflePane();
  void ShufflePaneWithMateme();

  // ---- skills (MapMgrSkill.cpp): the eraser, the slider and the palette.
  // A skill is not a move: the move counters, the combo and a boss's steps
  // stay as they were.
  void OnPointerClickDelegateSkill(eSkill a_skill);
  // The skill selected and waiting for its target, or None.
  eSkill ArmedSkill() const { return m_SkillId; }
  void UpdateSkillBlue();
  // The armed skill used at a_target (fight::UseSkill), shown; false when it
  // did nothing.
  bool UseArmedSkill(fight::SkillTarget a_target);

  // ---- treasure (MapMgrTreasure.cpp): what a chest paid, with its sound and
  // notice; the fight core (fight/Treasure.h) draws and pays it.
  void ShowTreasure(const fight::TreasurePaid& a_paid);
  // Pays a chest of a known kind and shows it; a_potion names the potion's
  // gauge, or None for the lowest.
  void PayTreasure(fight::ChestColor a_color, fight::TreasureKind a_kind, int32_t a_sum, int32_t a_multiplier,
                   eSkill a_potion);

  // ---- saving (MapMgrSave.cpp)
  void Save();
  bool Load();

  // ---- the combo counter a move shows
  void CreateCombo(int32_t a_combo);
  // The rest of building that belongs to the flow: balloon, mode machine, skill
  // overlays, title screen.
  void OnBoardBuilt();

  using eActID = ActModeBase::eActID;

  // The game root hands over its layers and title screen once, after construction.
  void SetLayers(engine::Element* a_goUICanvas, engine::Element* a_goUICanvasTips, engine::Element* a_goTitle);
  void Exec();
  // Seconds of game time until the flow or the header next has work to do:
  // 0 for the next frame, engine::Behaviour::kNoWake while it waits for the
  // player (battle/MapMgrIdle.cpp).
  float WakeAfter() const;
  // The countdown gauges beside the enemy's face; a_fullWhenDue after a move.
  void ShowCountdowns(bool a_fullWhenDue);
  void DispBalloon();
  eMode GetMode() const { return m_ActMode.GetMode(); }
  // The flow starts over in a_mode, at its Init (tests that set the flow
  // where the game cannot take it).
  void EnterMode(eMode a_mode) { m_ActMode.Init(a_mode); }
  // The fight on screen: the stage's table row and its monster, null before
  // the first is chosen.
  const ParamStage* stage() const { return m_ParamStage; }
  const ParamEnemy* enemy() const { return m_ParamEnemy; }
  // The device's back key went down in this frame (the driver says so).
  void PressBack() { m_BackKeyDown = true; }
  // The back key found nothing to close: the game is to quit, unless the
  // driver asks to be sure first and keeps the game going.
  bool QuitRequested() const { return m_QuitRequest; }
  void KeepPlaying() { m_QuitRequest = false; }
  // The record has been loaded into the fight (Load ran).
  bool IsLoaded() const { return m_IsInit; }
  // The screen's parts others look at: the game screen itself, the header and footer.
  engine::Element* screen() const { return m_goRoot; }
  const BattleHud& hud() const { return m_Hud; }
  // What the flow has on screen over the fight: the windows the player
  // opened, the tips (which tests put up and close as the flow would), a
  // skill's prompt and overlays, and the layer of notices above the windows.
  const BattleWindows& windows() const { return m_Windows; }
  BattleTips& tips() { return m_Tips; }
  const BattleTips& tips() const { return m_Tips; }
  const SkillPrompt& skillPrompt() const { return m_SkillPrompt; }
  engine::Element* tipsLayer() const { return m_goUICanvasTips; }
  // What the last move did, as the flow shows it: its blow, whether a boss or
  // Satan guarded, whether it was a ten-erase.
  int32_t enemyDamage() const { return m_EnemyDamageVal; }
  bool enemyGuarded() const { return m_EnemyAttackGuard; }
  bool LastMoveWasTen() const { return m_StateTenErase; }
  // What the board raised for the tips: a panel at the maximum, a chest or a
  // blank panel arrived, and the tip at a_position of the tips table.
  bool PanelAtMaximum() const { return m_Signs.panelAtMaximum; }
  bool ChestPanelArrived() const { return m_Signs.chestArrived; }
  bool BlankPanelArrived() const { return m_Signs.blankArrived; }
  bool TipRaised(size_t a_position) const { return m_TipsOpenCheck.at(a_position); }
  static const char* ModeName(eMode a_mode);
  // The named waits, which drivers, the bot and tests ask instead of reading
  // a mode's counter (battle/MapMgrIdle.cpp).
  // The wait for a touch has decided nothing else comes first and told its
  // tip: from now on it takes the player's taps.
  bool WaitsForTouch() const { return m_Wait.WaitsForTouch(); }
  // The player's turn: the wait for a touch is on, takes a tap, has none
  // pending, and has nothing of its own (a window, a menu, a skill, the
  // enemy's turn) to do first.
  bool PlayersTurn() const;
  // The flow waits for a window over the fight to be closed.
  bool ShowsWindow() const { return m_Wait.ShowsWindow(); }

  // Upgrades (MapMgrUpgrade.cpp): the coin counter's highlight follows this.
  bool CheckUpgrade() const;
  // The player tapped the reincarnation button; the wait opens its window.
  bool RebornAsked() const { return m_RebornClick; }
  // Opens the records window held by the manager rather than by the menu; the
  // next wait for a touch waits in RecodeMenu until it is dismissed.
  void OpenRecords() { m_Windows.OpenRecords(); }
  // The steps a boss or Satan gives (fight::BattleTurnCount).
  int32_t GetBattleTurnCount() const;
  // The fight the core chose becomes the one on screen.
  void TakeFoe(const fight::Foe& a_foe);

 private:
  // ---- what the footer's buttons do (MapMgrUpgrade, Reborn, Menus, Share,
  // Ads .cpp): each opens its window, or asks the wait for its mode, only
  // while the board would take a tap.
  void OnPointerClickDelegateCoin();
  void OnPointerClickDelegateReborn();
  void OnPointerClickDelegateConfig();
  void OnPointerClickDelegateSns();
  void OnPointerClickDelegateAds();
  // The advert chests (MapMgrAds.cpp): the footer's chest button on the offer
  // schedule; the chest window's OK (a silver chest goes on into its video, a
  // bronze one is paid); paying the chest on offer with S = 10 and M = 1.
  void AdsBoxExec();
  void TakeOfferedChest();
  void AdsBoxGet();
  // The flow raises a tip's condition when it arises (MapMgrTips.cpp); each
  // wait for a touch tells the first raised tip not yet seen.
  void RaiseTip(ParamTipsData::eTips a_tip) { m_TipsOpenCheck[static_cast<size_t>(a_tip)] = true; }
  // Succession (MapMgrSuccession.cpp): the result windows, which pay the
  // finished enemy themselves, move the fight on (fight/Succession.h); a
  // boss's "try again"; a game over.
  void AdvanceToNextEnemy();
  void BossRetry();
  void GameOver();
  // Full hit points of the current enemy (Satan's grow with the square of its number).
  int32_t EnemyFullHp() const;
  bool IsBossOrSatan() const;

  // ---- the flow's modes: ActExec hands each act of a mode to its handler.
  void ActExec(eMode a_mode, eActID a_act);
  void ActExec_Load(eActID a_act);
  void ActExec_TouchWait(eActID a_act);
  // The decision list of a wait for a touch, first match wins; a_step2 adds the
  // tips window, before all else, and the reincarnation button. The mode that
  // comes before the player's taps, if any.
  std::optional<eMode> TouchWaitNext(bool a_step2) const;
  void TouchWaitSub();
  // The back key's part: it closes the topmost window; false when none is open.
  bool DeleteSubMenu();
  void ActExec_StageIn(eActID a_act);
  void ActExec_EnemyIn(eActID a_act);
  void ActExec_PaneAct(eActID a_act);
  void ActExec_EnemyPaneBlank(eActID a_act);
  void ActExec_EnemyAttack(eActID a_act);
  void ActExec_PlayerDead(eActID a_act);
  void ActExec_EnemyDead(eActID a_act);
  void ActExec_Result(eActID a_act);
  void ActExec_Skill(eActID a_act);
  // Both escapes: the picture for sharing is taken, the fleeing enemy's
  // screen plays and lingers a moment, then the escape window opens; the mode
  // is done once that window has closed.
  void ActExecEscape(eActID a_act, bool a_satan);
  void ActExec_EscapeBossAdsQa(eActID a_act);
  void ActExec_UpgradeMenu(eActID a_act);
  void ActExec_RebornMenu(eActID a_act);
  void ActExec_TransmigrateCoinUpg(eActID a_act);
  void ActExec_RecodeMenu(eActID a_act);
  void ActExec_Share(eActID a_act);
  void ActExec_AdsQA(eActID a_act);
  // The two video modes: the silver chest's (a_chest) and the boss's extra steps'.
  void ActExecVideo(eActID a_act, bool a_chest);
  // A mode that waits while a window is open (a_open), then goes back to TouchWait.
  void WaitForWindow(eActID a_act, bool a_open);
  // Takes this frame's time off m_Wait00; true once the wait has run out.
  bool WaitElapsed();
  // True once m_Wait00 had run out by the last frame, else this frame's time
  // is taken off it: the step it ends comes a frame after WaitElapsed's.
  bool WaitRanOut();
  // The text about the fight in progress, for sharing.
  std::string BattleShareText() const;
  // The tips: the conditions tested on every entry into waiting for a touch,
  // telling the first pending one, and its window.
  void RaiseWaitTips();
  void TipsExec();
  // An information window on the tips layer, its holder named a_holder;
  // nothing on a bare board.
  std::shared_ptr<UIInfoWindow> OpenInfoWindow(const char* a_holder);
  // A skill has been used: its tip, the record saved, its selection ended.
  void ShowSkillUsed(const fight::SkillUsed& a_used);

  // ---- the game screen, the fight on it, the board: its values, and its panels
  engine::Element* m_goRoot = nullptr;
  ParamStage* m_ParamStage = nullptr;
  ParamEnemy* m_ParamEnemy = nullptr;
  board::Board m_Board;
  std::vector<BlockParam> m_NextRow;
  board::CellSet m_Emptied;
  int32_t m_WidthNum = 0;
  int32_t m_HeightNum = 0;
  BoardScreen m_Screen;

  // ---- what the board and the last turns raised for the tips (read when a
  // wait for a touch begins), and what the last move did
  fight::TipSigns m_Signs;
  bool m_StateTenErase = false;
  int32_t m_EnemyDamageVal = 0;
  bool m_EnemyAttackGuard = false;
  // By position of the tips table: the tips whose conditions the board and
  // the flow have raised.
  fight::TipSet m_TipsOpenCheck{};

  // ---- the player's press and tap, and what the wait acts on next
  BoardPointer m_Pointer;
  eSkill m_SkillId = eSkill::None;
  bool m_IsNotPaneErase = false;
  bool m_RebornClick = false;
  bool m_BossRetry = false;

  // ---- a move or a skill under way
  bool m_MoveExec = false;
  bool m_UseSkill = false;  // since the wait began: the refill then draws no chest and no blank panel
  int32_t m_NewBlankPane = -1;
  bool m_MoveExecFlag = false;
  // The move's blow has been shown on the enemy (or it did no damage).
  bool m_BlowShown = false;
  bool m_SkillUse = false;
  RowDrag m_RowDrag{m_Screen};

  // ---- the flow: its modes, their counters and what the modes hand on
  ActMode<eMode> m_ActMode;
  // What the flow waits on the player for, and the mode the current one has
  // named to go on to (left at the next Check).
  fight::Wait m_Wait;
  std::optional<eMode> m_Next;
  int32_t m_Cnt00 = 0;
  float m_Wait00 = 0;
  bool m_IsInit = false;
  bool m_EnemyEscape = false;
  bool m_EscInput = false;
  // The device's back key went down in this frame (the driver sets it).
  bool m_BackKeyDown = false;
  // Set when the back key found nothing to close: the game is to quit.
  bool m_QuitRequest = false;
  // The title has put the stage's banner up: the next StageIn skips its entry.
  bool m_StageInAnimStay = false;
  // Set by the advert chest button (OnPointerClickDelegateAds) once the chest
  // offer is built; the wait then leads into AdsDisp.
  bool m_AdsCkeck = false;
  bool m_AdsEscapeLook = false;
  bool m_ShareExec = false;
  std::string m_ShareText;

  // ---- the layers, and the windows the flow opened (empty once closed or destroyed)
  engine::Element* m_goUICanvas = nullptr;
  engine::Element* m_goUICanvasTips = nullptr;
  engine::Element* m_goTitle = nullptr;
  engine::BehaviourRef<UITitle> m_UITitle;
  BattleWindows m_Windows{[this] { TakeOfferedChest(); }};
  engine::ElementRef m_goUIRebornEffect;
  engine::BehaviourRef<UIRebornEffect> m_UIRebornEffect;
  BattleTips m_Tips;
  std::unique_ptr<ResultWindows> m_ResultWindows;
  SkillPrompt m_SkillPrompt{[this] { return OpenInfoWindow("InfoSkill"); }};

  // ---- the modes' announcements, each gone with its mode
  BattleAnnouncer m_Announce;

  // ---- the header and footer, found once on the game screen
  BattleHud m_Hud;
  // The held group's sum over the board.
  engine::BehaviourRef<UIBalloon> m_UIBalloon;
};
