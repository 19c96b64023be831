/*
 * Builds a scene around one board so that tests can start effects and step them by hand. The
 * resource manager and the layer go up first, then the game screen, and the map last because it
 * works on that screen. Frame sets the clock before updating the scene. Teardown runs the other
 * way, map before scene.
 */
#include "EffectStage.h"

#include "BoardPicture.h"
#include "engine/ElementSearch.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "ui/ResMgr.h"

namespace boardtest {

EffectStage::EffectStage(bool a_header) : m_Scene(std::make_unique<engine::Scene>()) {
  engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  if (lib.Names().empty()) lib.LoadEmbedded();
  engine::Element& root = m_Scene->root();
  root.size = {640, 1136};
  root.AddChild(engine::Element::Create("Managers"))->AddBehaviour<ResMgr>();
  m_Layer = root.AddChild(engine::Element::Create("UICanvas"));
  m_Layer->size = root.size;
  engine::Element* screen = lib.Instantiate("Game", m_Layer).get();
  // The header goes before the map is built, so the map starts out on a screen without one.
  if (!a_header) engine::FindChildStrict(screen, "header").Detach();
  m_Map = std::make_unique<MapMgr>(screen);
  m_Map->SetLayers(m_Layer, nullptr, nullptr);
  m_Map->CreateBlock("Panel", 6, 5);
  Stuck();
}

EffectStage::~EffectStage() {
  m_Map.reset();
  m_Scene.reset();
}

void EffectStage::CloseScene() {
  m_Map.reset();
  m_Layer = nullptr;
  m_Scene.reset();
}

void EffectStage::Stuck() {
  for (int32_t r = 0; r < m_Map->GetHeight(); ++r)
    for (int32_t c = 0; c < m_Map->GetWidth(); ++c) Put(c, r, (c + r) % 2 == 0 ? "B1" : "G1");
}

void EffectStage::Put(int32_t a_xx, int32_t a_yy, std::string_view a_cell) {
  // Changes a copy and hands the whole board back, so the other cells keep their values.
  board::Board values = m_Map->board();
  values.At(a_xx, a_yy) = ParseCell(a_cell);
  m_Map->SetBoard(values);
  m_Map->panels().Block(a_xx, a_yy).SetAnim(BlockObject::eAnim::Stay);
}

void EffectStage::Frame(float a_dt) {
  engine::Time::BeginFrame(a_dt, 0);
  m_Scene->Update();
}

}  // namespace boardtest
