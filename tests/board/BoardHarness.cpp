/*
 * Puts a MapMgr on an instantiated "Game" screen, writes text pictures into its blocks and reads
 * the board back as text. Set splits a picture with Rows and turns each token into a panel through
 * ParseCell; the three picture methods share Draw, which walks the board row by row and asks a
 * callback for each cell. Fight changes the SaveData singleton as well as the map, and the
 * destructor resets the static stage and enemy tables.
 */
#include "BoardHarness.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/TemplateLibrary.h"
#include "save/SaveData.h"
#include "tables/ParamStage.h"
#include "ui/ResMgr.h"

void PrintTo(const BlockParam& a_param, std::ostream* a_out) { *a_out << boardtest::BoardHarness::Cell(a_param); }

namespace boardtest {

namespace {

// The index is the block id, so R is 0 and _ is 4. ParseCell and Cell both rely on this order.
constexpr char kKinds[] = {'R', 'B', 'G', 'X', '_'};

std::vector<std::vector<std::string>> Rows(std::string_view a_picture) {
  std::vector<std::vector<std::string>> rows(1);
  std::string token;
  auto flush = [&] {
    if (!token.empty()) rows.back().push_back(token);
    token.clear();
  };
  for (char ch : a_picture) {
    if (ch == '/' || ch == '\n') {
      flush();
      // A new row opens only after one with cells, so "R1 /" followed by a line break counts as
      // one separator, not an empty row.
      if (!rows.back().empty()) rows.emplace_back();
    } else if (ch == ' ' || ch == '\t') {
      flush();
    } else {
      token += ch;
    }
  }
  flush();
  // A trailing separator leaves an open row without cells; an empty picture ends with no rows at
  // all.
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace

BoardHarness::BoardHarness(int32_t a_width, int32_t a_height) {
  engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  if (lib.Names().empty()) lib.LoadEmbedded();
  m_Managers = engine::Element::Create("Managers");
  m_Managers->AddBehaviour<ResMgr>();
  m_Screen = lib.Instantiate("Game", nullptr);
  m_Map = std::make_unique<MapMgr>(m_Screen.get());
  m_Map->CreateBlock("Panel", a_width, a_height);
}

BoardHarness::~BoardHarness() {
  // The map was built on a raw pointer to the screen and Fight points it into the stage tables, so
  // it goes before both.
  m_Map.reset();
  m_Screen.reset();
  m_Managers.reset();
  ParamStage::Reset();
  ParamEnemy::Reset();
}

// The token needs at least one character, which Rows ensures. "R12" gives number 12 of kind 0, and
// a bare "_" gives number 1 of kind 4.
BlockObject::Param BoardHarness::ParseCell(std::string_view a_token, bool* a_empty) {
  if (a_empty) *a_empty = a_token == ".";
  if (a_token == ".") return {};
  for (int32_t kind = 0; kind < 5; ++kind) {
    if (a_token[0] != kKinds[kind]) continue;
    const std::string digits(a_token.substr(1));
    return {digits.empty() ? 1 : std::stoi(digits), kind};
  }
  throw std::invalid_argument("unknown cell \"" + std::string(a_token) + "\"");
}

std::string BoardHarness::Cell(const BlockObject::Param& a_param) {
  // Checked before kKinds is indexed, so an id of -1 prints as "?-1".
  if (!ParamDefine::IsKind(a_param.m_BlockId)) return "?" + std::to_string(a_param.m_BlockId);
  if (a_param.m_BlockId == ParamDefine::ToInt(ParamDefine::Block::Blank)) return "_";
  return kKinds[a_param.m_BlockId] + std::to_string(a_param.m_Num);
}

void BoardHarness::Set(std::string_view a_picture) {
  const auto rows = Rows(a_picture);
  MapMgr& map = *m_Map;
  if (static_cast<int32_t>(rows.size()) != map.GetHeight())
    throw std::invalid_argument("picture has " + std::to_string(rows.size()) + " rows");
  for (int32_t r = 0; r < map.GetHeight(); ++r) {
    if (static_cast<int32_t>(rows[r].size()) != map.GetWidth())
      throw std::invalid_argument("picture row " + std::to_string(r) + " has the wrong width");
    for (int32_t c = 0; c < map.GetWidth(); ++c) {
      bool empty = false;
      const BlockObject::Param param = ParseCell(rows[r][c], &empty);
      BlockObject& cell = map.Block(c, r);
      // An empty cell is only hidden and keeps the panel it held before.
      if (!empty) cell.SetParam(param);
      cell.SetVisible(!empty);
      cell.SetPosOld(c, r);
      cell.SetAnim(BlockObject::eAnim::Stay);
    }
  }
}

template <class F>
std::string BoardHarness::Draw(F a_cell) const {
  std::ostringstream out;
  for (int32_t r = 0; r < m_Map->GetHeight(); ++r) {
    if (r > 0) out << " / ";
    for (int32_t c = 0; c < m_Map->GetWidth(); ++c) out << (c > 0 ? " " : "") << a_cell(c, r);
  }
  return out.str();
}

std::string BoardHarness::Picture() const {
  return Draw([this](int32_t c, int32_t r) {
    const BlockObject& cell = m_Map->Block(c, r);
    return cell.IsVisible() ? Cell(cell.GetParam()) : std::string(".");
  });
}

std::string BoardHarness::AnimPicture() const {
  return Draw([this](int32_t c, int32_t r) {
    switch (m_Map->Block(c, r).GetAnim()) {
      case BlockObject::eAnim::Group: return 'g';
      case BlockObject::eAnim::Ten: return 't';
      case BlockObject::eAnim::Tenfinish: return 'f';
      case BlockObject::eAnim::Stay: return 's';
      default: return '?';
    }
  });
}

std::string BoardHarness::LabelPicture() const {
  return Draw([this](int32_t c, int32_t r) { return std::to_string(m_Map->GetLabel(c, r)); });
}

void BoardHarness::Fight(int32_t a_stage, int32_t a_enemy, bool a_satan) {
  SaveData& save = SaveData::Instance();
  save.m_NowStageLevel = a_stage;
  save.m_EnemySatan = a_satan;
  // The save counts Satans already beaten, so a fight with number 3 stores 2.
  if (a_satan) save.m_EnemySatanDeadCnt = a_enemy - 1;
  else save.m_NowStageEnemy = a_enemy;
  m_Map->m_ParamStage = a_satan ? &ParamStage::GetSatan(a_stage, a_enemy) : &ParamStage::Get(a_stage, a_enemy);
  m_Map->m_ParamEnemy = &m_Map->m_ParamStage->GetMonster();
}

}  // namespace boardtest
