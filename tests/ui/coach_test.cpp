// The coach through the window: its lines as they follow a game (moves, undo, redo, a new game,
// the computer's move, the end, a board with no tokens, the end game of "Last token taker loses"),
// the winning moves marked on the board and only when they should be, the verdict that ends a
// move's announcement, its place beside the board; and the board's context menu.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <cmath>
#include <functional>

#include "ui/binary_table.h"
#include "ui/coach_window.h"
#include "ui/strength_names.h"
#include "window_fixture.h"

namespace {

class CoachTest : public ActiveWindowTest {
  protected:
    // Opens the coach by its key, and gives the keyboard back to the game: the offscreen platform
    // makes every window it shows the active one, which a window system need not.
    TCoachWindow& OpenCoach() {
        // C closes a coach that is open, so the key is pressed only when none is visible. With the
        // coach already open no event loop runs here, and the game can't move on between an action
        // and the reading of the lines.
        if (form.Coach() == nullptr || !form.Coach()->isVisible()) {
            PressInFocus(Qt::Key_C);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form.Coach()));
            QTest::qWait(10);
            ActivateForm();
        }
        return *form.Coach();
    }

    // Returns void because ASSERT_TRUE needs it; a failure ends this helper only, not the test
    // that called it.
    void ActivateForm() {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }));
    }

    QStringList Lines() { return OpenCoach().Lines(); }

    std::array<int, NbrRows> Marks() const { return form.Panel1->WinningMarks(); }
};

