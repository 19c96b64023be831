#pragma once
// Sends the game's analytics events, each carrying the same summary of the
// player's progress. Without a service (tests that do not ask for one, builds
// with no analytics) events go nowhere.

#include <memory>
#include <string>

#include "platform/AnalyticsProvider.h"

class AnalyticsScript {
 public:
  static constexpr const char* kPlayerGameOver = "PlayerGameOver";
  static constexpr const char* kResultSatanDead = "ResultSatanDead";
  static constexpr const char* kResultSatanEscape = "ResultSatanEscape";
  static constexpr const char* kReborn = "Reborn";

  static void SetProvider(std::shared_ptr<AnalyticsProvider> a_provider);
  // Sends the event a_timeing with the stage, lifetime damage and coins, enemies
  // and Satans defeated, hearts lost, game overs and reincarnations.
  static void Send(const std::string& a_timeing);
  // No service, as at a fresh start (tests).
  static void Reset();
};
