#pragma once
// The game scene's root: it builds the battle screen, and on its first frame
// covers the screen, sets the pace, creates the central manager and has it
// build the board; each frame it steps the manager.

#include <memory>
#include <string>

#include "battle/MapMgr.h"
#include "core/ActMode.h"
#include "engine/Behaviour.h"
#include "engine/Element.h"

class GameMgr : public engine::Behaviour {
 public:
  enum class eMode : int32_t { Init = 0, Ads = 1 };

  // The platform's diagnostic log goes quiet with the game root.
  GameMgr();

  // Builds the battle screen from its template under a_goUICanvas. The layers
  // and the title element are the scene's.
  void Create(engine::Element* a_goUICanvas, engine::Element* a_goUICanvasTips, engine::Element* a_goTitle);

  void Start() override;
  void Update() override;
  // The central manager's answer; before it exists, the next frame makes it.
  float WakeAfter() const override { return m_MapMgr ? m_MapMgr->WakeAfter() : 0; }

  MapMgr* mapMgr() const { return m_MapMgr.get(); }

  std::string m_PanelTemplate = "Panel";
  engine::Element* m_goUICanvas = nullptr;
  engine::Element* m_goUICanvasTips = nullptr;
  engine::Element* m_goTitle = nullptr;
  engine::ElementRef m_goUIGame;

 private:
  std::unique_ptr<MapMgr> m_MapMgr;
  // Never leaves Init: the game root has nothing of its own to sequence.
  ActMode<eMode> m_ActMode;
};
