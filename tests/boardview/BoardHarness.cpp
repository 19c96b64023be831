/*
 * Gives a test a real map on a real screen and lets it state and read boards as text. Set parses a
 * picture into the map, Picture and AnimPicture turn the map back into strings, and Fight writes
 * the shared save record before the map takes its enemy from it. Building starts with the managers
 * and ends with the map; tearing down runs the other way and also resets the stage and enemy
 * tables.
 */
#include "BoardHarness.h"

#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/TemplateLibrary.h"
#include "fight/Succession.h"
#include "save/SaveData.h"
#include "tables/ParamStage.h"
#include "ui/ResMgr.h"

namespace boardtest {

BoardHarness::BoardHarness(int32_t a_width, int32_t a_height) {
  engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  // The library is shared by the whole process, so only the first harness pays for loading the
  // templates.
  if (lib.Names().empty()) lib.LoadEmbedded();
  m_Managers = engine::Element::Create("Managers");
  m_Managers->AddBehaviour<ResMgr>();
  m_Screen = lib.Instantiate("Game", nullptr);
  m_Map = std::make_unique<MapMgr>(m_Screen.get());
  m_Map->CreateBlock("Panel", a_width, a_height);
}

BoardHarness::~BoardHarness() {
  // The map was handed the screen as a raw pointer, so it has to go first.
  m_Map.reset();
  m_Screen.reset();
  m_Managers.reset();
  ParamStage::Reset();
  ParamEnemy::Reset();
}

void BoardHarness::Set(std::string_view a_picture) {
  const boardtest::Picture picture = Parse(a_picture);
  MapMgr& map = *m_Map;
  // The size is checked before the map is touched, so a wrong picture throws and leaves the board
  // as it was.
  if (picture.board.width() != map.GetWidth() || picture.board.height() != map.GetHeight())
    throw std::invalid_argument("the picture is not " + std::to_string(map.GetWidth()) + " x " +
                                std::to_string(map.GetHeight()));
  map.SetBoard(picture.board, picture.empty);
  // Every panel is put back to Stay, so AnimPicture starts from s throughout.
  for (int32_t r = 0; r < map.GetHeight(); ++r)
    for (int32_t c = 0; c < map.GetWidth(); ++c) map.panels().Block(c, r).SetAnim(BlockObject::eAnim::Stay);
}

std::string BoardHarness::Picture() const {
  const MapMgr& map = *m_Map;
  for (int32_t r = 0; r < map.GetHeight(); ++r) {
    for (int32_t c = 0; c < map.GetWidth(); ++c) {
      const BlockObject& panel = map.panels().Block(c, r);
      const bool empty = map.emptied().Has(c, r);
      // The string comes from the board alone, so each panel is compared with it here. An emptied
      // cell need only be invisible; its panel's content is not checked.
      EXPECT_EQ(panel.IsVisible(), !empty) << "the panel of cell " << c << " " << r;
      if (!empty) {
        EXPECT_EQ(panel.GetParam(), map.board().At(c, r)) << "the panel of cell " << c << " " << r;
      }
    }
  }
  return Draw(map.board(), map.emptied());
}

std::string BoardHarness::AnimPicture() const {
  std::ostringstream out;
  for (int32_t r = 0; r < m_Map->GetHeight(); ++r) {
    if (r > 0) out << " / ";
    for (int32_t c = 0; c < m_Map->GetWidth(); ++c) {
      char look = '?';
      switch (m_Map->panels().Block(c, r).GetAnim()) {
        case BlockObject::eAnim::Group: look = 'g'; break;
        case BlockObject::eAnim::Ten: look = 't'; break;
        case BlockObject::eAnim::Tenfinish: look = 'f'; break;
        case BlockObject::eAnim::Stay: look = 's'; break;
        default: break;
      }
      out << (c > 0 ? " " : "") << look;
    }
  }
  return out.str();
}

void BoardHarness::Fight(int32_t a_stage, int32_t a_enemy, bool a_satan) {
  SaveData& save = SaveData::Instance();
  save.m_NowStageLevel = a_stage;
  save.m_EnemySatan = a_satan;
  // The record counts satans already beaten, so the first one, a_enemy 1, is stored as 0.
  if (a_satan) save.m_EnemySatanDeadCnt = a_enemy - 1;
  else save.m_NowStageEnemy = a_enemy;
  // The screen takes the fight the record now holds, as a load does.
  m_Map->TakeFoe(fight::Resume(save, false));
}

}  // namespace boardtest
