/*
 * Checks the order in which a mode machine delivers its Init, Check, Exec and Exit acts, and when
 * a request to change mode counts. A Recorder owns the machine and is also its handler: it logs
 * each act and, from inside the delivery, sends back the requests scripted for that act. A step
 * delivers Check, then Exec if nothing was requested, or else Exit of the old mode followed by
 * Init and Exec of the new one. Requests made during Check or Exit take effect, while those made
 * during Init, during Exec or between steps are lost. Logs are compared as text.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/ActMode.h"

namespace {

// None is zero because a machine that was never initialised reports mode zero.
enum class eMode : int32_t { None = 0, X = 1, Y = 2, Z = 3 };
using eActID = ActMode<eMode>::eActID;

struct Call {
  eMode mode;
  eActID act;
  bool operator==(const Call&) const = default;
};

// Turns a log into text such as (1,Init)(1,Check), so a failed comparison prints both sequences in
// readable form.
std::string ToString(const std::vector<Call>& a_calls) {
  // Indexed by the value of the act, so the names must stay in the order of the eActID
  // enumerators.
  static const char* const kActNames[] = {"Init", "Check", "Exec", "Exit"};
  std::string out;
  for (const Call& call : a_calls) {
    out += "(" + std::to_string(static_cast<int>(call.mode)) + "," +
           kActNames[static_cast<int>(call.act)] + ")";
  }
  return out;
}

// When the handler receives (mode, act) it requests `request`; several
// entries for one (mode, act) fire in order.
struct Reaction {
  eMode mode;
  eActID act;
  eMode request;
};

// Records every act the machine delivers and answers with the reactions.
class Recorder {
 public:
  // The handler captures this, so a Recorder must stay where it was built: the machine in a copy
  // would still report to the original.
  explicit Recorder(std::vector<Reaction> a_reactions = {})
      : m_Reactions(std::move(a_reactions)),
        m_Machine([this](eMode a_mode, eActID a_act) { OnAct(a_mode, a_act); }) {}

  ActMode<eMode>& machine() { return m_Machine; }
  std::vector<Call> calls;

 private:
  void OnAct(eMode a_mode, eActID a_act) {
    calls.push_back({a_mode, a_act});
    // There is no break after a match, so two entries for one act both call ChangeReq, which is
    // how LastCheckRequestWins makes its second request replace the first.
    for (const Reaction& reaction : m_Reactions) {
      if (reaction.mode == a_mode && reaction.act == a_act) m_Machine.ChangeReq(reaction.request);
    }
  }

  std::vector<Reaction> m_Reactions;
  ActMode<eMode> m_Machine;
};

constexpr eMode X = eMode::X;
constexpr eMode Y = eMode::Y;
constexpr eMode Z = eMode::Z;
constexpr eActID kInit = eActID::Init;
constexpr eActID kCheck = eActID::Check;
constexpr eActID kExec = eActID::Exec;
constexpr eActID kExit = eActID::Exit;

struct OrderCase {
  // Becomes part of the gtest test name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::vector<Reaction> reactions;
  int execCount;  // Exec calls after Init(X)
  std::vector<Call> expected;
  eMode mode;
  // Equals mode until the first change, since Init sets both to the mode it enters.
  eMode prev;
};

// gtest finds this by argument-dependent lookup and prints the case name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const OrderCase& a_case, std::ostream* a_os) {
  *a_os << a_case.name;
}

class ActModeOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(ActModeOrder, DeliversActsInOrder) {
  const OrderCase& c = GetParam();
  Recorder recorder(c.reactions);
  recorder.machine().Init(X);
  for (int i = 0; i < c.execCount; ++i) recorder.machine().Exec();
  EXPECT_EQ(ToString(recorder.calls), ToString(c.expected));
  EXPECT_EQ(recorder.machine().GetMode(), c.mode);
  EXPECT_EQ(recorder.machine().GetPrevMode(), c.prev);
}

// In RequestDuringExitRedirects the Check of X asks for Y, then the Exit of X asks for Z: Z is
// entered, Y gets no act at all and the previous mode is X. In RequestForCurrentModeReentersIt the
// second step leaves Y and enters it again, so the previous mode becomes Y too.
const OrderCase kOrderCases[] = {
    {"InitEntersWithInitActOnly", {}, 0, {{X, kInit}}, X, X},
    {"StepWithoutRequest", {}, 1, {{X, kInit}, {X, kCheck}, {X, kExec}}, X, X},
    {"CheckRequestChangesWithinOneStep",
     {{X, kCheck, Y}},
     1,
     {{X, kInit}, {X, kCheck}, {X, kExit}, {Y, kInit}, {Y, kExec}},
     Y,
     X},
    {"NewModeFirstCheckRunsNextStep",
     {{X, kCheck, Y}},
     2,
     {{X, kInit}, {X, kCheck}, {X, kExit}, {Y, kInit}, {Y, kExec}, {Y, kCheck}, {Y, kExec}},
     Y,
     X},
    {"RequestDuringExecIsDropped",
     {{X, kExec, Y}},
     2,
     {{X, kInit}, {X, kCheck}, {X, kExec}, {X, kCheck}, {X, kExec}},
     X,
     X},
    {"RequestDuringFirstInitIsDropped",
     {{X, kInit, Y}},
     1,
     {{X, kInit}, {X, kCheck}, {X, kExec}},
     X,
     X},
    {"RequestDuringExitRedirects",
     {{X, kCheck, Y}, {X, kExit, Z}},
     1,
     {{X, kInit}, {X, kCheck}, {X, kExit}, {Z, kInit}, {Z, kExec}},
     Z,
     X},
    {"RequestDuringNewModeInitIsDropped",
     {{X, kCheck, Y}, {Y, kInit, Z}},
     2,
     {{X, kInit}, {X, kCheck}, {X, kExit}, {Y, kInit}, {Y, kExec}, {Y, kCheck}, {Y, kExec}},
     Y,
     X},
    {"LastCheckRequestWins",
     {{X, kCheck, Y}, {X, kCheck, Z}},
     1,
     {{X, kInit}, {X, kCheck}, {X, kExit}, {Z, kInit}, {Z, kExec}},
     Z,
     X},
    {"RequestForCurrentModeReentersIt",
     {{X, kCheck, Y}, {Y, kCheck, Y}},
     2,
     {{X, kInit},
      {X, kCheck},
      {X, kExit},
      {Y, kInit},
      {Y, kExec},
      {Y, kCheck},
      {Y, kExit},
      {Y, kInit},
      {Y, kExec}},
     Y,
     Y},
};

INSTANTIATE_TEST_SUITE_P(Cases, ActModeOrder, testing::ValuesIn(kOrderCases),
                         [](const auto& a_info) { return std::string(a_info.param.name); });

TEST(ActMode, FreshMachineHoldsModeZeroAndCallsNothing) {
  Recorder recorder;
  EXPECT_EQ(recorder.machine().GetMode(), eMode::None);
  EXPECT_EQ(recorder.machine().GetPrevMode(), eMode::None);
  EXPECT_TRUE(recorder.calls.empty());
}

TEST(ActMode, RequestFromOutsideBetweenStepsIsDropped) {
  Recorder recorder;
  recorder.machine().Init(X);
  recorder.machine().ChangeReq(Y);  // a pointer handler, say
  // The step reaches Check with no request pending, so Y is forgotten and X runs on.
  recorder.machine().Exec();
  EXPECT_EQ(recorder.machine().GetMode(), X);
  EXPECT_EQ(ToString(recorder.calls), ToString({{X, kInit}, {X, kCheck}, {X, kExec}}));
}

TEST(ActMode, ClearSetsAllModesWithoutCalls) {
  Recorder recorder({{X, kCheck, Y}});
  recorder.machine().Init(X);
  // This step moves the machine from X to Y, so mode and previous mode differ and Clear has both
  // to overwrite.
  recorder.machine().Exec();
  recorder.calls.clear();

  recorder.machine().Clear(Z);
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(recorder.machine().GetMode(), Z);
  EXPECT_EQ(recorder.machine().GetPrevMode(), Z);
}

// The machine stands in Y when Init(Z) is called, yet Y gets no Exit and the previous mode becomes
// Z, not Y.
TEST(ActMode, InitAgainDoesNotLeaveTheCurrentMode) {
  Recorder recorder({{X, kCheck, Y}});
  recorder.machine().Init(X);
  recorder.machine().Exec();
  recorder.calls.clear();

  recorder.machine().Init(Z);
  EXPECT_EQ(ToString(recorder.calls), ToString({{Z, kInit}}));
  EXPECT_EQ(recorder.machine().GetPrevMode(), Z);
}

// Exit is no change of mode: no Init follows it, and GetMode still names the mode that was left.
TEST(ActMode, ExitCallsExitActOnlyAndKeepsTheMode) {
  Recorder recorder;
  recorder.machine().Init(X);
  recorder.calls.clear();
  recorder.machine().Exit();
  EXPECT_EQ(ToString(recorder.calls), ToString({{X, kExit}}));
  EXPECT_EQ(recorder.machine().GetMode(), X);
}

TEST(ActMode, HandlerPassedToACallIsUsedOnceAndNotStored) {
  Recorder recorder;
  std::vector<Call> other;
  // Holds a reference to the log above, which therefore has to outlive every call made with this
  // handler.
  const ActExec<eMode> otherBody = [&other](eMode a_mode, eActID a_act) {
    other.push_back({a_mode, a_act});
  };

  recorder.machine().Init(otherBody, Y);
  // Called without a handler, so Check and Exec go to the Recorder's own. Had Init stored
  // otherBody, these two acts would land in the other log.
  recorder.machine().Exec();
  recorder.machine().Exec(otherBody);
  recorder.machine().Exit(otherBody);

  EXPECT_EQ(ToString(other), ToString({{Y, kInit}, {Y, kCheck}, {Y, kExec}, {Y, kExit}}));
  EXPECT_EQ(ToString(recorder.calls), ToString({{Y, kCheck}, {Y, kExec}}));
}

}  // namespace