TEST_F(CoachTest, LinesFollowEveryChangeOfTheGame) {
    EXPECT_EQ(form.Coach(), nullptr) << "made only when first shown";
    Restore({"3", "4", "5", "0", "0"});
    TCoachWindow& coach = OpenCoach();
    EXPECT_EQ(coach.windowTitle(), "NIM coach");
    EXPECT_FALSE(coach.isModal());
    EXPECT_EQ(TableRows(*OpenCoach().Table()), BoardRows({3, 4, 5, 0, 0}));
    const QStringList start{"Odd column: 2.", "Human #1 can win. Winning moves: take 2 from row 1.",
                            "Take 2 from row 1: 00011 becomes 00001, and every column is even.",
                            "With perfect play the game ends in 11 more moves."};
    EXPECT_EQ(Lines(), start);

    // The marked move, judged at every mark; the reply named when the mark is a mistake.
    PressInFocus(Qt::Key_1);
    EXPECT_EQ(Lines().mid(4), QStringList{"Marked: take 1 from row 1, a mistake: Human #2 would "
                                          "win by taking 1 from row 1."});
    PressInFocus(Qt::Key_1);
    EXPECT_EQ(Lines().mid(4), QStringList{"Marked: take 2 from row 1, a winning move."});
    PressInFocus(Qt::Key_T);
    EXPECT_EQ(TableRows(*OpenCoach().Table()), BoardRows({1, 4, 5, 0, 0}));
    const QStringList afterMove{
        "Every column is even.",
        "Human #2 cannot win against perfect play: every move leaves the opponent a winning "
        "position.",
        "Every column is even: any move makes a column odd, and the opponent can make every column "
        "even again.",
        "With perfect play the game ends in 10 more moves.",
        "Last move: Human #1 took 2 from row 1, a winning move."};
    EXPECT_EQ(Lines(), afterMove);
    PressInFocus(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lines(), start) << "no last move at the game's start";
    PressInFocus(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Lines(), afterMove);
    PressInFocus(Qt::Key_2);
    PressInFocus(Qt::Key_T);
    EXPECT_EQ(Lines().back(), "Last move: Human #2 took 1 from row 2. No move could win.");

    // One token, one move: the singular; then the end, with the result and the review.
    Restore({"0", "0", "1", "0", "0"});
    EXPECT_EQ(Lines(),
              (QStringList{"Odd column: 1.", "Human #1 can win. Winning moves: take 1 from row 3.",
                           "Take 1 from row 3: 00001 becomes 00000, and every column is "
                           "even.",
                           "With perfect play the game ends in 1 more move."}));
    PressInFocus(Qt::Key_3);
    PressInFocus(Qt::Key_T);
    EXPECT_EQ(TableRows(*OpenCoach().Table()), BoardRows({0, 0, 0, 0, 0}));
    EXPECT_EQ(Lines(),
              (QStringList{"Human #1 wins!", "No mistakes: the first position decided the game.",
                           "Every column is even.",
                           "Last move: Human #1 took 1 from row 3, a winning move."}));
    ASSERT_EQ(coach.Review()->count(), 1);
    EXPECT_EQ(coach.Review()->item(0)->text(), "1. Human #1 took 1 from row 3, a winning move.");
    EXPECT_FALSE(coach.TryAgainButton()->isVisible()) << "no human mistake";

    Restore({"0", "0", "0", "0", "0"});
    EXPECT_EQ(Lines(),
              (QStringList{"No tokens: use New Game to set the counts", "Every column is even."}));
    EXPECT_FALSE(coach.Review()->isVisible());

    // "Last token taker loses" near the end: the end game in plain words.
    form.TypeRGrp->SetItemIndex(1);
    Restore({"2", "1", "0", "0", "0"});
    EXPECT_EQ(Lines(), (QStringList{"Odd columns: 2, 1.",
                                    "Human #1 can win. Winning moves: take 2 from row 1.",
                                    "Take 2 from row 1: it leaves 1 row of one token, an odd "
                                    "number.",
                                    "End game of \"Last token taker loses\": the nim-sum no "
                                    "longer decides. Leave an odd number of rows with one token.",
                                    "With perfect play the game ends in 2 more moves."}));
    Restore({"1", "1", "1", "0", "0"});
    EXPECT_EQ(Lines().mid(1, 2),
              (QStringList{"Human #1 cannot win against perfect play: every move leaves the "
                           "opponent a winning position.",
                           "Every move leaves an even number of rows of one token."}));

    // The computer opens: the position it started from, under what it does.
    form.TypeRGrp->SetItemIndex(0);
    SetCounts({"3", "4", "5", "0", "0"});
    form.PlayerGrp->SetItemIndex(1);
    ASSERT_TRUE(game().ComputerMoving());
    EXPECT_EQ(TableRows(*OpenCoach().Table()), BoardRows({3, 4, 5, 0, 0}));
    EXPECT_EQ(Lines().mid(0, 3),
              (QStringList{"The computer is moving.", "Odd column: 2.",
                           "Computer can win. Winning moves: take 2 from row 1."}));
    WaitForComputer();
    EXPECT_EQ(Lines().mid(1, 1), (QStringList{"Human cannot win against perfect play: every "
                                              "move leaves the opponent a winning position."}));
    EXPECT_EQ(Lines().back(), "Last move: Computer took 2 from row 1, a winning move.");

    // Each line is a text of its own for a screen reader, in a window named by its title; the
    // table is a table of cells, the odd columns' cells described as such.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&coach);
    EXPECT_EQ(window->text(QAccessible::Name), "NIM coach");
    QStringList read;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child->role() == QAccessible::StaticText && !child->state().invisible) {
            read << child->text(QAccessible::Name);
        }
    }
    EXPECT_EQ(read, coach.Lines());

    PressInFocus(Qt::Key_C);
    EXPECT_FALSE(coach.isVisible());
}

