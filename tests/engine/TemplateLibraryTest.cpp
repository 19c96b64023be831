/*
 * Exercises the path from JSON text to live elements: Load parses a template under a file name,
 * and Instantiate builds it by its own name beneath an optional parent. Faults surface as
 * TemplateError, some at Load and others not until Instantiate, with texts compared word for word.
 * Behaviours and includes are covered as well, since both depend on the order in which an element
 * tree is put together.
 */
#include <gtest/gtest.h>

#include "engine/ElementSearch.h"
#include "engine/TemplateLibrary.h"

using namespace engine;

TEST(TemplateLibrary, InstantiatesWithLayoutComponentsAndOwnMaterials) {
  TemplateLibrary lib;
  lib.Load("ui/Card.json", R"({
    "name": "Card", "size": [200, 100], "pos": [0, 260],
    "image": { "sprite": "ui/window", "color": "#ff000080",
               "material": { "shader": "dead", "params": { "_Range": 0.25 } } },
    "children": [
      { "name": "btn_ok", "pos": [0, -30], "size": [80, 40], "button": { "interactable": false },
        "children": [ { "name": "text_btn", "text": { "text": "OK", "size": 28, "align": "left" } } ] },
      { "name": "gauge", "image": { "fill": { "method": "horizontal", "amount": 0.5 } } } ] })");
  auto parent = Element::Create("canvas");
  ElementPtr a = lib.Instantiate("Card", parent.get());
  ElementPtr b = lib.Instantiate("Card", parent.get());
  EXPECT_EQ(a->parent(), parent.get());
  EXPECT_EQ(a->localPosition, (Vec2{0, 260}));
  ASSERT_NE(a->image(), nullptr);
  EXPECT_EQ(a->image()->sprite, "ui/window");
  // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(a->image()->color.a, 128 / 255.0, 1e-6);
  // Both cards exist before this write, so b still reading 0.25 shows that the material was copied
  // per instance.
  a->image()->material->params["_Range"] = 1;
  EXPECT_FLOAT_EQ(b->image()->material->Get("_Range"), 0.25f) << "each instance owns its material";
  Element& ok = FindChildStrict(a.get(), "btn_ok");
  EXPECT_FALSE(ok.button()->interactable);
  // text_btn sits under btn_ok, not directly under the card, so the search has to go deeper than
  // the first level.
  EXPECT_EQ(FindChildStrict(a.get(), "text_btn").text()->align, eAlign::Left);
  EXPECT_FLOAT_EQ(FindChildStrict(a.get(), "gauge").image()->fillAmount, 0.5f);
}

TEST(TemplateLibrary, FaultsNameTheFileAndTheElement) {
  struct Case {
    const char* json;
    const char* message;
  };
  // A path such as W/btn leads from the template's root to the faulty element, and a child without
  // a name appears as "?". A null message marks the case whose full text is not compared.
  const Case cases[] = {
      {R"({"name": "W", "children": [{"name": "btn", "colour": "#fff"}]})",
       "ui/W.json: element \"W/btn\": unknown field \"colour\" in an element"},
      {R"({"name": "W", "image": {"color": "red"}})",
       "ui/W.json: element \"W\": colour \"red\" is not #rgb, #rgba, #rrggbb or #rrggbbaa"},
      {R"({"name": "W", "children": [{"size": [1, 1]}]})", "ui/W.json: element \"W/?\": an element needs a name"},
      {R"({"name": "W", "animations": {"in": {"tracks": [{"path": "", "alpha": [[0, 1, 2]]}]}}})",
       "ui/W.json: element \"W\": a \"alpha\" key needs 1 values"},
      // Found by fuzzing: an empty key was read past its end, a huge number
      // was cast to a float that cannot hold it.
      {R"({"name": "W", "animations": {"in": {"tracks": [{"path": "", "alpha": [[]]}]}}})",
       "ui/W.json: element \"W\": an animation key must be [time, value...]"},
      {R"({"name": "W", "size": [1e300, 1]})", "ui/W.json: element \"W\": size is out of range"},
      {R"({"name": "W", "behaviours": [{"type": "Nobody"}]})",
       "ui/W.json: element \"W\": unknown behaviour type \"Nobody\""},
      {R"({"name": "W",)", nullptr},
  };
  // Every case gets its own library, so one rejected template cannot affect the next.
  for (const Case& c : cases) {
    TemplateLibrary lib;
    try {
      lib.Load("ui/W.json", c.json);
      // ADD_FAILURE does not end the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const TemplateError& e) {
      // With no fixed message only the beginning is checked, which leaves the rest of the wording
      // free.
      if (c.message)
        EXPECT_STREQ(e.what(), c.message);
      else
        EXPECT_TRUE(std::string(e.what()).starts_with("ui/W.json: not valid JSON"));
    }
  }
}

