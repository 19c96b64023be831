/*
 * Checks the order in which elements are found by name. A search looks at all direct children of
 * the start first, then goes through each child's subtree in turn, and returns null when nothing
 * matches. Path, strict and active-only searches are checked on similar small trees, using parents
 * or positions to tell elements of the same name apart.
 */
#include <gtest/gtest.h>

#include "engine/ElementSearch.h"

using namespace engine;

namespace {

// Builds a tree from nested names: {"a", {{"b"}, {"c"}}}.
struct Tree {
  std::string name;
  // The empty default lets a leaf be written as just {"b"}.
  std::vector<Tree> children = {};
};

// Adds children in the order written, which the tests rely on because earlier subtrees are
// searched first.
ElementPtr Make(const Tree& s) {
  auto e = Element::Create(s.name);
  for (const auto& c : s.children) e->AddChild(Make(c));
  return e;
}

}  // namespace

TEST(ElementSearch, DirectChildWinsOverEarlierGrandchild) {
  auto root = Make({"root", {{"first", {{"x"}}}, {"x"}}});
  Element* found = SearchChild(root.get(), "x");
  ASSERT_NE(found, nullptr);
  // Going depth first from the start would have met the x inside "first" before this one.
  EXPECT_EQ(found->parent(), root.get());
}

TEST(ElementSearch, EarlierSubtreeIsSearchedCompletelyFirst) {
  // The first child's great-grandchild beats the second child's grandchild.
  auto root = Make({"root", {{"a", {{"deep", {{"x"}}}}}, {"b", {{"x"}}}}});
  Element* found = SearchChild(root.get(), "x");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->parent()->name(), "deep");
}

TEST(ElementSearch, ParentsOwnNameIsNeverCompared) {
  auto root = Make({"x", {{"y"}}});
  EXPECT_EQ(SearchChild(root.get(), "x"), nullptr);
  EXPECT_EQ(SearchChild(nullptr, "x"), nullptr);
}

TEST(ElementSearch, PathSearchesEachNameFromThePreviousFind) {
  auto root = Make({"root", {{"footer", {{"gauge0", {{"text"}}}}}, {"text"}}});
  Element* found = SearchPath(root.get(), "footer/text");
  ASSERT_NE(found, nullptr);
  // The second name is searched below footer, at any depth, so the text directly under root is not
  // considered even though it is nearer to root.
  EXPECT_EQ(found->parent()->name(), "gauge0");
  EXPECT_EQ(SearchPath(root.get(), "footer/none"), nullptr);
}

TEST(ElementSearch, StrictLookupNamesWhatWasMissingAndWhereItLooked) {
  auto root = Make({"Game", {{"footer"}}});
  try {
    FindChildStrict(root->child(0), "btn_coin");
    // Reached only if the lookup returns; a missing element must throw, not give null.
    FAIL() << "expected ElementNotFound";
  } catch (const ElementNotFound& e) {
    EXPECT_STREQ(e.what(), "no element \"btn_coin\" under Game/footer");
  }
}

TEST(ElementSearch, TheActiveSearchPassesOverWhatIsHidden) {
  // A closing window left hidden before the one on screen, both named alike.
  auto root = Make({"root", {{"Upgrade", {{"btn"}}}, {"Upgrade", {{"btn"}}}, {"shut", {{"only"}}}}});
  root->child(0)->SetActive(false);
  // "only" exists nowhere but under this element, so a null result for it can come only from the
  // hiding.
  root->child(2)->SetActive(false);
  EXPECT_EQ(SearchActiveChild(root.get(), "Upgrade"), root->child(1));
  EXPECT_EQ(SearchActiveChild(root.get(), "btn"), root->child(1)->child(0)) << "nor inside what is hidden";
  EXPECT_EQ(SearchActiveChild(root.get(), "only"), nullptr);
  EXPECT_EQ(SearchActiveChild(root->child(2), "only"), nullptr) << "a hidden start shows nothing";
  EXPECT_EQ(SearchChild(root.get(), "Upgrade"), root->child(0)) << "the plain search is unchanged";
}