// The table's odd columns stand out by weight, tint and what a screen reader hears, not by colour
// alone; a screen reader walks it as a table.
TEST_F(CoachTest, TheBinaryTableMarksTheOddColumns) {
    Restore({"3", "4", "5", "0", "0"});  // nim-sum 00010
    TBinaryTable& table = *OpenCoach().Table();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&table);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTableInterface* cells = accessible->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), NbrRows + 1);
    EXPECT_EQ(cells->columnCount(), 7);
    QStringList headings;
    for (int column = 0; column < 7; ++column) {
        headings << table.horizontalHeaderItem(column)->text();
    }
    EXPECT_EQ(headings, (QStringList{"Row", "Tokens", "16", "8", "4", "2", "1"}));
    for (int digit = 0; digit < BinaryDigits; ++digit) {
        SCOPED_TRACE(digit);
        const bool odd = digit == 3;
        EXPECT_EQ(table.IsOddColumn(digit), odd);
        EXPECT_EQ(table.horizontalHeaderItem(2 + digit)->font().bold(), odd);
        EXPECT_EQ(table.item(NbrRows, 2 + digit)->font().bold(), odd);
        for (int row = 0; row <= NbrRows; ++row) {
            QAccessibleInterface* cell = cells->cellAt(row, 2 + digit);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Description), odd ? "odd column" : "");
            const QBrush tint = table.item(row, 2 + digit)->background();
            EXPECT_EQ(tint.style() != Qt::NoBrush && tint.color() == TBinaryTable::OddColumnColor(),
                      odd);
            EXPECT_TRUE(table.item(row, 2 + digit)->textAlignment() & Qt::AlignRight);
        }
    }
    EXPECT_TRUE(QFontInfo(table.item(0, 2)->font()).fixedPitch()) << "digits line up";
    EXPECT_EQ(table.horizontalScrollBar()->isVisible(), false);
}

// After a mistake, the review names it and the way back goes to the position before it, with the
// same human to move, as undo would: redo comes back, and the game counts as assisted.
TEST_F(CoachTest, TheReviewFindsTheFirstMistakeAndTriesAgainFromIt) {
    form.PlayerGrp->SetItemIndex(2);  // Human vs. Computer
    Restore({"3", "4", "5", "0", "0"});
    TCoachWindow& coach = OpenCoach();
    TakeByMouse(0, 0, 0);  // a mistake: taking 2 from row 1 wins
    WaitForComputer();
    while (!game().State().GameOver) {
        const std::array<int, NbrRows> sizes = Sizes();
        const int row = static_cast<int>(
            std::find_if(sizes.begin(), sizes.end(), [](int size) { return size > 0; }) -
            sizes.begin());
        TakeByMouse(row, 0, 0);
        WaitForComputer();
    }
    ASSERT_TRUE(coach.Review()->isVisible());
    EXPECT_EQ(coach.Review()->item(0)->text(),
              "1. Human took 1 from row 1, a mistake: taking 2 from row 1 would have won.");
    EXPECT_TRUE(Lines().contains("First mistake: move 1, by Human."));
    ASSERT_TRUE(coach.TryAgainButton()->isVisible());
    EXPECT_EQ(coach.TryAgainButton()->text(), "Try again from move 1");

    QTest::mouseClick(coach.TryAgainButton(), Qt::LeftButton);
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{3, 4, 5, 0, 0}));
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_EQ(Turn(), "Your turn Human");
    EXPECT_FALSE(coach.Review()->isVisible());
    EXPECT_TRUE(game().CanRedo());
}

