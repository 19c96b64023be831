#include "game/HeadlessDump.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "battle/MapMgr.h"
#include "game/GameHost.h"
#include "save/SaveData.h"

namespace HeadlessDump {

std::string Text(GameHost& a_host) {
  nlohmann::ordered_json out;
  MapMgr* map = a_host.mapMgr();
  out["mode"] = map ? nlohmann::ordered_json(MapMgr::ModeName(map->GetMode())) : nlohmann::ordered_json();
  out["save"] = nlohmann::ordered_json::parse(SaveData::Instance().ToJsonText());
  nlohmann::ordered_json board = nlohmann::ordered_json::array();
  if (map) {
    for (const BlockParam& cell : map->board().cells()) board.push_back({cell.m_BlockId, cell.m_Num});
  }
  out["board"] = std::move(board);
  return out.dump();
}

bool Write(GameHost& a_host, const std::string& a_path, std::string& a_error) {
  std::ofstream file(a_path, std::ios::binary | std::ios::trunc);
  if (file) file << Text(a_host) << '\n';
  if (!file) {
    a_error = "cannot write \"" + a_path + "\"";
    return false;
  }
  return true;
}

}  // namespace HeadlessDump
