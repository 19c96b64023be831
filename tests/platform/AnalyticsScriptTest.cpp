/*
 * Checks that sending a named event attaches a summary of the player's progress taken from the
 * current save record. The fixture installs an in-memory provider before the test and resets
 * AnalyticsScript afterwards, so the test can read back what Send passed on. Names, order and
 * integer widths of the values are all compared.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FreshGame.h"
#include "platform/AnalyticsScript.h"
#include "platform/RecordingAnalytics.h"
#include "save/SaveData.h"

namespace {

struct AnalyticsFixture : ::testing::Test {
  testsupport::FreshGame game;
  std::shared_ptr<RecordingAnalytics> service = std::make_shared<RecordingAnalytics>();
  void SetUp() override { AnalyticsScript::SetProvider(service); }
  void TearDown() override { AnalyticsScript::Reset(); }
};

}  // namespace

TEST_F(AnalyticsFixture, EventCarriesTheProgressSummaryInOrderWithItsWidths) {
  SaveData& save = SaveData::Instance();
  save.m_NowStageLevel = 9;
  // This damage and the coin total below exceed INT32_MAX, so a summary that narrowed them to 32
  // bits would fail.
  save.m_RecodeTotalDamage = 12345678901;
  save.m_RecodeCoinTotal = 4000000000;
  save.m_EnmeyDeadCnt = 37;
  save.m_EnemySatanDeadCnt = 2;
  save.m_RecodePlayerDamageCount = 14;
  save.m_RecodePlayerDeadCount = 3;
  save.m_RebornCount = 1;
  AnalyticsScript::Send(AnalyticsScript::kResultSatanDead);

  ASSERT_EQ(service->events().size(), 1u);
  const auto& e = service->events()[0];
  EXPECT_EQ(e.name, "ResultSatanDead");
  using V = AnalyticsProvider::Value;
  // The two player counters are expected as 64-bit values although their numbers are small.
  const std::vector<std::pair<std::string, V>> expected = {
      {"Stage", V{int32_t{9}}},
      {"DamageTotal", V{int64_t{12345678901}}},
      {"CoinTotal", V{int64_t{4000000000}}},
      {"EnemyDead", V{int32_t{37}}},
      {"SatanDead", V{int32_t{2}}},
      {"PlayerDamage", V{int64_t{14}}},
      {"PlayerDead", V{int64_t{3}}},
      {"RebornCount", V{int32_t{1}}},
  };
  // A different count ends the test here, before the loop could index past the shorter list.
  ASSERT_EQ(e.values.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(e.values[i].name, expected[i].first);
    EXPECT_EQ(e.values[i].value, expected[i].second) << expected[i].first;
  }
}