TEST(TemplateLibrary, RequireReportsANameTheGameLooksUpButTheTemplateLacks) {
  TemplateLibrary lib;
  lib.Load("ui/Result.json", R"({"name": "Result", "children": [{"name": "btn_ok"}]})");
  EXPECT_NO_THROW(lib.Require("Result", {"btn_ok"}));
  try {
    // btn_ok is found and passes, so the error has to name text_title, the first name that is
    // absent.
    lib.Require("Result", {"btn_ok", "text_title"});
    FAIL();
  } catch (const TemplateError& e) {
    EXPECT_STREQ(e.what(), "ui/Result.json: template \"Result\" has no element \"text_title\", which the game looks up");
  }
  EXPECT_THROW(lib.Instantiate("Missing", nullptr), TemplateError);
}

TEST(TemplateLibrary, BehavioursNamedInTemplatesAreMadeAfterTheirChildren) {
  // Probe freezes the child count it is given when it is made, which turns the order of
  // construction into something the test can read.
  struct Probe : Behaviour {
    explicit Probe(int a_children) : children(a_children) {}
    int children;
  };
  TemplateLibrary lib;
  // The factory receives the element and the behaviour's JSON object. Extra fields such as id
  // reach it through args, and value falls back to "" when the field is absent.
  lib.RegisterBehaviour("Probe", [](Element& e, const nlohmann::json& args) {
    EXPECT_EQ(args.value("id", ""), "ZAM_X");
    e.AddBehaviour<Probe>(static_cast<int>(e.childCount()));
  });
  lib.Load("ui/P.json", R"({"name": "P", "behaviours": [{"type": "Probe", "id": "ZAM_X"}],
                            "children": [{"name": "a"}, {"name": "b"}]})");
  ElementPtr p = lib.Instantiate("P", nullptr);
  ASSERT_NE(p->GetBehaviour<Probe>(), nullptr);
  // A behaviour made before its children would have recorded 0 instead of 2.
  EXPECT_EQ(p->GetBehaviour<Probe>()->children, 2);
}

TEST(TemplateLibrary, IncludedTemplatesTakeTheLocalLayoutAndExtraChildren) {
  TemplateLibrary lib;
  // Game is loaded before the Header it includes, so Load must accept a name it does not know yet;
  // includes are resolved by Instantiate.
  lib.Load("ui/Game.json", R"({"name": "Game", "children": [
      {"name": "header", "pos": [0, 500], "include": "Header", "children": [{"name": "extra"}]}]})");
  lib.Load("ui/Header.json", R"({"name": "Header", "pos": [1, 1], "size": [640, 200],
      "image": {"sprite": "ui/header"}, "children": [{"name": "hp"}]})");
  ElementPtr game = lib.Instantiate("Game", nullptr);
  Element& header = FindChildStrict(game.get(), "header");
  // The including element's pos replaces Header's (1, 1), while the size, which it does not give,
  // comes from Header.
  EXPECT_EQ(header.localPosition, (Vec2{0, 500}));
  EXPECT_EQ(header.size, (Vec2{640, 200}));
  ASSERT_NE(header.image(), nullptr);
  ASSERT_EQ(header.childCount(), 2u);
  // The included template's children come first and the local extra ones after them.
  EXPECT_EQ(header.child(0)->name(), "hp");
  EXPECT_EQ(header.child(1)->name(), "extra");

  lib.Load("ui/Broken.json", R"({"name": "Broken", "children": [{"name": "x", "include": "Nowhere"}]})");
  try {
    lib.Instantiate("Broken", nullptr);
    FAIL();
  } catch (const TemplateError& e) {
    EXPECT_STREQ(e.what(), "ui/Broken.json: element \"Broken/x\": includes the unknown template \"Nowhere\"");
  }
}

TEST(TemplateLibrary, ATemplateThatIncludesItselfIsAnErrorNotACrash) {
  TemplateLibrary lib;
  lib.Load("ui/Loop.json", R"({"name": "Loop", "children": [{"name": "again", "include": "Loop"}]})");
  // Load accepts the loop. Instantiate has to stop with an error, because following the include
  // would never end.
  EXPECT_THROW(lib.Instantiate("Loop", nullptr), TemplateError);
}
