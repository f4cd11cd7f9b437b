// Tests of the board setup dialog: the grid's first filling and the random board, how ShowModal
// reports each way of closing while the grid keeps what was typed (an open cell editor included),
// Ctrl+Return pressing nothing, Enter in the grid never closing the dialog, and the controls'
// places, texts (the note read-only) and tab order.
#include "setup/U_Setup.h"

#include <gtest/gtest.h>

#include <QTextDocument>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/board.h"
#include "platform/modal_result.h"

namespace {

// The bound is exclusive: CountTexts(10) holds "0" to "9", and CountTexts(11) adds "10". The texts
// are in canonical form, so "007" or an empty text is not among them.
std::set<std::string> CountTexts(int below) {
    std::set<std::string> texts;
    for (int count = 0; count < below; ++count) {
        texts.insert(std::to_string(count));
    }
    return texts;
}

std::vector<std::string> Counts(const TSetupDlg& dialog) {
    std::vector<std::string> counts;
    for (int row = 0; row < NbrRows; ++row) {
        counts.push_back(dialog.CountText(row));
    }
    return counts;
}

// The two ASSERT lines guard the cell reads after them, but a failing ASSERT leaves just this
// helper: the calling test is marked failed and goes on.
void ExpectHeadingsAndRowNumbers(const TSetupDlg& dialog) {
    ASSERT_EQ(dialog.Boardgrid->RowCount(), NbrRows + 1);
    ASSERT_EQ(dialog.Boardgrid->ColCount(), 2);
    EXPECT_EQ(dialog.Boardgrid->Cells(0, 0), "Pile Nbr");
    EXPECT_EQ(dialog.Boardgrid->Cells(1, 0), "# of tokens");
    for (int line = 1; line <= NbrRows; ++line) {
        EXPECT_EQ(dialog.Boardgrid->Cells(0, line), std::to_string(line));
    }
}

// Takes the column first, as Cells does, while Qt's setCurrentCell and index take the row first.
// The result is null if no editor opened or if it is not a QLineEdit, so callers check it before
// typing.
QLineEdit* OpenEditor(TStringGrid& grid, int col, int row) {
    grid.setCurrentCell(row, col);
    const QModelIndex index = grid.model()->index(row, col);
    grid.edit(index);
    return qobject_cast<QLineEdit*>(grid.indexWidget(index));
}

// Runs the dialog modally, doing whatever the test needs once it is up.
int ShowModalAnd(TSetupDlg& dialog, std::function<void()> whileShown) {
    // Must be queued before ShowModal, which blocks: the zero timer fires from the event loop that
    // runs while the dialog is up. The callback has to close the dialog on every path, or
    // ShowModal does not return and the test hangs.
    QTimer::singleShot(0, &dialog, std::move(whileShown));
    return dialog.ShowModal();
}

TEST(SetupDialogInitializeGrid, WritesHeadingsRowNumbersAndCountsBelowTen) {
    const std::set<std::string> allowed = CountTexts(10);
    std::set<std::string> seen;
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        TSetupDlg dialog(nullptr, seed);
        // Leaves the grid with too few lines, so that InitializeGrid has to set the line count
        // itself for the check of NbrRows + 1 lines to pass.
        dialog.Boardgrid->SetRowCount(3);
        dialog.InitializeGrid();
        ExpectHeadingsAndRowNumbers(dialog);
        for (const std::string& count : Counts(dialog)) {
            EXPECT_TRUE(allowed.contains(count)) << "seed " << seed << ": " << count;
            seen.insert(count);
        }
    }
    // Equality checks both directions: no text outside "0" to "9" was drawn, and each of the ten
    // turned up at least once over the 60 seeds. The seeds are fixed, so the outcome does not vary
    // from run to run.
    EXPECT_EQ(seen, allowed);
}

// Without a fixed seed the draws follow the clock: two dialogs drawing 21 boards each never agree
// on all of them, as they would if the random source were left unseeded or seeded alike.
TEST(SetupDialogInitializeGrid, DialogsWithoutASeedDrawDifferentBoards) {
    const auto boards = [](TSetupDlg& dialog) {
        dialog.InitializeGrid();
        std::vector<std::string> counts = Counts(dialog);
        for (int click = 0; click < 20; ++click) {
            dialog.RandomBoardBtnClick();
            const std::vector<std::string> more = Counts(dialog);
            counts.insert(counts.end(), more.begin(), more.end());
        }
        return counts;
    };
    // Both dialogs are made before either draws, one right after the other, so a seed that changed
    // too slowly would show up as two equal lists.
    TSetupDlg first;
    TSetupDlg second;
    EXPECT_NE(boards(first), boards(second));
}

