// Tests of the string grid: which cells can be edited, texts kept byte for byte, lines added
// empty, and the cell editor storing what is typed as it is typed, caret and length unharmed, and
// keeping a text of megabytes whole while it paints and lays out only a bounded part of it.
#include "platform/string_grid.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <algorithm>
#include <string>

#include "platform/cell_editor.h"

namespace {

// Opens the cell's editor as F2 does, or leaves the cell as it is where it cannot be edited.
QLineEdit* OpenEditor(TStringGrid& grid, int col, int row) {
    grid.setCurrentCell(row, col);
    QTest::keyClick(&grid, Qt::Key_F2);
    return qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, col)));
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

// Records the longest text the grid's cells hand to the style for painting.
class TPaintedTextRecorder : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
            longest = std::max(longest, item->text.size());
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable qsizetype longest = 0;
};

// A text of megabytes is kept whole, while the cell paints and the editor lays out only a bounded
// part of it; the editor still edits it at the caret, and Select All acts on all of it.
TEST_F(StringGridTest, KeepsAVeryLongTextWholeWhilePaintingAndEditingABoundedPart) {
    auto* recorder = new TPaintedTextRecorder;
    recorder->setParent(&grid);
    grid.setStyle(recorder);
    const QString pasted = QString(2'000'000, QChar('5')) + QStringLiteral("end");
    QGuiApplication::clipboard()->setText(pasted);
    QLineEdit* editor = OpenEditor(grid, 1, 1);
    ASSERT_NE(editor, nullptr);

    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid.Cells(1, 1), pasted.toStdString());
    EXPECT_LE(editor->text().size(), 2 * TCellEditor::ShownAround + 2);
    EXPECT_TRUE(editor->text().contains(QStringLiteral("555end")));
    grid.repaint();
    EXPECT_GT(recorder->longest, 0);
    EXPECT_LE(recorder->longest, 256);

    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClicks(editor, "9");
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, "d!");
    const std::string edited = grid.Cells(1, 1);
    EXPECT_EQ(edited.size(), pasted.size() + 1);
    EXPECT_EQ(edited.substr(0, 3), "955");
    EXPECT_EQ(edited.substr(edited.size() - 4), "end!");
    EXPECT_LE(editor->text().size(), 2 * TCellEditor::ShownAround + 2);

    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().size(), edited.size());
    QTest::keyClicks(editor, "4");
    EXPECT_EQ(grid.Cells(1, 1), "4");
    EXPECT_EQ(editor->text(), "4");
    QTest::keyClicks(editor, "2");
    EXPECT_EQ(grid.Cells(1, 1), "42");
}

// A long text comes in by an input method at the caret, or by typing past the editor's own bound,
// and the editor hands over to its window at once; emptied, it edits in itself again.
TEST_F(StringGridTest, EveryWayInKeepsTheTextWholeAndTheEditorBounded) {
    const QString longText(30'000, QChar('8'));
    grid.SetCells(1, 2, "ab");
    auto* editor = qobject_cast<TCellEditor*>(OpenEditor(grid, 1, 2));
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(1);

    QInputMethodEvent composed;
    composed.setCommitString(longText);
    QCoreApplication::sendEvent(editor, &composed);
    EXPECT_EQ(grid.Cells(1, 2), "a" + longText.toStdString() + "b");
    EXPECT_TRUE(editor->Windowed());

    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_EQ(grid.Cells(1, 2), "");
    EXPECT_FALSE(editor->Windowed());

    QTest::keyClicks(editor, QString(TCellEditor::LongText, QChar('1')));
    EXPECT_FALSE(editor->Windowed());
    QTest::keyClicks(editor, "2");
    EXPECT_TRUE(editor->Windowed());
    QTest::keyClicks(editor, "3");
    const std::string typed = grid.Cells(1, 2);
    EXPECT_EQ(typed.size(), static_cast<std::size_t>(TCellEditor::LongText) + 2);
    EXPECT_EQ(typed.substr(typed.size() - 3), "123");
}

TEST_F(StringGridTest, TakesTextsLongerThanALineEditorsUsualLimit) {
    grid.SetCells(2, 1, std::string(40000, '7'));
    QLineEdit* editor = OpenEditor(grid, 2, 1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_End);

    QTest::keyClicks(editor, "yz");

    const std::string stored = grid.Cells(2, 1);
    EXPECT_EQ(stored.size(), 40002u);
    EXPECT_EQ(stored.substr(39998), "77yz");
}

}  // namespace
