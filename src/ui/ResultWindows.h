#pragma once
// The result windows as the battle flow opens and answers them: the victory
// with its reward, the escapes of a boss and of Satan, the defeat, and the
// offer of a video for a boss's extra steps. One result window is open at a
// time; the flow waits while m_Result is set and reads m_AdsEscapeLook after
// the offer has closed.
//
// The victory and escape windows pay their reward themselves when their button
// is tapped (nothing for an escape), then call Hooks::Advance for the rest of
// the succession. So the flow's Advance must not pay again.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "tables/ParamUpgrade.h"

class ParamEnemy;
class UIAds;
class UIResult;

class ResultWindows {
 public:
  struct Hooks {
    // The next enemy, stage or Satan, once the window has paid (MapMgr::NextEnemy
    // without its payment).
    std::function<void()> Advance;
    // The hearts back and a new board after a defeat (MapMgr::GameOver).
    std::function<void()> GameOver;
    // Writes the game (MapMgr::Save).
    std::function<void()> Save;
  };

  // Windows open on a_goUICanvas; unlock notices on a_goUICanvasTips above it.
  ResultWindows(engine::Element* a_goUICanvas, engine::Element* a_goUICanvasTips, Hooks a_hooks);
  ResultWindows(const ResultWindows&) = delete;
  ResultWindows& operator=(const ResultWindows&) = delete;

  // a_enemy is the record of the fight just ended, as the save record still
  // holds it; a_nextStageLv is fight::NextStageLevel().
  void CreateResult(const ParamEnemy& a_enemy, int32_t a_nextStageLv);
  // Counts the escape and keeps Satan's remaining hit points for its return.
  void CreateEscapeSatan(const ParamEnemy& a_enemy);
  void CreateEscapeBoss(const ParamEnemy& a_enemy);
  void CreateGameOverReuslt(const ParamEnemy& a_enemy);
  void CreateBossEscapeAds();
  // The boss-step offer goes at once, unanswered (also when the video service is
  // no longer ready to play its video).
  void CloseAds();

  // The buttons. Each acts once per window: taps on a window that is already
  // closing, or that another window has replaced, are ignored.
  void OnPointerClickDelegateResultClose();
  void OnPointerClickDelegateGameOverClose();
  void OnPointerClickDelegateAdsEscapeClose();
  void OnPointerClickDelegateAdsEscapeStart();

  void AddNotifayUpg(ParamUpgrade::eType a_type);

  engine::BehaviourRef<UIResult> m_UIResult;
  bool m_Result = false;
  // The advert window of the boss-step offer.
  engine::BehaviourRef<UIAds> m_UIAds;
  bool m_AdsEscapeLook = false;

 private:
  enum class eKind { Victory, SatanEscape, BossEscape, GameOver };

  UIResult& OpenWindow(const ParamEnemy& a_enemy, eKind a_kind);
  // Binds a tap on the named elements of a_window to a_handler, for as long as
  // a_window is the window in a_open and not yet closing.
  template <class W>
  void Bind(W& a_window, engine::Element* a_content, engine::BehaviourRef<W> ResultWindows::*a_open,
            std::initializer_list<const char*> a_names, void (ResultWindows::*a_handler)());
  void BindResult(UIResult& a_window, std::initializer_list<const char*> a_names, void (ResultWindows::*a_handler)());
  void BindAds(UIAds& a_window, std::initializer_list<const char*> a_names,
               void (ResultWindows::*a_handler)());

  engine::ElementRef m_goUICanvas;
  engine::ElementRef m_goUICanvasTips;
  Hooks m_Hooks;
  const ParamEnemy* m_Enemy = nullptr;
  eKind m_Kind = eKind::Victory;
  // Buttons outliving this object (a window still closing as the scene goes)
  // find it gone rather than dangling.
  std::shared_ptr<ResultWindows*> m_Self = std::make_shared<ResultWindows*>(this);
};
