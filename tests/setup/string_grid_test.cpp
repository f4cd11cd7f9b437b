// Tests of the string grid: which cells can be edited, texts kept byte for byte, lines added
// empty, and the cell editor storing what is typed as it is typed, caret and length unharmed.
#include "platform/string_grid.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

namespace {

QLineEdit* OpenEditor(TStringGrid& grid, int col, int row) {
    grid.setCurrentCell(row, col);
    const QModelIndex index = grid.model()->index(row, col);
    grid.edit(index);
    return qobject_cast<QLineEdit*>(grid.indexWidget(index));
}

class StringGridTest : public testing::Test {
  protected:
    void SetUp() override {
        grid.resize(300, 200);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    TStringGrid grid{3, 4};
};

TEST_F(StringGridTest, OnlyCellsOutsideTheFixedColumnAndLineOpenForEditing) {
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            const bool fixed = col == 0 || row == 0;
            SCOPED_TRACE(testing::Message() << "col " << col << ", row " << row);
            EXPECT_EQ(OpenEditor(grid, col, row) != nullptr, !fixed);
            const Qt::ItemFlags flags = grid.item(row, col)->flags();
            EXPECT_EQ(flags.testFlag(Qt::ItemIsSelectable), !fixed);
            grid.setCurrentCell(1, 1);
        }
    }
}

TEST_F(StringGridTest, KeepsTextsByteForByteAndIgnoresCellsOutside) {
    const std::string text = "Z\xC3\xA4hler \xE2\x9C\x93 \xF0\x9F\x98\x80 -007 ";
    grid.SetCells(2, 3, text);
    grid.SetCells(0, 0, "Pile Nbr");
    grid.SetCells(5, 1, "lost");
    grid.SetCells(-1, 1, "lost");

    EXPECT_EQ(grid.Cells(2, 3), text);
    EXPECT_EQ(grid.Cells(0, 0), "Pile Nbr");
    EXPECT_EQ(grid.Cells(5, 1), "");
    EXPECT_EQ(grid.Cells(1, -1), "");
}

TEST_F(StringGridTest, AddedLinesComeEmptyWithTheirFixedCellAndKeepTheOthers) {
    grid.SetCells(1, 3, "kept");
    grid.SetRowCount(6);

    ASSERT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(grid.Cells(1, 3), "kept");
    for (int row = 4; row < 6; ++row) {
        EXPECT_EQ(grid.Cells(1, row), "");
        EXPECT_EQ(grid.rowHeight(row), TStringGrid::DefaultRowHeight);
        EXPECT_EQ(OpenEditor(grid, 0, row), nullptr);
        EXPECT_NE(OpenEditor(grid, 1, row), nullptr);
    }
}

TEST_F(StringGridTest, TypedTextIsStoredWhileTheEditorIsStillOpen) {
    grid.SetCells(1, 2, "abcd");
    QLineEdit* editor = OpenEditor(grid, 1, 2);
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(2);

    QTest::keyClicks(editor, QString::fromUtf8("X\xC3\xBF"));

    EXPECT_TRUE(grid.EditorMode());
    EXPECT_EQ(grid.Cells(1, 2),
              "abX\xC3\xBF"
              "cd");
    EXPECT_EQ(editor->cursorPosition(), 4);
}

TEST_F(StringGridTest, TakesTextsLongerThanALineEditorsUsualLimit) {
    QLineEdit* editor = OpenEditor(grid, 2, 1);
    ASSERT_NE(editor, nullptr);
    editor->setText(QString(40000, QChar('7')));

    QTest::keyClicks(editor, "yz");

    const std::string stored = grid.Cells(2, 1);
    EXPECT_EQ(stored.size(), 40002u);
    EXPECT_EQ(stored.substr(39998), "77yz");
}

}  // namespace
