/*
 * Exercises the battle header on a copy of its template: enemy hit points with their two bars,
 * combo, crown, face, texts and images. Build makes the copy and keeps its root, the tests call
 * the header's methods, and the checks read the elements below that root. The red bar's delayed
 * movement is stepped with Tick, while face animations and pending destruction advance with the
 * fixture's Frame.
 */
#include <array>
#include <string>

#include "HudFixture.h"
#include "text/TextMgr.h"
#include "ui/ResMgr.h"
#include "ui/UIGameHeader.h"

namespace {

struct GameHeaderTest : testsupport::HudFixture {
  // Null until Build or the test itself sets it. FrontX and RedX search from it, so they can be
  // called only after that.
  engine::Element* root = nullptr;

  UIGameHeader Build() {
    root = Make("GameHeader");
    return UIGameHeader(root);
  }

  // The horizontal scale is the share of the full width on show: 0 is empty and 1 is full.
  float FrontX() { return Find(root, "enemy_gauge/gauge").localScale.x; }
  float RedX() { return Find(root, "enemy_gauge/gaugered").localScale.x; }

  // The header is refreshed by the battle flow, not by the scene.
  void Tick(UIGameHeader& a_header, float a_dt) {
    // The frame time is set first, so that the update works with a_dt as its elapsed time. The
    // scene is not updated, so nothing else moves during a tick.
    engine::Time::BeginFrame(a_dt, 0);
    a_header.UpdateEnemyHp();
  }
};

TEST_F(GameHeaderTest, HitPointsBelowZeroShowAsZeroWithAnEmptyBar) {
  UIGameHeader header = Build();
  // The text and the front bar both clamp at zero. The non-zero third argument makes this a hit,
  // which leaves the red bar at full width for now.
  header.SetEnemyHp(-30, 100, 1);
  EXPECT_EQ(TextOf(root, "enemy_gauge/text_num"), "0/100");
  EXPECT_FLOAT_EQ(FrontX(), 0);
  EXPECT_FLOAT_EQ(RedX(), 1) << "the red bar follows later";
}

TEST_F(GameHeaderTest, ActionZeroMovesBothBarsAtOnce) {
  UIGameHeader header = Build();
  header.SetEnemyHp(30, 120, 0);
  EXPECT_EQ(TextOf(root, "enemy_gauge/text_num"), "30/120");
  EXPECT_FLOAT_EQ(FrontX(), 0.25f);
  EXPECT_FLOAT_EQ(RedX(), 0.25f);
}

// Frames of 1/8 s: the 0.2 s rest covers two frames, and each frame after it
// drains 1/80 of the full width.
TEST_F(GameHeaderTest, RedBarRestsAfterAHitThenDrainsDownToTheFrontBar) {
  UIGameHeader header = Build();
  // Action 0 sets both bars to full, so the hit that follows starts with the red bar at a known 1
  // and the front bar at 0.5.
  header.SetEnemyHp(100, 100, 0);
  header.SetEnemyHp(50, 100, 1);
  EXPECT_FLOAT_EQ(FrontX(), 0.5f);
  for (int i = 0; i < 2; ++i) {
    Tick(header, 0.125f);
    EXPECT_FLOAT_EQ(RedX(), 1) << "frame " << i << " is still within the rest";
  }
  Tick(header, 0.125f);
  // A drain of 1/80 in 1/8 s is a tenth of the full width per second.
  EXPECT_NEAR(RedX(), 1 - 0.0125f, 1e-5);
  // With the frame above this makes 39 draining frames: 1 - 39 * 0.0125 = 0.5125. The tolerance is
  // wider because rounding adds up over the steps.
  for (int i = 0; i < 38; ++i) Tick(header, 0.125f);
  EXPECT_NEAR(RedX(), 0.5125f, 1e-4) << "one frame short of the front bar";
  // The first of these ten frames reaches 0.5. Without a stop at the front bar, the other nine
  // would carry the red bar on to 0.3875.
  for (int i = 0; i < 10; ++i) Tick(header, 0.125f);
  EXPECT_FLOAT_EQ(RedX(), 0.5f) << "it stops at the front bar";
}

TEST_F(GameHeaderTest, SecondHitWithinTheRestStartsTheRestAgain) {
  UIGameHeader header = Build();
  header.SetEnemyHp(100, 100, 0);
  header.SetEnemyHp(50, 100, 1);
  Tick(header, 0.125f);
  // The first hit's rest would be used up by the tick before this and the one after it. Counted
  // from here, the rest covers the next two ticks instead, and the drain begins on the third.
  header.SetEnemyHp(40, 100, 1);
  Tick(header, 0.125f);
  Tick(header, 0.125f);
  EXPECT_FLOAT_EQ(RedX(), 1) << "without the restart this frame would have drained";
  Tick(header, 0.125f);
  EXPECT_LT(RedX(), 1);
}

TEST_F(GameHeaderTest, RedBarJumpsUpToALongerFrontBar) {
  UIGameHeader header = Build();
  header.SetEnemyHp(20, 100, 0);
  header.SetEnemyHp(80, 100, 1);
  // Three frames outlast the rest. The red bar starts at 0.2, below the front bar, and a rise at
  // the drain's pace would have brought it only to 0.2125 by now.
  for (int i = 0; i < 3; ++i) Tick(header, 0.125f);
  EXPECT_FLOAT_EQ(RedX(), 0.8f);
}

TEST_F(GameHeaderTest, ComboBoostShowsTheMultiplierItGives) {
  UIGameHeader header = Build();
  engine::Element& combo = Find(root, "combo");
  // The text shows one more than the argument, so 3 reads as a multiplier of 4. Zero hides the
  // whole element.
  header.SetComboBoostVisbile(3);
  EXPECT_TRUE(combo.activeSelf());
  EXPECT_EQ(TextOf(root, "combo/text_combonum"), "× 4");
  header.SetComboBoostVisbile(0);
  EXPECT_FALSE(combo.activeSelf());
}

TEST_F(GameHeaderTest, CrownGrowsWithSatansDefeated) {
  UIGameHeader header = Build();
  struct Case {
    int32_t n;
    int shown;  // -1: no crown at all
  };
  // The counts sit on both sides of each step: 1 to 5 show crown 0, 6 to 15 crown 1, 16 to 30
  // crown 2, and 31 upwards crown 3.
  const Case cases[] = {{0, -1}, {1, 0},  {5, 0},  {6, 1},  {15, 1},
                        {16, 2}, {30, 2}, {31, 3}, {400, 3}};
  for (const Case& c : cases) {
    header.SetCrown(c.n);
    engine::Element& crown = Find(root, "crown");
    EXPECT_EQ(crown.activeSelf(), c.shown >= 0) << c.n;
    // With the whole crown hidden, the state of its children and its number no longer matters.
    if (c.shown < 0) continue;
    // Exactly one of the four may be active. The counts rise on one header, so each step up also
    // has to hide the crown shown before.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Find(&crown, std::to_string(i)).activeSelf(), i == c.shown)
          << c.n << " crown " << i;
    EXPECT_EQ(TextOf(root, "crown/text_crown"), std::to_string(c.n));
  }
}

TEST_F(GameHeaderTest, FaceReactionsPlayTheirStateFromTheStart) {
  UIGameHeader header = Build();
  using Play = void (UIGameHeader::*)();
  const std::pair<Play, const char*> cases[] = {{&UIGameHeader::SetDamage10Anim, "damage10"},
                                                {&UIGameHeader::SetDamageAnim, "damage"},
                                                {&UIGameHeader::SetGuardAnim, "guard"},
                                                {&UIGameHeader::SetAttackAnim, "attack"},
                                                {&UIGameHeader::SetStayAnim, "stay"}};
  engine::Animator* anim = Find(root, "face").animator();
  ASSERT_NE(anim, nullptr);
  for (const auto& [play, state] : cases) {
    (header.*play)();
    // Moves the state on by 0.05 s so that the second call has something to rewind. A method that
    // left an already running state alone would fail the check on the time.
    Frame(0.05f);
    (header.*play)();
    EXPECT_EQ(anim->CurrentState(), state);
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 0) << state;
  }
}

