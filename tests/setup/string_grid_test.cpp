// Tests of the string grid: which cells can be edited and reached by keys and clicks, texts kept
// byte for byte, lines added empty, and the cell editor storing what is typed as it is typed, caret
// and length unharmed, keeping a text of megabytes whole while it paints and lays out only a
// bounded part of it, and editing whole characters of any Unicode (a table of edits, one of what a
// long text's window shows); what assistive technology finds of a cell and of an open editor.
#include "platform/string_grid.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QSet>
#include <QStyleOptionViewItem>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/cell_editor.h"

namespace {

// Opens the cell's editor as F2 does, or leaves the cell as it is where it cannot be edited.
QLineEdit* OpenEditor(TStringGrid& grid, int col, int row) {
    grid.setCurrentCell(row, col);
    QTest::keyClick(&grid, Qt::Key_F2);
    return qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, col)));
}

// Types text as one key press, as a keyboard or compose key delivers an emoji.
void Type(QWidget* editor, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, text, Qt::NoModifier);
}

void Click(QWidget* editor, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(editor, key, modifiers);
}

// Places the caret `count` characters from the start of a long text.
void CaretAt(QWidget* editor, int count) {
    Click(editor, Qt::Key_Home);
    for (int step = 0; step < count; ++step) {
        Click(editor, Qt::Key_Right);
    }
}

const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one code point
const QString ThumbsUpMedium = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");  // two
const QString Flags = QString::fromUtf8(
    "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"    // France
    "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");  // Germany
const QString Family =
    QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
const QString AccentedE = QString::fromUtf8("e\xCC\x81");  // e and a combining acute accent
// A combining mark from outside the Basic Multilingual Plane, a surrogate pair in UTF-16: U+1D167
// MUSICAL SYMBOL COMBINING TREMOLO-1.
const QString FarMark = QString::fromUtf8("\xF0\x9D\x85\xA7");

QString Repeated(const QString& part, int times) {
    return part.repeated(times);
}

