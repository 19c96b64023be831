#pragma once
// A game arranged as a saved fight and played by headless scripts: the test
// writes the save record (position, enemy, a board it designs), starts the
// game on it and runs a script, as a bug report would.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FreshGame.h"
#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "game/GameHost.h"
#include "game/HeadlessRunner.h"
#include "game/HeadlessScript.h"
#include "save/SaveData.h"
#include "sound/RecordingAudioBackend.h"
#include "sound/SoundID.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"

namespace scriptedgame {

// A board as five rows of six cells, top row first: "R4" a red 4, "B" blue,
// "G" green, "X" a gold chest, "K" a blank panel.
using Rows = std::vector<std::string>;

// The only moves: four red 1s in the top left corner (a summing move into a
// red 4) and a red 6 on a red 4 at the bottom right (a ten-erase).
inline const Rows kSumThenTen = {
    "R1 R1 R1 R1 G1 B1",
    "B1 G1 B1 G1 B1 G1",
    "G1 B1 G1 B1 G1 B1",
    "B1 G1 B1 G1 B1 R6",
    "G1 B1 G1 B1 G1 R4",
};

// No two neighbours share a kind: no move at all.
inline const Rows kStuck = {
    "R1 G1 B1 R1 G1 B1",
    "B1 R1 G1 B1 R1 G1",
    "G1 B1 R1 G1 B1 R1",
    "R1 G1 B1 R1 G1 B1",
    "B1 R1 G1 B1 R1 G1",
};

inline SaveData::BlockInfo BoardInfo(const Rows& a_rows) {
  const size_t height = a_rows.size();
  SaveData::BlockInfo info(6 * height);
  for (size_t r = 0; r < height; ++r) {
    std::istringstream in(a_rows[r]);
    std::string cell;
    for (size_t c = 0; in >> cell; ++c) {
      const std::string kinds = "RBGXK";
      BlockParam p;
      p.m_BlockId = static_cast<int32_t>(kinds.find(cell[0]));
      p.m_Num = cell.size() > 1 ? std::stoi(cell.substr(1)) : 1;
      info[c * height + r] = p;
    }
  }
  return info;
}

class ScriptedGame : public ::testing::Test {
 protected:
  // The saved fight on a new record: stage level, enemy number and board; the
  // enemy at full hit points unless the test changes it before Start. The
  // player has been told every tip, so none holds the fight up; a test of the
  // tips clears m_TipsLook.
  SaveData& Arrange(int32_t a_stage, int32_t a_enemy, const Rows& a_board) {
    SaveData& save = SaveData::Instance();
    save = SaveData();
    save.m_TipsLook.fill(true);
    save.m_NowStageLevel = a_stage;
    save.m_NowStageEnemy = a_enemy;
    save.m_EnmeyHp = ParamStage::Get(a_stage, a_enemy).GetMonster().GetHpMax();
    save.m_BlockInfo = BoardInfo(a_board);
    return save;
  }

  // Writes the arranged record and starts a game that reads it from the file.
  void Start() {
    SaveData::Instance().Save();
    Restart();
  }
  // A new game on the same data folder, as after quitting.
  void Restart() {
    m_Host.reset();
    SaveData::Reset();
    std::unique_ptr<RecordingAudioBackend> audio;
    if (m_KeepSounds) {
      audio = std::make_unique<RecordingAudioBackend>([](AudioClipId) { return 0.5f; });
      m_Audio = audio.get();
    }
    m_Host = std::make_unique<GameHost>(std::move(audio));
    m_Host->Start();
    m_Runner = std::make_unique<HeadlessRunner>(*m_Host);
  }

  // Empty when the script ran through, otherwise the runner's message.
  std::string Play(const std::string& a_script) {
    const HeadlessScript::Parsed parsed = HeadlessScript::Parse(a_script);
    if (!parsed.error.empty()) return parsed.error;
    return m_Runner->Run(parsed.lines);
  }

  // The games started from now on keep a list of what they play.
  void KeepSounds() { m_KeepSounds = true; }
  // The effects played since the last call, in order (after KeepSounds).
  std::vector<SoundID::SE> TakeEffects() {
    std::vector<SoundID::SE> played;
    if (!m_Audio) return played;
    for (const std::string& call : m_Audio->calls()) {
      const size_t at = call.find(" clip Se");
      if (call.rfind("se", 0) == 0 && at != std::string::npos)
        played.push_back(static_cast<SoundID::SE>(std::stoi(call.substr(at + 8))));
    }
    m_Audio->ClearCalls();
    return played;
  }

  static SaveData& Save() { return SaveData::Instance(); }
  MapMgr& Map() { return *m_Host->mapMgr(); }
  GameHost& Host() { return *m_Host; }

  testsupport::FreshGame m_Game;
  std::unique_ptr<GameHost> m_Host;
  std::unique_ptr<HeadlessRunner> m_Runner;
  bool m_KeepSounds = false;
  RecordingAudioBackend* m_Audio = nullptr;  // owned by m_Host
};

}  // namespace scriptedgame