TEST(SetupDialogRandomBoard, DrawsCountsUpToTenIntoTheCountColumnOnly) {
    TSetupDlg dialog(nullptr, 3);
    dialog.InitializeGrid();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // None of these is a text the random board may write, so a cell the click fails to overwrite
    // is caught below. The list is indexed by row and needs at least NbrRows entries.
    const std::vector<std::string> junk = {"junk", "-1", "", "007", "\xE2\x9C\x93"};
    for (int row = 0; row < NbrRows; ++row) {
        dialog.Boardgrid->SetCells(1, row + 1, junk[row]);
    }

    QTest::mouseClick(dialog.RandomBoardBtn, Qt::LeftButton);

    EXPECT_TRUE(dialog.isVisible());
    ExpectHeadingsAndRowNumbers(dialog);
    // The button's range goes one further than the first filling's: "10" is allowed here, and must
    // also turn up.
    const std::set<std::string> allowed = CountTexts(11);
    std::set<std::string> seen;
    // Each pass checks the board on show before clicking for the next, so the first pass judges
    // the click made over the junk texts.
    for (int click = 0; click < 200; ++click) {
        for (const std::string& count : Counts(dialog)) {
            EXPECT_TRUE(allowed.contains(count)) << count;
            seen.insert(count);
        }
        QTest::mouseClick(dialog.RandomBoardBtn, Qt::LeftButton);
    }
    EXPECT_EQ(seen, allowed);
    ExpectHeadingsAndRowNumbers(dialog);
}

// One way of closing the dialog. Close runs while the dialog is shown with a cell editor open, and
// has to end the modal loop; Result is what ShowModal must then return.
struct TCloseCase {
    const char* Name;
    std::function<void(TSetupDlg&)> Close;
    int Result;
};

