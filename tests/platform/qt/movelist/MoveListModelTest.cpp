// Tests of the move list's rows as a model: what a new list tells the views, and the words a
// screen reader gets for a row.
#include <gtest/gtest.h>

#include <QObject>
#include <string>
#include <vector>

#include "platform/qt/movelist/MoveListModel.h"

namespace quintrix {

namespace {

// The same number gives the same row each time, so Game(10) equals the first ten rows of Game(11)
// and a comparison of two lists finds only the difference a case puts there. Number 19 gives K1
// (19 % 19 + 1), Computer and a time ending in 09.
MoveListRow RowOf(int number) {
    return {std::to_string(number), "K" + std::to_string(number % 19 + 1),
            number % 2 ? "Human" : "Computer", "00:00:0" + std::to_string(number % 10)};
}

// Moves are numbered from 1 but rows are counted from 0, so row 7 holds move 8. Game(41) therefore
// has rows 0 to 40.
std::vector<MoveListRow> Game(int moves) {
    std::vector<MoveListRow> rows;
    for (int k = 1; k <= moves; ++k)
        rows.push_back(RowOf(k));
    return rows;
}

// The list is taken by value and handed back, so calls can be nested to alter several rows and the
// caller's list stays as it was. The row counts from 0, and at() throws if it lies outside the
// list.
std::vector<MoveListRow> WithTimeOf(std::vector<MoveListRow> rows, int row, const char* time) {
    rows.at(static_cast<std::size_t>(row)).Time = time;
    return rows;
}

// What the model told its views, in order, as "changed 2-3", "inserted 4-5", "removed 1-1".
std::vector<std::string> Told(MoveListModel& model, const std::vector<MoveListRow>& rows) {
    std::vector<std::string> told;
    auto span = [](const char* what, int first, int last) {
        return std::string(what) + " " + std::to_string(first) + "-" + std::to_string(last);
    };
    // The four connections last only as long as this object. It is destroyed when the function
    // returns, so a later change of the model can't reach the lambdas, which hold references to
    // locals of this call.
    QObject context;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &context,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         told.push_back(span("changed", from.row(), to.row()));
                     });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &context,
                     [&](const QModelIndex&, int first, int last) {
                         told.push_back(span("inserted", first, last));
                     });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &context,
                     [&](const QModelIndex&, int first, int last) {
                         told.push_back(span("removed", first, last));
                     });
    // No case expects a reset, so a model that merely started afresh would fail here even though
    // it ended with the right rows.
    QObject::connect(&model, &QAbstractItemModel::modelReset, &context,
                     [&] { told.push_back("reset"); });
    model.SetRows(rows);
    return told;
}

struct UpdateCase {
    const char* Name;
    std::vector<MoveListRow> Before;
    std::vector<MoveListRow> After;
    // The messages expected, in order, with rows counted from 0 and both ends of a span included.
    // An empty list means the model must stay silent.
    std::vector<std::string> Told;
};

class MoveListModelUpdate : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(MoveListModelUpdate, TellsOnlyWhatChanged) {
    const UpdateCase& c = GetParam();
    MoveListModel model;
    // The first list is set before anything listens, so its own insertion is not among the
    // messages compared.
    model.SetRows(c.Before);
    EXPECT_EQ(Told(model, c.After), c.Told);
    EXPECT_EQ(model.Rows(), c.After) << "the rows kept are the ones given";
    EXPECT_EQ(model.rowCount(), static_cast<int>(c.After.size()));
}

// A change is told as one span from the first differing row to the last: changes in rows 3 and 9
// give "changed 3-9", though rows 4 to 8 are equal. Changes within the common length come before
// rows added or removed at the end. From 41 rows to 39, the rows gone are 39 and 40.
INSTANTIATE_TEST_SUITE_P(
    Rows, MoveListModelUpdate,
    ::testing::Values(UpdateCase{"SameRows", Game(400), Game(400), {}},
                      UpdateCase{"FirstRows", {}, Game(3), {"inserted 0-2"}},
                      UpdateCase{"OneStonePlaced", Game(40), Game(41), {"inserted 40-40"}},
                      UpdateCase{"PairTakenBack", Game(41), Game(39), {"removed 39-40"}},
                      UpdateCase{"NewGame", Game(41), {}, {"removed 0-40"}},
                      UpdateCase{"OneTimeChanged",
                                 Game(20),
                                 WithTimeOf(Game(20), 7, "00:09:59"),
                                 {"changed 7-7"}},
                      UpdateCase{"TwoRowsApart",
                                 Game(20),
                                 WithTimeOf(WithTimeOf(Game(20), 3, "00:01:00"), 9, "00:02:00"),
                                 {"changed 3-9"}},
                      UpdateCase{"LastChangedAndOneMore",
                                 Game(10),
                                 [] {
                                     // Row 9 is move 10, whose time goes from 00:00:00 to
                                     // 00:05:00, while row 10 is new. One update must thus tell
                                     // both a change and an insertion.
                                     auto rows = WithTimeOf(Game(11), 9, "00:05:00");
                                     return rows;
                                 }(),
                                 {"changed 9-9", "inserted 10-10"}},
                      UpdateCase{"OtherGameShorter",
                                 Game(10),
                                 WithTimeOf(Game(5), 0, "00:00:00"),
                                 {"changed 0-0", "removed 5-9"}}),
    [](const ::testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.Name); });

TEST(MoveListModel, CurrentRowOutsideTheListIsNone) {
    MoveListModel model;
    model.SetRows(Game(5));
    model.SetCurrent(4);
    EXPECT_EQ(model.Current(), 4);
    // Five rows are numbered 0 to 4, so 5 is the first number outside. The earlier current row 4
    // is not kept: a bad number clears it.
    model.SetCurrent(5);
    EXPECT_EQ(model.Current(), -1) << "one past the last row";
    model.SetCurrent(-7);
    EXPECT_EQ(model.Current(), -1);
    model.SetCurrent(4);
    // SetRows has to check the current row itself. With three rows left, row 4 is gone, and the
    // answer is none rather than the nearest row, 2.
    model.SetRows(Game(3));
    EXPECT_EQ(model.Current(), -1) << "the current row was taken away";
}

TEST(MoveListModel, RowIsNamedByItsFieldsThatAreNotEmpty) {
    EXPECT_EQ(MoveListModel::SpokenRow({"12", "K9", "white", "0:03"}), "12, K9, white, 0:03");
    // An empty field drops out together with its separator, so no doubled comma is left for the
    // reader to speak.
    EXPECT_EQ(MoveListModel::SpokenRow({"12", "K9", "", "0:03"}), "12, K9, 0:03");
    EXPECT_EQ(MoveListModel::SpokenRow({}), "");
    MoveListModel model;
    model.SetRows({{"1", "J10", "Human", "00:00:02"}});
    // The views get the spoken text through this role, so it must agree with what SpokenRow makes
    // of the same row.
    EXPECT_EQ(model.data(model.index(0), Qt::AccessibleTextRole).toString(),
              "1, J10, Human, 00:00:02");
    EXPECT_FALSE(model.data(model.index(1), Qt::DisplayRole).isValid()) << "past the last row";
}

}  // namespace

}  // namespace quintrix
