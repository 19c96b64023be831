/*
 * Checks that ResMgr turns ids and enum values into asset names, limits its colour count and hands
 * out one death material.
 */
#include <gtest/gtest.h>

#include "tables/ParamEnemy.h"
#include "ui/ResMgr.h"

TEST(ResMgr, LookupsReturnTheContentForEachId) {
  ResMgr res;
  EXPECT_EQ(res.GetConfigSwitchImage(true), "switch/on");
  EXPECT_EQ(res.GetConfigSwitchImage(false), "switch/off");
  EXPECT_EQ(res.GetNum(ResMgr::GetBlockBox()), "panel/box");
  EXPECT_EQ(res.GetNum(ResMgr::GetBlockBlank()), "panel/blank");
  EXPECT_EQ(res.GetUIPrefab(ResMgr::eUIPrefab::Result), "Result");
  EXPECT_EQ(res.GetUIPrefab(ResMgr::eUIPrefab::Credit), "Credit");
  EXPECT_EQ(res.GetEnemyPict(static_cast<int>(ParamEnemy::eMonster::Satan)), "monster/Satan");
  EXPECT_EQ(res.GetEnemyIcon(0), "monster_face/Slime");
  EXPECT_EQ(res.GetUpgIcon(9), "icon/upgrade/9");
  EXPECT_EQ(res.GetTipsImage(37), "tips/37");
  // Tip 0 has no numbered picture of its own: it shares the notify icon.
  EXPECT_EQ(res.GetTipsImage(0), res.GetTipsNotifyIcon());
  // Constructing a ResMgr is enough to make it the instance; nothing else registers it here.
  EXPECT_EQ(ResMgr::GetInstance(), &res);
}

TEST(ResMgr, ColourCountIsCappedAtThree) {
  ResMgr res;
  res.SetColors(std::vector<engine::Color>(4));
  EXPECT_EQ(res.GetColorNum(), 3);
  res.SetColors(std::vector<engine::Color>(2));
  EXPECT_EQ(res.GetColorNum(), 2);
}

TEST(ResMgr, TheDeathMaterialIsOneSharedCopy) {
  ResMgr res;
  auto a = res.GetMaterialEnemyDeadPrefab();
  // The value is written through the first result and read through a second call, so a fresh copy
  // per call would fail.
  a->params["_Range"] = 0.5f;
  EXPECT_FLOAT_EQ(res.GetMaterialEnemyDeadPrefab()->Get("_Range"), 0.5f);
}