// The tokens each winning move takes carry the frame while a human is to move in a running game
// and the box is checked; otherwise the board is painted exactly as without the coach.
TEST_F(CoachTest, WinningMovesAreMarkedOnTheBoardOnlyWhenAsked) {
    const std::array<int, NbrRows> none{};
    Restore({"3", "5", "6", "0", "0"});  // nim-sum 0: Human #1 loses
    // Taken before the coach opens, as the reference for a board without marks; the later
    // comparison is exact to the pixel.
    QImage plain = form.Panel1->grab().toImage();
    TCoachWindow& coach = OpenCoach();
    EXPECT_FALSE(coach.ShowMovesBox()->isChecked());
    coach.ShowMovesBox()->setChecked(true);
    EXPECT_EQ(Marks(), none) << "a lost position has no winning move";
    EXPECT_EQ(form.Panel1->grab().toImage(), plain);

    // The box is cleared first so that the new reference picture of this board holds no frames.
    coach.ShowMovesBox()->setChecked(false);
    // 7^5^6 = 4, and each row gets smaller by it: 7^4 = 3, 5^4 = 1 and 6^4 = 2, so each of the
    // three loses 4 tokens.
    Restore({"7", "5", "6", "0", "0"});  // nim-sum 4: take 4 from row 1, 4 from row 2 or 4 from 3
    plain = form.Panel1->grab().toImage();
    coach.ShowMovesBox()->setChecked(true);
    EXPECT_EQ(Marks(), (std::array<int, NbrRows>{4, 4, 4, 0, 0}));
    const QImage marked = form.Panel1->grab().toImage();
    // Tokens count from 0, so 6 is the last of the seven in row 1 and is among the marked four,
    // while token 2 is not. Both are sampled two pixels left of their edge at half height, where a
    // frame shows.
    const TShape& token = *state().Rows[0].Tokens[6];
    const QColor frame = marked.pixelColor(token.Left - 2, token.Top + token.Height / 2);
    EXPECT_EQ(frame, TBoardPanel::WinningMarkColor());
    const TShape& unmarked = *state().Rows[0].Tokens[2];
    EXPECT_EQ(marked.pixelColor(unmarked.Left - 2, unmarked.Top + unmarked.Height / 2),
              plain.pixelColor(unmarked.Left - 2, unmarked.Top + unmarked.Height / 2));
    // Relative luminance as used for contrast ratios: each sRGB channel is made linear, then
    // weighted by how bright the eye finds it.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    // The grey comes to about 0.53, so the frame's luminance may be at most about 0.58 / 3 - 0.05
    // = 0.14. A frame lighter than the grey would fail too, since the ratio would drop below 1.
    EXPECT_GE((luminance(QColor(0xC0, 0xC0, 0xC0)) + 0.05) / (luminance(frame) + 0.05), 3.0);

    coach.ShowMovesBox()->setChecked(false);
    EXPECT_EQ(Marks(), none);
    EXPECT_EQ(form.Panel1->grab().toImage(), plain);
    // The box stays checked while the coach is closed: the marks go with the window and return
    // when it opens, with no second click.
    coach.ShowMovesBox()->setChecked(true);
    PressInFocus(Qt::Key_C);
    EXPECT_EQ(Marks(), none) << "the coach closed";
    OpenCoach();
    EXPECT_EQ(Marks(), (std::array<int, NbrRows>{4, 4, 4, 0, 0}));

    form.PlayerGrp->SetItemIndex(2);  // Human vs. Computer
    Restore({"7", "5", "6", "0", "0"});
    // Taking one token leaves 6, 5, 6 with nim-sum 5, a position with winning moves. The marks
    // must still be empty, because those moves are the computer's.
    PressInFocus(Qt::Key_1);
    PressInFocus(Qt::Key_T);
    ASSERT_TRUE(game().ComputerMoving());
    EXPECT_EQ(Marks(), none) << "while the computer moves";
    WaitForComputer();
    EXPECT_EQ(Marks(), none) << "the computer left a lost position";
}

// While the coach is open, the message after a move judges it before the turn and ends with the
// verdict for the human to move; with the coach closed it is as ever.
TEST_F(CoachTest, TheAnnouncementEndsWithTheVerdict) {
    Restore({"3", "4", "5", "0", "0"});
    QCoreApplication::processEvents();
    const auto spoken = [&](const std::function<void()>& act) {
        const QStringList messages = Spoken(act);
        return messages.isEmpty() ? QString() : messages.back();
    };
    const auto take = [&](int row, int tokens) {
        return [&, row, tokens] { TakeByMouse(row, 0, tokens - 1); };
    };
    EXPECT_EQ(spoken(take(2, 1)),
              "Human #1 takes 1 token from row 3. 11 tokens left. Your turn Human #2");
    OpenCoach();
    EXPECT_EQ(spoken(take(0, 3)),
              "Human #2 takes 3 tokens from row 1. 8 tokens left. A winning move. Your turn "
              "Human #1. Human #1 cannot win against perfect play.");
    EXPECT_EQ(spoken(take(1, 1)),
              "Human #1 takes 1 token from row 2. 7 tokens left. No move could win. Your turn "
              "Human #2. Human #2 can win: take 1 from row 3.");
    EXPECT_EQ(spoken(take(2, 1)),
              "Human #2 takes 1 token from row 3. 6 tokens left. A winning move. Your turn "
              "Human #1. Human #1 cannot win against perfect play.");

    // The keys' marks are judged too; no marks, no judgment.
    EXPECT_EQ(spoken([] { PressInFocus(Qt::Key_2); }),
              "1 token marked in row 2: no move wins here: Human #2 would win by taking 1 from "
              "row 3.");
    EXPECT_EQ(spoken([] { PressInFocus(Qt::Key_Escape); }), "No tokens marked");

    // Against the computer the verdict is the human's alone: the computer's turn has none.
    form.PlayerGrp->SetItemIndex(2);
    Restore({"3", "4", "5", "0", "0"});
    QCoreApplication::processEvents();
    EXPECT_EQ(spoken(take(2, 1)),
              "Human takes 1 token from row 3. 11 tokens left. A mistake: taking 2 from row 1 "
              "would have won. Your turn Computer. Computer takes 3 tokens from row 1");
    WaitForComputer();
}

