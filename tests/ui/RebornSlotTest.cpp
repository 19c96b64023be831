// The reincarnation reel: how its entries are laid out for each number of
// candidates, and that whatever was drawn it stops on the winner.

#include <gtest/gtest.h>

#include <vector>

#include "ScreenStage.h"
#include "engine/Random.h"
#include "ui/UIRebornSlot.h"

using R = ParamReborn::eType;
using testsupport::ScreenStage;

namespace {

// A list of candidates handed to SetData and the whole reel expected from it, in order from entry
// 0. Short lists are repeated in full, so three candidates give six entries and a single one gives
// four.
struct Layout {
  std::vector<R> m_Candidates;
  std::vector<R> m_Entries;
};

}  // namespace

TEST(RebornSlot, EveryCandidateOccursEquallyOftenOnTheReel) {
  const Layout kLayouts[] = {
      {{R::PaneCount, R::Coin, R::Damage, R::SkillHealUp}, {R::PaneCount, R::Coin, R::Damage, R::SkillHealUp}},
      {{R::Coin, R::Damage, R::SkillHealUp},
       {R::Coin, R::Damage, R::SkillHealUp, R::Coin, R::Damage, R::SkillHealUp}},
      {{R::PaneCount, R::Damage}, {R::PaneCount, R::Damage, R::PaneCount, R::Damage}},
      {{R::SkillHealUp}, {R::SkillHealUp, R::SkillHealUp, R::SkillHealUp, R::SkillHealUp}},
  };
  for (const Layout& layout : kLayouts) {
    ScreenStage stage;
    auto slot = UIRebornSlot::Create(stage.Holder("RebornSlot"));
    slot->SetData(layout.m_Candidates);
    EXPECT_EQ(slot->m_ArrayList, layout.m_Entries) << layout.m_Candidates.size() << " candidates";
    // Entry 2 sits on the centre line at position 0, with entries 0 and 1 at -2 and -1 times
    // kHeight and the later ones at positive positions.
    for (int32_t i = 0; i < slot->EntryNum(); ++i)
      EXPECT_FLOAT_EQ(slot->EntryPos(i), static_cast<float>(i - 2) * UIRebornSlot::kHeight) << "entry " << i;
    // SelectId is an index into the reel, not into the candidates, so it can be 5 when there are
    // only three of them.
    EXPECT_EQ(slot->GetSelectVal(), layout.m_Entries[static_cast<size_t>(slot->SelectId())]);
  }
}

TEST(RebornSlot, WhateverWasDrawnTheReelStopsWithTheWinnerOnTheCentreLine) {
  for (const size_t candidates : {size_t{3}, size_t{4}}) {
    const std::vector<R> all = {R::PaneCount, R::Coin, R::Damage, R::SkillHealUp};
    const std::vector<R> types(all.begin(), all.begin() + static_cast<long>(candidates));
    // Seeds until every entry of the reel has won at least once.
    std::vector<bool> won(candidates == 3 ? 6 : 4, false);
    for (uint64_t seed = 1; seed < 200 && std::count(won.begin(), won.end(), false) > 0; ++seed) {
      ScreenStage stage;  // a fresh game seeds its stream; the seed of this draw comes after
      engine::Random::InitState(seed);
      auto slot = UIRebornSlot::Create(stage.Holder("RebornSlot"));
      slot->SetData(types);
      const int32_t winner = slot->SelectId();
      won[static_cast<size_t>(winner)] = true;
      const int frames = stage.FramesUntil([&] { return slot->m_Act00 >= 2; });
      ASSERT_GT(frames, 25) << "it slows down for 25 frames first";
      // It creeps 10 units a frame, so it lands within one step of the line.
      const float stop = slot->EntryPos(winner);
      EXPECT_GE(stop, -10) << "entry " << winner << " of " << won.size();
      EXPECT_LT(stop, 11) << "entry " << winner << " of " << won.size();
      const auto sounds = stage.TakeEffects();
      EXPECT_EQ(sounds.front(), SoundID::SE::ZAM_SE_REBORNSLOT);
      ASSERT_GT(stage.FramesUntil([&] { return slot->IsEnd(); }), 0);
      EXPECT_EQ(slot->EntryPos(winner), stop) << "and stays there while the reel leaves";
      EXPECT_EQ(stage.TakeEffects(), std::vector<SoundID::SE>{SoundID::SE::ZAM_SE_REBORNDECIDE});
    }
    EXPECT_EQ(std::count(won.begin(), won.end(), false), 0) << "every entry was tried";
  }
}