TEST(SetupDialogShowModal, ReportsHowItWasClosedAndKeepsTheTypedTexts) {
    const std::vector<TCloseCase> cases = {
        {"mouse click on OK", [](TSetupDlg& d) { QTest::mouseClick(d.OKBtn, Qt::LeftButton); },
         mrOk},
        {"OK clicked with the cell editor still open", [](TSetupDlg& d) { d.OKBtn->click(); },
         mrOk},
        {"Enter on OK", [](TSetupDlg& d) { QTest::keyClick(d.OKBtn, Qt::Key_Return); }, mrOk},
        {"Space on OK", [](TSetupDlg& d) { QTest::keyClick(d.OKBtn, Qt::Key_Space); }, mrOk},
        {"keypad Enter on OK",
         [](TSetupDlg& d) { QTest::keyClick(d.OKBtn, Qt::Key_Enter, Qt::KeypadModifier); }, mrOk},
        {"Ctrl+Return and Ctrl+Enter on OK do nothing, then the close box",
         [](TSetupDlg& d) {
             // A window's shortcuts work only while it is active, so without this wait the two key
             // presses could do nothing for that reason alone.
             EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
             QTest::keyClick(d.OKBtn, Qt::Key_Return, Qt::ControlModifier);
             QTest::keyClick(d.OKBtn, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
             // If one of the keys did close the dialog, its result is left as it is and fails the
             // comparison with mrCancel; otherwise the close box ends the modal loop.
             if (d.isVisible()) {
                 d.close();
             }
         },
         mrCancel},
        {"reject", [](TSetupDlg& d) { d.reject(); }, mrCancel},
        {"close box", [](TSetupDlg& d) { d.close(); }, mrCancel},
        {"Escape", [](TSetupDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, mrCancel},
    };
    for (const TCloseCase& closeCase : cases) {
        SCOPED_TRACE(closeCase.Name);
        TSetupDlg dialog(nullptr, 5);
        dialog.InitializeGrid();
        dialog.Boardgrid->SetCells(1, 1, "typed before");
        // Taken after the text above is set and before anything is typed, so it gives the expected
        // texts of the rows that nobody touches.
        const std::vector<std::string> before = Counts(dialog);
        bool editorOpened = false;

        const int result = ShowModalAnd(dialog, [&] {
            QLineEdit* editor = OpenEditor(*dialog.Boardgrid, 1, 3);
            // Recorded here and asserted after ShowModal returns: an ASSERT inside the callback
            // would leave it before Close runs, and the dialog would stay open.
            editorOpened = editor != nullptr;
            if (editor) {
                QTest::keyClicks(editor, "12 tokens");
            }
            closeCase.Close(dialog);
        });

        ASSERT_TRUE(editorOpened);
        EXPECT_EQ(result, closeCase.Result);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.CountText(0), "typed before");
        EXPECT_EQ(dialog.CountText(2), "12 tokens");
        for (int row : {1, 3, 4}) {
            EXPECT_EQ(dialog.CountText(row), before[row]);
        }
    }
}

// A paste of megabytes into a count cell is kept whole, and the board reads all of it: a count
// after a million leading blanks still counts.
TEST(SetupDialogShowModal, AVeryLongPastedCountIsKeptAndReadWhole) {
    TSetupDlg dialog(nullptr, 5);
    dialog.InitializeGrid();
    const std::string pasted = std::string(1'000'000, ' ') + "12";
    QGuiApplication::clipboard()->setText(QString::fromStdString(pasted));

    ShowModalAnd(dialog, [&] {
        QLineEdit* editor = OpenEditor(*dialog.Boardgrid, 1, 2);
        if (!editor) {
            // Without an editor there is nothing to paste into, but the dialog must still be
            // closed for ShowModal to return; the expectations below then fail.
            dialog.reject();
            return;
        }
        // Selects the drawn count so that the paste replaces it, leaving exactly the 1,000,002
        // pasted characters.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        dialog.accept();
    });

    EXPECT_EQ(dialog.CountText(1), pasted);
    EXPECT_EQ(ReadCount(dialog.CountText(1)), 12);
}

TEST(SetupDialogShowModal, EnterInTheGridOpensAndClosesTheEditorWithoutClosingTheDialog) {
    TSetupDlg dialog(nullptr, 5);
    dialog.InitializeGrid();
    bool editingAfterFirstEnter = false;
    bool visibleAfterSecondEnter = false;
    // Starts at the failing value, like the two flags above, so the test cannot pass if the
    // callback that sets it never runs.
    bool editingAfterSecondEnter = true;

    const int result = ShowModalAnd(dialog, [&] {
        dialog.Boardgrid->setFocus();
        QTest::keyClick(dialog.Boardgrid, Qt::Key_Return);
        editingAfterFirstEnter = dialog.Boardgrid->EditorMode();
        QWidget* editor = dialog.Boardgrid->indexWidget(dialog.Boardgrid->currentIndex());
        if (!editor) {
            dialog.reject();
            return;
        }
        QTest::keyClicks(editor, "9x");
        QTest::keyClick(editor, Qt::Key_Return);
        visibleAfterSecondEnter = dialog.isVisible();
        // Qt's item delegate closes an editor on Enter through a queued call, not within the key
        // press, so the editor's state is read one turn of the event loop later.
        QTimer::singleShot(0, &dialog, [&] {
            editingAfterSecondEnter = dialog.Boardgrid->EditorMode();
            dialog.reject();
        });
    });

    EXPECT_TRUE(editingAfterFirstEnter);
    EXPECT_TRUE(visibleAfterSecondEnter);
    EXPECT_FALSE(editingAfterSecondEnter);
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(dialog.CountText(0), "9x");
}

TEST(SetupDialogShowModal, OpensCentredWithOkFocusedThenWhereItWasLeft) {
    TSetupDlg dialog;
    QWidget* focusedAtFirstShowing = nullptr;
    QPoint centre;
    ShowModalAnd(dialog, [&] {
        // This is the dialog's own focus child, which Qt remembers even when the window is not the
        // active one.
        focusedAtFirstShowing = dialog.focusWidget();
        centre = dialog.frameGeometry().center();
        dialog.move(40, 50);
        dialog.reject();
    });
    QPoint reopenedAt;
    ShowModalAnd(dialog, [&] {
        reopenedAt = dialog.pos();
        dialog.reject();
    });

    EXPECT_EQ(focusedAtFirstShowing, dialog.OKBtn);
    const QPoint screenCentre = dialog.screen()->availableGeometry().center();
    // Allows for rounding when odd sizes are halved: one pixel off both across and down adds up to
    // 2.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);
    EXPECT_EQ(reopenedAt, QPoint(40, 50));
}

TEST(SetupDialogLayout, TitleSizeAndNote) {
    TSetupDlg dialog;
    EXPECT_EQ(dialog.objectName(), "SetupDlg");
    EXPECT_EQ(dialog.windowTitle(), "Make a new NIM board");
    EXPECT_EQ(dialog.size(), QSize(361, 349));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog.OKBtn->isDefault());

    // The note is written for the dialog's first showing, and kept.
    EXPECT_TRUE(dialog.Memo1->toPlainText().isEmpty()) << "the note is laid out before it shows";
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.hide();
    // The comparison is exact, so the blanks that end some of these lines count as part of the
    // note.
    const QStringList note = {"Enter new token counts ",
                              "for each row (0 to skip a ",
                              "row). ",
                              "",
                              "Or click \"Random Board\" ",
                              "button below."};
    // In an editable note these keys would replace the whole text with "x".
    QTest::keyClick(dialog.Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dialog.Memo1, "x");
    EXPECT_EQ(dialog.Memo1->toPlainText().split('\n'), note) << "the note takes typing";
    EXPECT_EQ(dialog.Memo1->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_LE(dialog.Memo1->font().pixelSize(), 16);
    EXPECT_GE(dialog.Memo1->font().pixelSize(), 11);
    // Lays the note out again in a separate document, with the same font and width, to measure its
    // wrapped height; it must fit the box without scrolling.
    QTextDocument shown;
    shown.setDefaultFont(dialog.Memo1->font());
    shown.setPlainText(dialog.Memo1->toPlainText());
    shown.setTextWidth(dialog.Memo1->contentsRect().width());
    EXPECT_LE(shown.size().height(), dialog.Memo1->contentsRect().height())
        << "the note is cut off";
    EXPECT_EQ(dialog.font().pixelSize(), 11);
    EXPECT_EQ(dialog.OKBtn->text(), "OK");
    EXPECT_EQ(dialog.RandomBoardBtn->text(), "Random Board");
}

TEST(SetupDialogLayout, ControlsSitInTheirPlacesUnderTheirNames) {
    TSetupDlg dialog;
    const struct {
        QWidget* Control;
        const char* Name;
        QRect Place;
    } controls[] = {
        {dialog.OKBtn, "OKBtn", {151, 300, 75, 25}},
        {dialog.Boardgrid, "Boardgrid", {216, 32, 137, 153}},
        {dialog.Memo1, "Memo1", {16, 32, 185, 153}},
        {dialog.RandomBoardBtn, "RandomBoardBtn", {120, 240, 121, 25}},
    };
    for (const auto& control : controls) {
        SCOPED_TRACE(control.Name);
        // The search goes through all descendants by object name, so this ties the name to this
        // very control. The rectangles are relative to the control's parent.
        EXPECT_EQ(dialog.findChild<QWidget*>(control.Name), control.Control);
        EXPECT_EQ(control.Control->geometry(), control.Place);
    }
    for (int line = 0; line <= NbrRows; ++line) {
        EXPECT_EQ(dialog.Boardgrid->rowHeight(line), 24);
    }
    EXPECT_EQ(dialog.Boardgrid->columnWidth(0), 64);
    EXPECT_EQ(dialog.Boardgrid->columnWidth(1), 64);
}

TEST(SetupDialogLayout, TabGoesFromOkThroughGridAndNoteToRandomBoardAndBack) {
    TSetupDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.OKBtn->setFocus();
    // Starts with the control after OK and ends with OK itself, so the fourth Tab proves that the
    // order wraps round.
    const std::vector<QWidget*> order = {dialog.Boardgrid, dialog.Memo1, dialog.RandomBoardBtn,
                                         dialog.OKBtn};
    for (QWidget* expected : order) {
        // The key goes to whichever control has the focus, so the grid and the note must pass Tab
        // on rather than use it for themselves.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), expected) << expected->objectName().toStdString();
    }
}

}  // namespace