TEST_F(GameHeaderTest, EnemyAndStageDisplay) {
  engine::Element* managers = scene.root().AddChild(engine::Element::Create("Managers"));
  ResMgr* res = managers->AddBehaviour<ResMgr>().get();
  UIGameHeader header = Build();
  header.SetEnemyNum(3, 5);
  header.SetStageNum("Satan");
  header.SetEnmeyIcon(ParamEnemy::eMonster::Goblin);
  header.SetBgId(4);
  // The face is hidden before its sprite and material are read, so the search has to reach
  // inactive elements too.
  header.SetEnemyVisible(false);
  EXPECT_EQ(TextOf(root, "text_enemynum"), "3/5");
  EXPECT_EQ(TextOf(root, "text_stagenum"), "Satan");
  EXPECT_EQ(Find(root, "face").image()->sprite, "monster_face/Goblin");
  EXPECT_EQ(Find(root, "map").rawImage()->texture, "bg/4");
  EXPECT_FALSE(Find(root, "face").activeSelf());
  // The face draws with the catalogue's one death material, which the death
  // screen dissolves too.
  header.UpdateEnemyMaterial(0.4f);
  EXPECT_EQ(Find(root, "face").image()->material, res->GetMaterialEnemyDeadPrefab());
  EXPECT_FLOAT_EQ(res->GetMaterialEnemyDeadPrefab()->Get("_Range"), 0.4f);
}

