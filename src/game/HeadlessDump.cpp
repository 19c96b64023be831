/*
 * Collects the battle map, the save data, the scene tree and the recorded shares of a host into
 * one JSON object. Text reads them at the moment of the call and changes none of its own state,
 * while Write puts the same text into a file, followed by a newline.
 */
#include "game/HeadlessDump.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "battle/MapMgr.h"
#include "fight/Skills.h"
#include "game/GameHost.h"
#include "platform/RecordingShare.h"
#include "save/SaveData.h"
#include "ui/ScreenTemplate.h"

namespace HeadlessDump {

namespace {

// Shown windows under a_element in drawing order: a window's own windows
// (those open inside it) follow it.
void ListWindows(const engine::Element& a_element, nlohmann::ordered_json& a_out) {
  for (const auto& child : a_element.children()) {
    // A hidden element ends the walk for its whole subtree, so an active window inside a hidden
    // parent is not listed.
    if (!child->activeSelf()) continue;
    if (ScreenTemplate::IsWindowHolder(*child)) a_out.push_back(child->name());
    ListWindows(*child, a_out);
  }
}

}  // namespace

std::string Text(GameHost& a_host) {
  nlohmann::ordered_json out;
  MapMgr* map = a_host.mapMgr();
  out["mode"] = map ? nlohmann::ordered_json(MapMgr::ModeName(map->GetMode())) : nlohmann::ordered_json();
  out["skill"] =
      map ? nlohmann::ordered_json(fight::SkillName(map->ArmedSkill())) : nlohmann::ordered_json();
  // Parsed back from text so that the save nests as an object instead of an escaped string;
  // malformed text would make parse throw.
  out["save"] = nlohmann::ordered_json::parse(SaveData::Instance().ToJsonText());
  nlohmann::ordered_json board = nlohmann::ordered_json::array();
  if (map) {
    for (const BlockParam& cell : map->board().cells()) board.push_back({cell.m_BlockId, cell.m_Num});
  }
  out["board"] = std::move(board);
  nlohmann::ordered_json windows = nlohmann::ordered_json::array();
  ListWindows(a_host.scene().root(), windows);
  out["windows"] = std::move(windows);
  const RecordingShare* shares = a_host.recordedShares();
  out["share"] = shares && shares->count() > 0 ? nlohmann::ordered_json(shares->text()) : nlohmann::ordered_json();
  return out.dump();
}

bool Write(GameHost& a_host, const std::string& a_path, std::string& a_error) {
  std::ofstream file(a_path, std::ios::binary | std::ios::trunc);
  // Text is built only once the file is open.
  if (file) file << Text(a_host) << '\n';
  if (!file) {
    a_error = "cannot write \"" + a_path + "\"";
    return false;
  }
  return true;
}

}  // namespace HeadlessDump
