#pragma once
// A game started from a save file made the way a bug report's is: a record's
// JSON text through pelorix-save encode. Fields the text leaves out take the
// values of a record nobody has touched, so each test writes only what
// matters to it, and the scripts then play it as a player would.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "ScriptedGame.h"
#include "save/SaveLocation.h"
#include "save/SaveTool.h"

namespace scriptedgame {

class EncodedGame : public ScriptedGame {
 protected:
  using Json = nlohmann::json;

  // A saved fight at stage a_stage, enemy a_enemy, with a_board on the board
  // and the enemy at full strength, by a player who has been told every tip
  // (a test of the tips sets m_TipsLook itself).
  static Json Fight(int32_t a_stage, int32_t a_enemy, const Rows& a_board = kSumThenTen) {
    Json board = Json::array();
    for (const auto& cell : BoardInfo(a_board)) board.push_back({{"m_Num", cell->m_Num}, {"m_BlockId", cell->m_BlockId}});
    return {{"m_NowStageLevel", a_stage},
            {"m_NowStageEnemy", a_enemy},
            {"m_EnmeyHp", ParamStage::Get(a_stage, a_enemy).GetMonster().GetHpMax()},
            {"m_BlockInfo", board},
            {"m_TipsLook", AllTips(true)}};
  }
  static Json AllTips(bool a_seen) { return Json(std::vector<bool>(SaveData::kTipsNum, a_seen)); }
  // Every upgrade open, as after the first victory of a game.
  static Json Unlocked() { return Json::array({true, true, true, true, true, true, true}); }

  static std::string SavePath() { return (SaveLocation::GetDataDir() / "SaveData.json").string(); }

  // Encodes a_record into the data folder and starts a game on it.
  void StartEncoded(const Json& a_record) {
    std::ostringstream out, err;
    ASSERT_EQ(SaveTool::Encode(a_record.dump(), SavePath(), out, err), SaveTool::kExitOk) << err.str();
    Restart();
  }

  // The record as the file on disk holds it now.
  static Json OnDisk() {
    std::ostringstream out, err;
    EXPECT_EQ(SaveTool::Decode(SavePath(), out, err), SaveTool::kExitOk) << err.str();
    return Json::parse(out.str());
  }
};

}  // namespace scriptedgame