TEST_F(GameHeaderTest, FixedTextsShowAtOnceIncludingATryAgainButtonOutsideTheHeader) {
  // The button hangs beside the header and not below it, so the header has to look beyond its own
  // root. It must exist before the header is constructed, since the texts are checked without any
  // further call.
  engine::Element* screen = scene.root().AddChild(engine::Element::Create("Game"));
  engine::Element* button = screen->AddChild(engine::Element::Create("btn_boss"));
  button->AddChild(engine::Element::Create("text_bossbt"))->AddText();
  root = Make("GameHeader", screen);
  UIGameHeader header(root);
  EXPECT_EQ(TextOf(screen, "btn_boss/text_bossbt"),
            TextMgr::GetText(TextData::eID::ZAM_MAIN_BOSSLIMIT_001));
  // A bare name is enough for a nested element: text_combo and text_next lie under combo in the
  // template.
  EXPECT_EQ(TextOf(root, "text_combo"), TextMgr::GetText(TextData::eID::ZAM_MAIN_COMBOBOOST_000));
  EXPECT_EQ(TextOf(root, "text_next"), TextMgr::GetText(TextData::eID::ZAM_MAIN_COMBOBOOST_001));
  EXPECT_EQ(TextOf(root, "text_stage"), TextMgr::GetText(TextData::eID::ZAM_MAIN_STAGE_000));
}

TEST_F(GameHeaderTest, ADestroyedHeaderIsIgnored) {
  UIGameHeader header = Build();
  root->Destroy();
  // Destroy takes effect in the next frame, so without this one the calls below would still meet
  // live elements. From here on root must not be used; the checks go through the header, which has
  // to ignore each setter and report a zero position.
  Frame();
  header.SetEnemyHp(10, 100, 1);
  header.SetCrown(7);
  header.SetComboBoostVisbile(2);
  header.SetDamageAnim();
  header.UpdateEnemyHp();
  EXPECT_EQ(header.GetEnemyPos(), engine::Vec2{});
}

}  // namespace
