/*
 * Checks the life of a singleton slot: the first instance to register takes it, later ones are
 * turned away, and unregistering or destroying the holder empties it. The slot is static and
 * outlives each test body, so the fixture resets it on both sides.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Singleton.h"

namespace {

// A manager that records what registration did to it, the way an
// element-bound manager would destroy or keep its element.
class Manager : public Singleton<Manager> {
 public:
  // Forwards to the base class so the tests can choose when registration happens; constructing a
  // Manager does not claim the slot.
  bool Register(bool a_dontDestroy) { return InitSingleton(a_dontDestroy); }
  bool Unregister() { return ExitSingleton(); }

  bool rejected = false;
  bool kept = false;

 private:
  void OnSingletonRejected() override { rejected = true; }
  void OnSingletonKeep() override { kept = true; }
};

class SingletonTest : public testing::Test {
 protected:
  void SetUp() override { Manager::ResetSingleton(); }
  void TearDown() override { Manager::ResetSingleton(); }
};

TEST_F(SingletonTest, FirstRegistersAndLaterOnesAreRejected) {
  EXPECT_EQ(Manager::GetInstance(), nullptr);
  Manager first;
  Manager second;

  EXPECT_TRUE(first.Register(false));
  EXPECT_FALSE(second.Register(true));

  EXPECT_EQ(Manager::GetInstance(), &first);
  EXPECT_FALSE(first.rejected);
  EXPECT_TRUE(second.rejected);
  // The second manager asked to be kept, but rejection comes first, so the keep hook does not run
  // for it.
  EXPECT_FALSE(second.kept);
}

TEST_F(SingletonTest, KeepHookFollowsTheFlag) {
  for (const bool flag : {false, true}) {
    Manager::ResetSingleton();
    Manager manager;
    EXPECT_TRUE(manager.Register(flag));
    EXPECT_EQ(manager.kept, flag);
  }
}

TEST_F(SingletonTest, OnlyTheRegisteredInstanceCanUnregister) {
  Manager first;
  Manager second;
  first.Register(false);
  second.Register(false);

  EXPECT_FALSE(second.Unregister());
  EXPECT_EQ(Manager::GetInstance(), &first);
  EXPECT_TRUE(first.Unregister());
  EXPECT_EQ(Manager::GetInstance(), nullptr);
  EXPECT_FALSE(first.Unregister());

  // The slot is free again for the next scene's manager.
  EXPECT_TRUE(second.Register(false));
  EXPECT_EQ(Manager::GetInstance(), &second);
}

TEST_F(SingletonTest, DestroyingTheRegisteredInstanceFreesTheSlot) {
  auto registered = std::make_unique<Manager>();
  registered->Register(false);
  {
    // The rejected manager dies at the end of this block while the other is still registered; its
    // destructor must leave a slot it does not own alone.
    Manager rejected;
    rejected.Register(false);
  }
  EXPECT_EQ(Manager::GetInstance(), registered.get());

  registered.reset();
  EXPECT_EQ(Manager::GetInstance(), nullptr);
}

}  // namespace