// A text whose every stretch is told apart from its neighbours one place over.
QString Patterned(int length) {
    QString text;
    for (int index = 0; index < length; ++index) {
        text += QChar(u'A' + (index * 7) % 26);
    }
    return text;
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

// Up from the first line, Left from the first editable column and the other steps towards the
// headings stay in the editable cells, where typing goes into the current cell; a click on a
// heading or a row number leaves the current cell where it was.
TEST_F(StringGridTest, TheKeyboardStaysInTheEditableCells) {
    const struct {
        const char* Name;
        QPoint From;  // column, line
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        QPoint To;
    } cases[] = {
        {"Up from line 1", {1, 1}, Qt::Key_Up, Qt::NoModifier, {1, 1}},
        {"Left from column 1", {1, 2}, Qt::Key_Left, Qt::NoModifier, {1, 2}},
        {"Home", {2, 2}, Qt::Key_Home, Qt::NoModifier, {1, 2}},
        {"Ctrl+Home", {2, 3}, Qt::Key_Home, Qt::ControlModifier, {1, 1}},
        {"Page Up", {2, 3}, Qt::Key_PageUp, Qt::NoModifier, {2, 1}},
        {"Down", {1, 1}, Qt::Key_Down, Qt::NoModifier, {1, 2}},
        {"Right", {1, 1}, Qt::Key_Right, Qt::NoModifier, {2, 1}},
    };
    grid.setFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        grid.setCurrentCell(c.From.y(), c.From.x());
        QTest::keyClick(&grid, c.Key, c.Modifiers);
        EXPECT_EQ(QPoint(grid.currentColumn(), grid.currentRow()), c.To);
    }
    grid.setCurrentCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_Up);
    for (const QPoint fixed : {QPoint(1, 0), QPoint(0, 1)}) {
        const QRect cell = grid.visualRect(grid.model()->index(fixed.y(), fixed.x()));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    QTest::keyClicks(grid.focusWidget(), "7");
    EXPECT_EQ(grid.Cells(1, 1), "7");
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

// Records the texts the grid's cells hand to the style for painting, and the longest.
class TPaintedTextRecorder : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
            longest = std::max(longest, item->text.size());
            texts.insert(item->text);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable qsizetype longest = 0;
    mutable QSet<QString> texts;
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

// A cell paints no more than the start of a long text, which ends before a surrogate pair rather
// than in the middle of one.
TEST_F(StringGridTest, PaintsTheStartOfALongTextWithoutSplittingAnEmoji) {
    auto* recorder = new TPaintedTextRecorder;
    recorder->setParent(&grid);
    grid.setStyle(recorder);
    const QString start(255, QChar('7'));
    grid.SetCells(1, 1, (start + Emoji + QString(2000, '8')).toStdString());
    grid.repaint();
    EXPECT_TRUE(recorder->texts.contains(start));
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

struct TEditCase {
    const char* Name;
    QString Text;  // the cell's text as the editor opens, all of it selected
    std::function<void(TCellEditor&)> Edit;
    QString Expected;
    bool Windowed;
};

// Editing a cell's text: the limit counted in characters, and in a long text typing of any
// Unicode, and the arrows, Backspace and Delete stepping over whole characters.
TEST_F(StringGridTest, TheCellEditorEditsWholeCharactersAndCountsThemForItsLimit) {
    const QString longText(1500, QChar('a'));
    const std::vector<TEditCase> cases = {
        {"an emoji typed into a long text", longText,
         [](TCellEditor& e) {
             Click(&e, Qt::Key_End);
             Type(&e, Emoji);
         },
         longText + Emoji, true},
        {"Left over a letter with its accent", "a" + Repeated(AccentedE, 1500),
         [](TCellEditor& e) {
             Click(&e, Qt::Key_End);
             Click(&e, Qt::Key_Left);
             Type(&e, "x");
         },
         "a" + Repeated(AccentedE, 1499) + "x" + AccentedE, true},
        {"Right over an emoji with its skin tone", ThumbsUpMedium + longText,
         [](TCellEditor& e) {
             Click(&e, Qt::Key_Home);
             Click(&e, Qt::Key_Right);
             Type(&e, "x");
         },
         ThumbsUpMedium + "x" + longText, true},
        {"Backspace after an emoji", longText + Emoji,
         [](TCellEditor& e) {
             Click(&e, Qt::Key_End);
             Click(&e, Qt::Key_Backspace);
         },
         longText, true},
        {"Backspace after a run of flags", longText + Repeated(Flags, 200),
         [](TCellEditor& e) {
             Click(&e, Qt::Key_End);
             Click(&e, Qt::Key_Backspace);
         },
         longText + Repeated(Flags, 199) + Flags.left(4), true},
        {"Delete before a family joined by zero-width joiners", Family + longText,
         [](TCellEditor& e) {
             Click(&e, Qt::Key_Home);
             Click(&e, Qt::Key_Delete);
         },
         longText, true},
        {"Left with the whole text selected", longText,
         [](TCellEditor& e) {
             Click(&e, Qt::Key_Left);
             Type(&e, "x");
         },
         "x" + longText, true},
        {"Left in a letter with more accents than the stretch looked at",
         longText + "e" + Repeated(AccentedE.right(1), 300),
         [](TCellEditor& e) {
             Click(&e, Qt::Key_End);
             Click(&e, Qt::Key_Left);
             Type(&e, "x");
         },
         longText + "e" + Repeated(AccentedE.right(1), 299) + "x" + AccentedE.right(1), true},
        {"Left in a letter with hundreds of marks from outside the BMP",
         longText + "e" + Repeated(FarMark, 300),
         [](TCellEditor& e) {
             Click(&e, Qt::Key_End);
             Click(&e, Qt::Key_Left);
             Type(&e, "x");
         },
         longText + "e" + Repeated(FarMark, 299) + "x" + FarMark, true},
        {"Backspace in a letter with hundreds of marks from outside the BMP",
         longText + "e" + Repeated(FarMark, 300),
         [](TCellEditor& e) {
             Click(&e, Qt::Key_End);
             Click(&e, Qt::Key_Backspace);
             Click(&e, Qt::Key_Backspace);
         },
         longText + "e" + Repeated(FarMark, 298), true},
        // The stretch looked at from the start ends inside a pair: its lone half is no character.
        {"Right in a letter with hundreds of marks from outside the BMP",
         "e" + Repeated(FarMark, 300) + longText,
         [](TCellEditor& e) {
             Click(&e, Qt::Key_Home);
             Click(&e, Qt::Key_Right);
             Click(&e, Qt::Key_Right);
             Type(&e, "x");
         },
         "e" + FarMark + "x" + Repeated(FarMark, 299) + longText, true},
        {"exactly the limit, in emoji", Repeated(Emoji, TCellEditor::LongText),
         [](TCellEditor& e) { Click(&e, Qt::Key_End); }, Repeated(Emoji, TCellEditor::LongText),
         false},
        {"one over the limit, typed", Repeated(Emoji, TCellEditor::LongText),
         [](TCellEditor& e) {
             Click(&e, Qt::Key_End);
             Type(&e, Emoji);
         },
         Repeated(Emoji, TCellEditor::LongText + 1), true},
        {"one over the limit, opened", Repeated(Emoji, TCellEditor::LongText + 1),
         [](TCellEditor& e) { Click(&e, Qt::Key_End); }, Repeated(Emoji, TCellEditor::LongText + 1),
         true},
        {"back to the limit by Backspace", Repeated(Emoji, TCellEditor::LongText + 1),
         [](TCellEditor& e) {
             Click(&e, Qt::Key_End);
             Click(&e, Qt::Key_Backspace);
         },
         Repeated(Emoji, TCellEditor::LongText), false},
        {"an empty paste over the whole text", longText,
         [](TCellEditor& e) {
             QGuiApplication::clipboard()->clear();
             Click(&e, Qt::Key_V, Qt::ControlModifier);
         },
         "", false},
        {"an empty paste at the caret", longText,
         [](TCellEditor& e) {
             QGuiApplication::clipboard()->clear();
             Click(&e, Qt::Key_Home);
             Click(&e, Qt::Key_V, Qt::ControlModifier);
         },
         longText, true},
    };
    for (const TEditCase& c : cases) {
        SCOPED_TRACE(c.Name);
        grid.SetCells(1, 1, c.Text.toStdString());
        auto* editor = qobject_cast<TCellEditor*>(OpenEditor(grid, 1, 1));
        ASSERT_NE(editor, nullptr);
        c.Edit(*editor);
        EXPECT_EQ(grid.Cells(1, 1), c.Expected.toStdString());
        EXPECT_EQ(editor->Windowed(), c.Windowed);
        grid.closePersistentEditor(grid.item(1, 1));
        grid.setCurrentCell(1, 2);
    }
}

struct TWindowCase {
    const char* Name;
    QString Text;
    std::function<void(TCellEditor&)> Edit;
    QString Shown;
    int Caret;  // in the text shown
};

// What a long text's window shows: whole characters up to ShownAround either side of the caret,
// "…" where text is hidden, the caret at its place among them; a click lands where it shows.
TEST_F(StringGridTest, ALongTextsWindowShowsWholeCharactersAroundTheCaret) {
    const QString text = Patterned(1500);
    const QString withEmoji = text.left(199) + Emoji + text.mid(199);
    // With the caret in the middle, a click a pixel right of a place in the text shown: 0 before
    // the leading "…", 1 after it.
    const auto clickBeside = [](int shownPlace) {
        return [shownPlace](TCellEditor& e) {
            CaretAt(&e, 300);
            e.setCursorPosition(shownPlace);
            const QPoint place = e.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QTest::mouseClick(&e, Qt::LeftButton, Qt::NoModifier, place + QPoint(1, 0));
        };
    };
    const std::vector<TWindowCase> cases = {
        {"at the start", text, [](TCellEditor& e) { Click(&e, Qt::Key_Home); },
         text.left(100) + "\u2026", 0},
        {"at the end", text, [](TCellEditor& e) { Click(&e, Qt::Key_End); },
         "\u2026" + text.right(100), 101},
        {"in the middle", text, [](TCellEditor& e) { CaretAt(&e, 300); },
         "\u2026" + text.mid(200, 200) + "\u2026", 101},
        {"the first character just hidden", text, [](TCellEditor& e) { CaretAt(&e, 101); },
         "\u2026" + text.mid(1, 200) + "\u2026", 101},
        {"an emoji across the left bound stays out", withEmoji,
         [](TCellEditor& e) { CaretAt(&e, 299); },
         "\u2026" + withEmoji.mid(201, 99 + 100) + "\u2026", 100},
        {"an emoji across the right bound stays out", withEmoji,
         [](TCellEditor& e) { CaretAt(&e, 100); }, withEmoji.left(199) + "\u2026", 100},
        {"a click just after the leading mark", text, clickBeside(1),
         "\u2026" + text.mid(100, 200) + "\u2026", 101},
        {"a click on the leading mark", text, clickBeside(0),
         "\u2026" + text.mid(100, 200) + "\u2026", 101},
    };
    for (const TWindowCase& c : cases) {
        SCOPED_TRACE(c.Name);
        grid.SetCells(1, 1, c.Text.toStdString());
        auto* editor = qobject_cast<TCellEditor*>(OpenEditor(grid, 1, 1));
        ASSERT_NE(editor, nullptr);
        c.Edit(*editor);
        EXPECT_EQ(editor->text().toStdString(), c.Shown.toStdString());
        EXPECT_EQ(editor->cursorPosition(), c.Caret);
        EXPECT_FALSE(editor->hasSelectedText());
        grid.closePersistentEditor(grid.item(1, 1));
        grid.setCurrentCell(1, 2);
    }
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

// A cell is named by what it shows: a text longer than that by its first 256 UTF-16 units (never
// half an emoji) and the number of characters after them, with the locale's digit grouping; the
// name follows every change of the text, from a paste of 3,000,000 characters in the editor to a
// short text again.
TEST_F(StringGridTest, ACellIsNamedByWhatItShows) {
    const auto restoreLocale = qScopeGuard([locale = QLocale()] { QLocale::setDefault(locale); });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    grid.SetCells(2, 2, std::string(300, '4'));  // before assistive technology first asks
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    const auto name = [&](int col, int row) {
        return table->tableInterface()->cellAt(row, col)->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(name(2, 2), std::string(256, '4') + "\u2026 and 44 more characters");

    const struct {
        QString Text;
        QString Name;
    } cases[] = {
        {"12", "12"},
        {QString(256, '5'), QString(256, '5')},
        {QString(257, '5'), QString(256, '5') + "\u2026 and 1 more character"},
        {QString(255, '7') + Emoji + QString(1000, '8'),
         QString(255, '7') + "\u2026 and 1,001 more characters"},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.size());
        grid.SetCells(1, 1, c.Text.toStdString());
        EXPECT_EQ(name(1, 1), c.Name.toStdString());
    }

    QGuiApplication::clipboard()->setText(QString(3'000'000, '5'));
    QLineEdit* editor = OpenEditor(grid, 1, 3);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name(1, 3), std::string(256, '5') + "\u2026 and 2,999,744 more characters");
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "9");
    EXPECT_EQ(name(1, 3), "9");
}

// A screen reader asks every object where it sits: its accessible parent, and its index there,
// which must be found (Orca ignores the focus of an object whose index is -1). The open editor
// sits in the cell it edits, in the grid, and each answer comes without Qt's complaint about a
// child its table does not know (the test fails on any Qt warning).
TEST_F(StringGridTest, AssistiveTechnologyFindsTheOpenEditorInTheCellItEdits) {
    grid.SetCells(2, 3, "5");
    QLineEdit* editor = OpenEditor(grid, 2, 3);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "7");

    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(editor);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Value), "7");
    ASSERT_NE(field->parent(), nullptr);
    EXPECT_GE(field->parent()->indexOfChild(field), 0);
    // Up to the cell, each step asked as the AT-SPI bridge asks it.
    QAccessibleInterface* cell = field;
    while (cell->object() != &grid && !cell->tableCellInterface()) {
        QAccessibleInterface* up = cell->parent();
        ASSERT_NE(up, nullptr);
        up->indexOfChild(cell);
        cell = up;
    }
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 3);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 2);
    ASSERT_EQ(cell->parent()->object(), &grid);
    EXPECT_EQ(cell->parent()->child(cell->parent()->indexOfChild(cell)), cell);
}

}  // namespace