// A coach window never stands over the board.
TEST_F(CoachTest, TheCoachStandsBesideTheBoard) {
    TCoachWindow& coach = OpenCoach();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&coach));
    // Mapped to screen coordinates, the ones frameGeometry() uses. The frame is compared rather
    // than the content, so that a title bar over the board would count as well.
    const QRect board(form.Panel1->mapToGlobal(QPoint(0, 0)), form.Panel1->size());
    EXPECT_FALSE(coach.frameGeometry().intersects(board))
        << "coach at " << coach.frameGeometry().x() << "," << coach.frameGeometry().y();
}

class BoardMenuTest : public CoachTest {
  protected:
    // Looked up afresh at each call; null means that no menu is there, which several tests check
    // for.
    QMenu* Menu() const { return form.findChild<QMenu*>(QStringLiteral("BoardMenu")); }

    // Each item's name, a tab and its key as its shortcut shows it; "-" for a separator.
    QStringList Items() const {
        QStringList items;
        for (const QAction* action : Menu()->actions()) {
            items << (action->isSeparator()
                          ? QStringLiteral("-")
                          : action->text() + u'\t' +
                                action->shortcut().toString(QKeySequence::NativeText) +
                                (action->isEnabled() ? "" : " (disabled)") +
                                (action->isChecked() ? " (checked)" : ""));
        }
        return items;
    }

    // May be called with no menu open. The :: is needed because this member hides the free
    // function of the same name. Events are handled before returning, since later checks take a
    // null Menu() to mean that no new menu opened.
    void CloseMenu() {
        if (QMenu* menu = Menu()) {
            ::CloseMenu(menu);
            QCoreApplication::processEvents();
        }
        ActivateForm();
    }

    void RightClick(QWidget* widget, QPoint at) {
        // QTest sends only the press and the release; the context menu event that a window system
        // would add has to be sent by hand. The press matters too, as it is what marks a token.
        QTest::mouseClick(widget, Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
    }
};

TEST_F(BoardMenuTest, OpensWhereItShouldWithTheKeyTablesItems) {
    Restore({"3", "4", "5", "0", "0"});
    const QPoint free(form.Panel1->width() - 2, form.Panel1->height() - 2);  // below the tokens
    RightClick(form.Panel1, free);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Menu()->isVisible());
    EXPECT_EQ(Items(), (QStringList{"New Game\tCtrl+N", "Restore game\tCtrl+R", "-", "Hint\tH",
                                    "Undo\tCtrl+Z (disabled)", "Redo\tCtrl+Shift+Z (disabled)",
                                    "Coach\tC", "Lessons\tP", "-", "Computer strength\tL", "-",
                                    "Statistics\tS (disabled)", "Help\tF1", "Quit\tCtrl+Q"}))
        << "Statistics waits for kept user data";
    Menu()->actions()[6]->trigger();  // Coach
    ASSERT_NE(form.Coach(), nullptr);
    EXPECT_TRUE(form.Coach()->isVisible());
    CloseMenu();

