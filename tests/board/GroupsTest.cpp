// Groups on a settled board: labels, what a tap on each group would do, stuck
// boards and the sum shown under a resting finger.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "board/Groups.h"
#include "board/Labelling.h"
#include "board/ParamDefine.h"

namespace boardtest {
namespace {

// Cells are written row by row in the same layout BoardOf reads, so an expected string can be laid
// beside the board it describes. Cell coordinates go column first, then row.
std::string LabelPicture(const board::Board& a_board, const board::Labelling& a_labels) {
  std::ostringstream out;
  for (int32_t r = 0; r < a_board.height(); ++r) {
    if (r > 0) out << " / ";
    for (int32_t c = 0; c < a_board.width(); ++c) out << (c > 0 ? " " : "") << a_labels.LabelAt({c, r});
  }
  return out.str();
}

// s single, g plain group, t ten-erase, f finishing ten-erase; a blank panel
// reads g when a ten-erase would take it along.
std::string StatePicture(const board::Board& a_board, const board::Labelling& a_labels) {
  std::ostringstream out;
  for (int32_t r = 0; r < a_board.height(); ++r) {
    if (r > 0) out << " / ";
    for (int32_t c = 0; c < a_board.width(); ++c) {
      // The s stands until something below replaces it, so it marks a single panel and equally a
      // blank that stays behind.
      char look = 's';
      // A blank is judged by blanksGoing alone: whether it leaves depends on a neighbouring
      // group's ten-erase, not on a group state of its own.
      if (a_board.At(c, r).m_BlockId == ParamDefine::ToInt(ParamDefine::Block::Blank)) {
        if (a_labels.blanksGoing.Has(c, r)) look = 'g';
      } else {
        switch (a_labels.StateAt({c, r})) {
          case board::GroupState::Plain: look = 'g'; break;
          case board::GroupState::Ten: look = 't'; break;
          case board::GroupState::TenFinish: look = 'f'; break;
          default: break;
        }
      }
      out << (c > 0 ? " " : "") << look;
    }
  }
  return out.str();
}

TEST(Labelling, LabelsNameEachGroupByItsFirstCellAndMarkReachedBlanks) {
  const board::Board board = BoardOf(
      "_  _  _  _  _  _ /"
      "_  _  R3 R4 _  _ /"
      "_  _  _  R2 _  _ /"
      "_  B1 _  _  _  _ /"
      "G5 _  _  _  _  _");
  const board::Labelling labels = board::Label(board);
  // The red group starts at (2, 1): id 1 + 1 x 6 + 2 = 9. Singles get ids of
  // their own; blanks reached from any search read -1, the others stay 0.
  EXPECT_EQ(LabelPicture(board, labels),
            "0 0 -1 -1 0 0 / 0 -1 9 9 -1 0 / 0 -1 -1 9 -1 0 / -1 20 -1 -1 0 0 / 25 -1 0 0 0 0");
  // The states are indexed by group id, not by cell. 4 + 3 + 2 makes 9, no multiple of ten, so the
  // reds are Plain; that their id is 9 too is coincidence. The blue at (1, 3) has id 1 + 3 x 6 + 1
  // = 20.
  EXPECT_EQ(labels.states[9], board::GroupState::Plain);
  EXPECT_EQ(labels.states[20], board::GroupState::Single);
}

struct StateCase {
  const char* name;
  const char* picture;
  int32_t finishingSum;  // a ten-erase of at least this sum finishes the enemy
  const char* states;
  bool anyTen;
};

class GroupStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(GroupStateTest, EachGroupKnowsWhatATapWouldDo) {
  const StateCase& c = GetParam();
  const board::Board board = BoardOf(c.picture);
  // The finish test here looks at the sum alone and ignores the kind. With R10 R10 the sum is 20,
  // so a limit of 20 gives f and a limit of 21 gives t.
  const board::Labelling labels =
      board::Label(board, [&c](int32_t, int32_t a_sum) { return a_sum >= c.finishingSum; });
  EXPECT_EQ(StatePicture(board, labels), c.states);
  EXPECT_EQ(labels.anyTen, c.anyTen);
}

// A limit of 100 keeps finishing out of the cases that are not about it. In the diagonal case a
// joined 5 would make 15 and turn the pair to g. In BlankBesideATenGoesWithIt only the upper blank
// leaves, because it touches the 6; the lower one touches just that blank and the plain blue pair,
// so being next to a departing blank is not enough.
INSTANTIATE_TEST_SUITE_P(
    Boards, GroupStateTest,
    ::testing::Values(StateCase{"FinishingTen", "R10 R10 B1 / G1 B2 G3", 20, "f f s / s s s", true},
                      StateCase{"PlainTen", "R10 R10 B1 / G1 B2 G3", 21, "t t s / s s s", true},
                      // Only the diagonal joins the 5 to the pair: it stays on its own.
                      StateCase{"DiagonalIsNotAGroup", "R4 R6 B1 / G1 B2 R5", 100, "t t s / s s s", true},
                      StateCase{"BlankBesideATenGoesWithIt", "R4 R6 _ / B1 B2 _", 100, "t t g / g g s", true},
                      StateCase{"BlankBesidePlainGroupStays", "R4 R5 _ / G1 B2 G3", 100, "g g s / s s s", false},
                      // Gold chests group like a colour.
                      StateCase{"GoldChestTen", "X5 X5 B1 / G1 B2 G3", 100, "t t s / s s s", true},
                      StateCase{"GoldChestPair", "X1 X1 B1 / G1 B2 G3", 100, "g g s / s s s", false}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

// The sum of 20 qualifies for a ten-erase, but without a callback the group stays at Ten and never
// reaches TenFinish.
TEST(Labelling, WithoutAFinishTestNoTenErasFinishes) {
  const board::Board board = BoardOf("R10 R10 B1 / G1 B2 G3");
  EXPECT_EQ(board::Label(board).StateAt({0, 0}), board::GroupState::Ten);
}

// The blue pair is the board's only group, since the two reds meet just at a corner. Both
// variables start at -1, so the expectations also fail if the callback is never run.
TEST(Labelling, TheFinishTestHearsTheGroupsKindAndSum) {
  const board::Board board = BoardOf("B4 B6 R1 / G1 R2 G3");
  int32_t kind = -1;
  int32_t sum = -1;
  board::Label(board, [&](int32_t a_kind, int32_t a_sum) {
    kind = a_kind;
    sum = a_sum;
    return false;
  });
  EXPECT_EQ(kind, ParamDefine::ToInt(ParamDefine::Block::Blue));
  EXPECT_EQ(sum, 10);
}

struct StuckCase {
  const char* picture;
  bool move;
};

class HasMoveTest : public ::testing::TestWithParam<StuckCase> {};

// Blanks do not count as a kind here: the fifth board has blanks side by side and still no move.
// Touching means along a row or a column, so the third board is freed by the two blues in its last
// column, while a board of one cell has no neighbour to offer.
TEST_P(HasMoveTest, AMoveExistsExactlyWhenTwoPanelsOfAKindTouch) {
  EXPECT_EQ(board::HasMove(BoardOf(GetParam().picture)), GetParam().move) << GetParam().picture;
}

INSTANTIATE_TEST_SUITE_P(Boards, HasMoveTest,
                         ::testing::Values(StuckCase{"R1 B1 G1 / G1 R1 B1", false},
                                           StuckCase{"R1 _ R1 / _ R1 _", false},
                                           StuckCase{"_ _ B1 / R1 G1 B1", true},
                                           StuckCase{"X1 X1 R1 / B1 G1 B1", true},
                                           StuckCase{"_ _ R1 / _ G1 B1", false},
                                           StuckCase{"R1", false}));

// Either cell of the red pair gives 4 + 9 = 13, so the answer does not depend on which member is
// held. Zero means there is nothing to show, and a cell outside the board gets it too instead of
// an error.
TEST(HeldSum, AGroupShowsItsSumAndASingleOrBlankPanelNone) {
  const board::Board board = BoardOf("R4 R9 B1 / G1 B2 _");
  EXPECT_EQ(board::HeldSum(board, {0, 0}), 13);
  EXPECT_EQ(board::HeldSum(board, {1, 0}), 13);
  EXPECT_EQ(board::HeldSum(board, {2, 0}), 0);
  EXPECT_EQ(board::HeldSum(board, {2, 1}), 0);
  EXPECT_EQ(board::HeldSum(board, {3, 0}), 0) << "off the board";
}

TEST(Groups, AGroupIsSearchedLeftRightUpDownFromItsFirstCell) {
  // A plus of reds around (1, 1): the search takes the last neighbour found
  // first, so below, then above, then right, then left.
  const board::Board board = BoardOf("B1 R1 B1 / R1 R1 R1 / B1 R1 B1");
  const std::optional<board::Group> group = board::GroupAt(board, {1, 1});
  // This has to stop the test on failure, because the lines below dereference the optional.
  ASSERT_TRUE(group);
  // The list pins the search order as well as the membership. Changing the order in which
  // neighbours are pushed would still find the same five cells but fail here.
  EXPECT_EQ(group->members, (board::CellList{{1, 1}, {1, 2}, {1, 0}, {2, 1}, {0, 1}}));
  EXPECT_EQ(group->sum, 5);
}

// The scan goes down each column before moving right, so the blues starting at (0, 2) come before
// the reds starting at (1, 0); reading order would reverse them. The blues add up to 6 + 7 + 5 =
// 18. The reds list the blank below the 3 although their sum of 5 is no ten-erase, so a group
// records its blanks whatever its sum.
TEST(Groups, EveryGroupOfTwoOrMoreByItsFirstCellColumnByColumn) {
  const board::Board board = BoardOf("G1 R2 R3 / G4 B5 _ / B6 B7 _");
  const std::vector<board::Group> groups = board::AllGroups(board);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].members.front(), (board::Cell{0, 0}));
  EXPECT_EQ(groups[0].sum, 5);
  EXPECT_EQ(groups[1].members.front(), (board::Cell{0, 2}));
  EXPECT_EQ(groups[1].sum, 18);
  EXPECT_EQ(groups[2].members.front(), (board::Cell{1, 0}));
  EXPECT_EQ(groups[2].blanks, (board::CellList{{2, 1}}));
}

// The two cells hold the same id and lie side by side, so comparing ids alone would join them. A
// negative id must be turned away first, in the full scan, in the move check and in the search
// from a single cell.
TEST(Groups, ACellOfNoKindJoinsNothing) {
  board::Board board = BoardOf("R1 R1 B1");
  board.At(0, 0).m_BlockId = -1;
  board.At(1, 0).m_BlockId = -1;
  EXPECT_TRUE(board::AllGroups(board).empty());
  EXPECT_FALSE(board::HasMove(board));
  EXPECT_FALSE(board::GroupAt(board, {0, 0}));
}

}  // namespace
}  // namespace boardtest
