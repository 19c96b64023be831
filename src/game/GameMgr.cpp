/*
 * Sets up the battle screen and then drives it frame by frame. Create has to come before Start,
 * because Start hands the element stored in m_goUIGame to the manager it makes. Update does
 * nothing until that manager exists, then steps it ahead of the mode sequencer.
 */
#include "game/GameMgr.h"

#include "core/FrameRate.h"
#include "core/GlobalMgr.h"
#include "core/Log.h"
#include "ui/ResMgr.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIFade.h"

// The handler is empty, so stepping m_ActMode runs no game code.
GameMgr::GameMgr() : m_ActMode([](eMode, ActModeBase::eActID) {}) { Log::SetEnabled(false); }

void GameMgr::Create(engine::Element* a_goUICanvas, engine::Element* a_goUICanvasTips, engine::Element* a_goTitle) {
  m_goUICanvas = a_goUICanvas;
  m_goUICanvasTips = a_goUICanvasTips;
  m_goTitle = a_goTitle;
  engine::Element* game = ScreenTemplate::Instantiate(ResMgr::eUIPrefab::Game, m_goUICanvas);
  m_goUIGame = game;
}

void GameMgr::Start() {
  if (UIFade* fade = UIFade::GetInstance()) fade->SetAlpha(1);  // the board is built out of sight
  FrameRate::SetTargetFrameRate(FrameRate::kStartUp);
  FrameRate::SetVSyncCount(0);
  m_MapMgr = std::make_unique<MapMgr>(m_goUIGame.get());
  m_MapMgr->SetLayers(m_goUICanvas, m_goUICanvasTips, m_goTitle);
  const GlobalMgr* global = GlobalMgr::GetInstance();
  // Without a GlobalMgr the board is 6 by 5.
  m_MapMgr->CreateBlock(m_PanelTemplate, global ? global->GetGridSizeWidth() : 6,
                        global ? global->GetGridSizeHeight() : 5);
  m_ActMode.Init(eMode::Init);
}

void GameMgr::Update() {
  if (!m_MapMgr) return;
  m_MapMgr->Exec();
  m_ActMode.Exec();
}