    PressInFocus(Qt::Key_1);
    PressInFocus(Qt::Key_T);
    PressInFocus(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Items().mid(3, 4),
              (QStringList{"Hint\tH", "Undo\tCtrl+Z", "Redo\tCtrl+Shift+Z (disabled)",
                           "Coach\tC (checked)"}));
    Menu()->actions()[4]->trigger();  // Undo
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{3, 4, 5, 0, 0}));
    CloseMenu();

    // The form's free background too, but not a token (its press marks it) nor another control.
    RightClick(&form, QPoint(240, 5));
    EXPECT_NE(Menu(), nullptr);
    CloseMenu();
    RightClick(form.Panel1, Centre(0, 0));
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_TRUE(IsSelected(*state().Rows[0].Tokens[0]));
    RightClick(form.TakeBtn, QPoint(3, 3));
    EXPECT_EQ(Menu(), nullptr);

    form.PlayerGrp->SetItemIndex(1);
    ASSERT_TRUE(game().ComputerMoving());
    PressInFocus(Qt::Key_Menu);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Items()[3], "Hint\tH (disabled)") << "during the computer's move";
    CloseMenu();
}

// Opened during the computer's move, the menu follows the game: Hint and Undo come back with the
// turn, while the menu stays open.
TEST_F(BoardMenuTest, AnOpenMenusItemsFollowTheGame) {
    form.PlayerGrp->SetItemIndex(2);  // Human vs. Computer
    Restore({"3", "4", "5", "0", "0"});
    PressInFocus(Qt::Key_1);
    PressInFocus(Qt::Key_T);
    ASSERT_TRUE(game().ComputerMoving());
    PressInFocus(Qt::Key_Menu);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Items().mid(3, 3), (QStringList{"Hint\tH (disabled)", "Undo\tCtrl+Z (disabled)",
                                              "Redo\tCtrl+Shift+Z (disabled)"}));
    WaitForComputer();
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Menu()->isVisible());
    EXPECT_EQ(Items().mid(3, 3),
              (QStringList{"Hint\tH", "Undo\tCtrl+Z", "Redo\tCtrl+Shift+Z (disabled)"}));
    CloseMenu();
}

// A screen reader hears each item by its command, and its key as the item's shortcut.
TEST_F(BoardMenuTest, ItemsAreNamedByTheirCommandsWithTheirKeysApart) {
    PressInFocus(Qt::Key_Menu);
    ASSERT_NE(Menu(), nullptr);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Menu());
    ASSERT_NE(menu, nullptr);
    QStringList heard;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        if (item->role() == QAccessible::Separator) {
            continue;
        }
        heard << item->text(QAccessible::Name) + " / " + item->text(QAccessible::Accelerator);
    }
    EXPECT_EQ(heard, (QStringList{"New Game / Ctrl+N", "Restore game / Ctrl+R", "Hint / H",
                                  "Undo / Ctrl+Z", "Redo / Ctrl+Shift+Z", "Coach / C",
                                  "Lessons / P", "Computer strength / L", "Statistics / S",
                                  "Help / F1", "Quit / Ctrl+Q"}));
    CloseMenu();
}

// New Game and Restore game act as their buttons do; the menu is gone before they act, as when an
// item is clicked.
TEST_F(BoardMenuTest, TheGameCommandsActAsTheirButtons) {
    Restore({"3", "4", "5", "0", "0"});
    const auto choose = [&](int item) {
        PressInFocus(Qt::Key_Menu);
        QMenu* menu = Menu();
        ASSERT_NE(menu, nullptr);
        QAction* action = menu->actions()[item];
        menu->close();
        action->trigger();
        CloseMenu();
    };
    PressInFocus(Qt::Key_1);
    PressInFocus(Qt::Key_T);
    choose(1);  // Restore game
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{3, 4, 5, 0, 0}));
    EXPECT_EQ(Log(), QStringList{});

    bool opened = false;
    QTimer::singleShot(0, &setup, [&] {
        opened = setup.isVisible();
        setup.Boardgrid->SetCells(1, 1, "6");
        QTest::mouseClick(setup.OKBtn, Qt::LeftButton);
    });
    choose(0);  // New Game
    EXPECT_TRUE(opened);
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{6, 4, 5, 0, 0}));
}

