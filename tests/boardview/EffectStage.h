#pragma once
// A board on the game screen inside a running scene, so the effects a move
// starts fly frame by frame: the catalogue, the templates, a main UI layer
// holding the game screen (as the game root builds it) and the board on it.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "BoardHarness.h"
#include "FreshGame.h"
#include "battle/MapMgr.h"
#include "engine/Scene.h"

namespace boardtest {

class EffectStage {
 public:
  // a_header false leaves the header out, as on a bare board: no face to aim at.
  explicit EffectStage(bool a_header = true);
  ~EffectStage();

  MapMgr& map() { return *m_Map; }
  engine::Element& layer() { return *m_Layer; }
  engine::Scene& scene() { return *m_Scene; }

  // A board with no group at all: blue and green in a checkerboard, all 1s.
  void Stuck();
  // One cell takes a value written as in BoardHarness pictures ("R4", "X6", "_").
  void Put(int32_t a_xx, int32_t a_yy, std::string_view a_cell);
  void Frame(float a_dt);

  // The behaviours of kind T on the main layer, in drawing order.
  template <class T>
  std::vector<T*> Effects() const {
    std::vector<T*> found;
    for (const auto& child : m_Layer->children())
      if (auto b = child->GetBehaviour<T>()) found.push_back(b.get());
    return found;
  }

  // Ends the scene with everything in it, as leaving the game screen would.
  void CloseScene();

 private:
  testsupport::FreshGame m_Fresh;  // first, so it is reset last
  std::unique_ptr<engine::Scene> m_Scene;
  engine::Element* m_Layer = nullptr;
  std::unique_ptr<MapMgr> m_Map;
};

}  // namespace boardtest
