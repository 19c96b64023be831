#pragma once
// Games in which the player has not yet been told every tip: saved fights
// whose m_TipsLook says which tips are told, and what the tips window and the
// tips notification show.

#include <set>
#include <string>
#include <vector>

#include "MenuGame.h"
#include "save/SaveData.h"
#include "tables/ParamTips.h"
#include "text/TextMgr.h"

namespace scriptedgame {

// Lets a window that has just been closed play "out" and go, so that the next
// tap reaches the window now on show.
inline constexpr const char* kLetItGo = "frames 12\n";

// A board with moves but no ten-erase, no panel at the maximum: it raises no
// tip of its own.
inline const Rows kQuiet = {
    "R1 R1 G1 B1 G1 B1",
    "B1 G1 B1 G1 B1 G1",
    "G1 B1 G1 B1 G1 B1",
    "B1 G1 B1 G1 B1 G1",
    "G1 B1 G1 B1 G1 B1",
};

// A board in a saved record's form.
inline nlohmann::json Board(const Rows& a_rows) {
  nlohmann::json board = nlohmann::json::array();
  for (const auto& cell : BoardInfo(a_rows)) board.push_back({{"m_Num", cell->m_Num}, {"m_BlockId", cell->m_BlockId}});
  return board;
}

class TipsGame : public MenuGame {
 protected:
  // m_TipsLook with exactly the positions of a_told set.
  static Json Told(const std::set<int32_t>& a_told) {
    std::vector<bool> look(SaveData::kTipsNum, false);
    for (int32_t position : a_told) look[static_cast<size_t>(position)] = true;
    return Json(look);
  }
  // Every position but a_untold.
  static Json AllBut(const std::set<int32_t>& a_untold) {
    std::set<int32_t> told;
    for (int32_t position = 0; position < SaveData::kTipsNum; ++position)
      if (!a_untold.contains(position)) told.insert(position);
    return Told(told);
  }
  // The positions the record in memory says are told.
  static std::set<int32_t> ToldNow() {
    std::set<int32_t> told;
    for (int32_t position = 0; position < SaveData::kTipsNum; ++position)
      if (SaveData::Instance().IsTipsLook(position)) told.insert(position);
    return told;
  }
  static std::string Title(ParamTipsData::eTips a_tip) {
    return TextMgr::GetText(ParamTips::Get(static_cast<int32_t>(a_tip)).m_TitleId);
  }
  static std::string Text(TextData::eID a_id) { return TextMgr::GetText(a_id); }
  static int32_t Position(ParamTipsData::eTips a_tip) { return static_cast<int32_t>(a_tip); }

  bool Shown(const std::string& a_window) {
    for (const std::string& w : Windows())
      if (w == a_window) return true;
    return false;
  }
};

}  // namespace scriptedgame