// The submenu's radio items: the level in play checked, whether L, Shift+L or the submenu chose it;
// choosing another starts a new game, choosing the one in play does not.
TEST_F(BoardMenuTest, TheStrengthSubmenuShowsAndChoosesTheLevel) {
    form.PlayerGrp->SetItemIndex(2);  // Human vs. Computer
    Restore({"3", "4", "5", "0", "0"});
    // Leaves the menu open, because the caller may still trigger an item of the returned submenu;
    // each call must be followed by CloseMenu().
    const auto levels = [&] {
        PressInFocus(Qt::Key_Menu);
        QMenu* submenu = Menu()->findChild<QMenu*>(QStringLiteral("StrengthMenu"));
        EXPECT_NE(submenu, nullptr);
        QStringList items;
        for (const QAction* action : submenu->actions()) {
            items << action->text() + (action->isChecked() ? " (checked)" : "");
        }
        return std::pair(submenu, items);
    };
    // L goes down the list from Perfect and Shift+L goes back up. The last step shows the wrap:
    // Shift+L on Perfect lands on Beginner.
    const struct {
        Qt::KeyboardModifiers Modifiers;
        QStringList Levels;
    } steps[] = {
        {{}, {"Perfect", "Strong (checked)", "Fair", "Beginner"}},
        {{}, {"Perfect", "Strong", "Fair (checked)", "Beginner"}},
        {Qt::ShiftModifier, {"Perfect", "Strong (checked)", "Fair", "Beginner"}},
        {Qt::ShiftModifier, {"Perfect (checked)", "Strong", "Fair", "Beginner"}},
        {Qt::ShiftModifier, {"Perfect", "Strong", "Fair", "Beginner (checked)"}},
    };
    EXPECT_EQ(levels().second, (QStringList{"Perfect (checked)", "Strong", "Fair", "Beginner"}));
    CloseMenu();
    for (const auto& [modifiers, expected] : steps) {
        PressInFocus(Qt::Key_L, modifiers);
        EXPECT_EQ(levels().second, expected);
        CloseMenu();
    }

    struct TChoice {
        int Item;
        TComputerStrength Level;
        bool NewGame;
    };
    // Play stands at Beginner here. Choosing Fair changes the level, choosing Fair again doesn't,
    // and Perfect changes it once more.
    for (const TChoice choice :
         {TChoice{2, TComputerStrength::Fair, true}, TChoice{2, TComputerStrength::Fair, false},
          TChoice{0, TComputerStrength::Perfect, true}}) {
        // A round is played before each choice so that the log isn't empty; otherwise a cleared
        // log and a kept one would look the same.
        PressInFocus(Qt::Key_1);
        PressInFocus(Qt::Key_T);
        WaitForComputer();
        const QStringList played = Log();
        levels().first->actions()[choice.Item]->trigger();
        CloseMenu();
        EXPECT_EQ(form.ComputerStrength(), choice.Level);
        EXPECT_EQ(Log(), choice.NewGame ? QStringList() : played);
        if (choice.NewGame) {
            EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{3, 4, 5, 0, 0}));
        }
        // Filtering by the check mark also proves that exactly one level carries it.
        EXPECT_EQ(levels().second.filter(QStringLiteral("(checked)")),
                  QStringList{StrengthName(choice.Level) + " (checked)"});
        CloseMenu();
    }
}

TEST_F(BoardMenuTest, NoMenuWhileTheSetupDialogIsOpen) {
    WithDialogOpen(
        [&] {
            // sendEvent() hands the event straight to the panel whichever window is in front, so
            // the check doesn't rest on the dialog catching the input.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                    form.Panel1->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(form.Panel1, &event);
            QTest::keyClick(&form, Qt::Key_F10, Qt::ShiftModifier);
            EXPECT_EQ(Menu(), nullptr);
        },
        false);
}

}  // namespace
