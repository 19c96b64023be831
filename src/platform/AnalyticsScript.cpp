/*
 * Keeps one shared provider for the program and hands it a summary read from the save record at
 * the moment of Send.
 */
#include "platform/AnalyticsScript.h"

#include <utility>

#include "save/SaveData.h"

namespace {

// Built on first use, so it is ready even for a call made during static initialisation.
std::shared_ptr<AnalyticsProvider>& Provider() {
  static std::shared_ptr<AnalyticsProvider> s_provider;
  return s_provider;
}

}  // namespace

void AnalyticsScript::SetProvider(std::shared_ptr<AnalyticsProvider> a_provider) {
  Provider() = std::move(a_provider);
}

void AnalyticsScript::Send(const std::string& a_timeing) {
  // Holding a copy keeps the provider alive if the slot is replaced or reset during CustomEvent.
  const std::shared_ptr<AnalyticsProvider> provider = Provider();
  if (!provider) return;
  const SaveData& save = SaveData::Instance();
  // Each member's own integer type picks the 32-bit or 64-bit alternative of Value.
  provider->CustomEvent(a_timeing, {
                                       {"Stage", save.m_NowStageLevel},
                                       {"DamageTotal", save.m_RecodeTotalDamage},
                                       {"CoinTotal", save.m_RecodeCoinTotal},
                                       {"EnemyDead", save.m_EnmeyDeadCnt},
                                       {"SatanDead", save.m_EnemySatanDeadCnt},
                                       {"PlayerDamage", save.m_RecodePlayerDamageCount},
                                       {"PlayerDead", save.m_RecodePlayerDeadCount},
                                       {"RebornCount", save.m_RebornCount},
                                   });
}

void AnalyticsScript::Reset() { Provider().reset(); }
