/*
 * Checks what a label shows when a TextObj drives it: the unknown text before an id is set, bound
 * tags, direct writes, and the lookup of ids by enumerator name. The fixture builds a fresh game
 * and a scene with one text label. Changes made through the TextObj are read with Shown, which
 * runs a scene update first because they appear with the next frame.
 */
#include <gtest/gtest.h>

#include "FreshGame.h"
#include "engine/Scene.h"
#include "text/SystemLanguage.h"
#include "text/TextMgr.h"
#include "text/TextObj.h"

using ID = TextData::eID;

namespace {

struct TextObjFixture : ::testing::Test {
  testsupport::FreshGame game;
  engine::Scene scene;
  engine::Element* label = nullptr;

  void SetUp() override {
    SystemLanguage::Set("en_GB.UTF-8");
    // Drops a language kept from an earlier test, so that the next lookup chooses English.
    TextMgr::Reset();
    label = scene.root().AddChild(engine::Element::Create("label"));
    label->AddText();
  }
  void TearDown() override {
    SystemLanguage::Reset();
    TextMgr::Reset();
  }
  const std::string& Shown() {
    scene.Update();
    return label->text()->text;
  }
};

}  // namespace

TEST_F(TextObjFixture, ShowsUnknownUntilGivenAnId) {
  TextObj::Create(label);
  EXPECT_EQ(Shown(), "※Unknown");
}

TEST_F(TextObjFixture, TagsAreBoundOnceAndShowByTheNextFrame) {
  auto obj = TextObj::Create(label);
  obj->SetData(ID::ZAM_STAGESTART_000);
  obj->AddTag("[0]", 12);
  // Binding a tag again replaces its value. Were both kept in order, 12 would fill the placeholder
  // first and 13 would find nothing.
  obj->AddTag("[0]", 13);
  EXPECT_EQ(Shown(), "STAGE 13");
  obj->AddTag("[0]", -5);
  EXPECT_EQ(Shown(), "STAGE -5");
  obj->SetText("direct");
  EXPECT_EQ(Shown(), "direct") << "a direct write lasts until the next change";
  obj->SetData(ID::ZAM_STAGESTART_000);
  EXPECT_EQ(Shown(), "STAGE -5") << "a new id keeps the earlier bindings";
}

TEST_F(TextObjFixture, LaterTagsRewriteWhatEarlierOnesInserted) {
  auto obj = TextObj::Create(label);
  obj->SetData(ID::ZAM_MAIN_ENEMYHP_000);  // "[0] / [1]"
  // The first binding makes "[1] / [1]", and the second then fills both places with 7.
  obj->AddTag("[0]", std::string("[1]"));
  obj->AddTag("[1]", 7);
  EXPECT_EQ(Shown(), "7 / 7");
}

TEST(TextObjIds, EnumeratorNamesMapToIds) {
  EXPECT_EQ(TextObj::IdFromName("ZAM_TITLESCREEN_000"), ID::ZAM_TITLESCREEN_000);
  EXPECT_EQ(TextObj::IdFromName("ZAM_UNKNOWN_000"), ID::ZAM_UNKNOWN_000);
  EXPECT_EQ(TextObj::IdFromName("Zam_TitleScreen_000"), std::nullopt) << "template ids are enumerator names";
}
