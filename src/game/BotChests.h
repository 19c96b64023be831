#pragma once
// How the greedy bot takes the advert chests: on its turn it taps the footer's
// chest button whenever it shows, takes the chest in its window, and checks it
// was paid: a bronze chest at once, a silver one once the headless video
// service has played its video to the end. It readies that service for the
// whole run, so every video it is asked for is watched (the boss's extra
// steps too).

#include <cstdint>
#include <string>

class GameHost;
class MapMgr;

class BotChests {
 public:
  explicit BotChests(GameHost& a_host);

  // On the player's turn: true when the bot tapped the chest button.
  bool OnTouchWait(MapMgr& a_map);
  // Every frame: takes the chest in its window and follows it to its payment.
  // A non-empty answer is a broken rule.
  std::string Step(MapMgr& a_map);
  // A chest chosen has not been paid yet.
  bool Busy() const { return m_Stage != eStage::Idle; }

  int64_t bronzeOpened() const { return m_Bronze; }
  int64_t silverOpened() const { return m_Silver; }

 private:
  enum class eStage { Idle, Opening, Watching };

  GameHost& m_Host;
  eStage m_Stage = eStage::Idle;
  int32_t m_WatchedBefore = 0;
  bool m_VideoSeen = false;
  int64_t m_Bronze = 0;
  int64_t m_Silver = 0;
};
