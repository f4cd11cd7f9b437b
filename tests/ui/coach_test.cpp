// The coach through the window: its lines as they follow a game (moves, undo, redo, a new game,
// the computer's move, the end, a board with no tokens, the end game of "Last token taker loses"),
// the winning moves marked on the board and only when they should be, the verdict that ends a
// move's announcement, its place beside the board; and the board's context menu.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QSignalSpy>
#include <cmath>
#include <functional>

#include "platform/window_placement.h"
#include "ui/coach_window.h"
#include "ui/strength_names.h"
#include "window_fixture.h"

namespace {

class CoachTest : public ActiveWindowTest {
  protected:
    // Opens the coach by its key, and gives the keyboard back to the game: the offscreen platform
    // makes every window it shows the active one, which a window system need not.
    TCoachWindow& OpenCoach() {
        if (form.Coach() == nullptr || !form.Coach()->isVisible()) {
            PressInFocus(Qt::Key_C);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form.Coach()));
            QTest::qWait(10);
            ActivateForm();
        }
        return *form.Coach();
    }

    void ActivateForm() {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }));
    }

    QStringList Lines() { return OpenCoach().Lines(); }

    // The rows' lines of a board, then its nim-sum line.
    static QStringList BoardLines(const QStringList& rows, const QString& nimSum) {
        QStringList lines;
        for (int row = 0; row < NbrRows; ++row) {
            lines << QStringLiteral("Row %1: %2").arg(row + 1).arg(rows[row]);
        }
        return lines << "Nim-sum: " + nimSum;
    }

    std::array<int, NbrRows> Marks() const { return form.Panel1->WinningMarks(); }
};

TEST_F(CoachTest, LinesFollowEveryChangeOfTheGame) {
    EXPECT_EQ(form.Coach(), nullptr) << "made only when first shown";
    Restore({"3", "4", "5", "0", "0"});
    TCoachWindow& coach = OpenCoach();
    EXPECT_EQ(coach.windowTitle(), "NIM coach");
    EXPECT_FALSE(coach.isModal());
    const QStringList start = BoardLines({"3 tokens, 00011", "4 tokens, 00100", "5 tokens, 00101",
                                          "0 tokens, 00000", "0 tokens, 00000"},
                                         "00010") +
                              QStringList{"Human #1 can win. Winning moves: take 2 from row 1.",
                                          "With perfect play the game ends in 11 more moves."};
    EXPECT_EQ(Lines(), start);

    PressInFocus(Qt::Key_1);
    PressInFocus(Qt::Key_1);
    PressInFocus(Qt::Key_T);
    const QStringList afterMove =
        BoardLines({"1 token, 00001", "4 tokens, 00100", "5 tokens, 00101", "0 tokens, 00000",
                    "0 tokens, 00000"},
                   "00000") +
        QStringList{
            "Human #2 cannot win against perfect play: every move leaves a winning "
            "position.",
            "With perfect play the game ends in 10 more moves."};
    EXPECT_EQ(Lines(), afterMove);
    PressInFocus(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lines(), start);
    PressInFocus(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Lines(), afterMove);

    // One token, one move: the singular; then the end, with the result.
    Restore({"0", "0", "1", "0", "0"});
    EXPECT_EQ(Lines(), (BoardLines({"0 tokens, 00000", "0 tokens, 00000", "1 token, 00001",
                                    "0 tokens, 00000", "0 tokens, 00000"},
                                   "00001") +
                        QStringList{"Human #1 can win. Winning moves: take 1 from row 3.",
                                    "With perfect play the game ends in 1 more move."}));
    PressInFocus(Qt::Key_3);
    PressInFocus(Qt::Key_T);
    const QStringList empty = BoardLines(QStringList(NbrRows, "0 tokens, 00000"), "00000");
    EXPECT_EQ(Lines(), QStringList{"Human #1 wins!"} + empty);

    Restore({"0", "0", "0", "0", "0"});
    EXPECT_EQ(Lines(), QStringList{"No tokens: use New Game to set the counts"} + empty);

    // "Last token taker loses" near the end: the rule in plain words.
    form.TypeRGrp->SetItemIndex(1);
    Restore({"2", "1", "0", "0", "0"});
    EXPECT_EQ(Lines(), (BoardLines({"2 tokens, 00010", "1 token, 00001", "0 tokens, 00000",
                                    "0 tokens, 00000", "0 tokens, 00000"},
                                   "00011") +
                        QStringList{"Human #1 can win. Winning moves: take 2 from row 1.",
                                    "With perfect play the game ends in 2 more moves.",
                                    "Last token taker loses: leave an odd number of rows with "
                                    "one token."}));

    // The computer opens: the position it started from, under what it does.
    form.TypeRGrp->SetItemIndex(0);
    SetCounts({"3", "4", "5", "0", "0"});
    form.PlayerGrp->SetItemIndex(1);
    ASSERT_TRUE(game().ComputerMoving());
    EXPECT_EQ(Lines(), (QStringList{"The computer is moving."} + start.mid(0, 6) +
                        QStringList{"Computer can win. Winning moves: take 2 from row 1.",
                                    "With perfect play the game ends in 11 more moves."}));
    WaitForComputer();
    EXPECT_EQ(Lines().mid(6, 1), (QStringList{"Human cannot win against perfect play: every "
                                              "move leaves a winning position."}));

    // Each line is a text of its own for a screen reader, in a window named by its title.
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

// The tokens each winning move takes carry the frame while a human is to move in a running game
// and the box is checked; otherwise the board is painted exactly as without the coach.
TEST_F(CoachTest, WinningMovesAreMarkedOnTheBoardOnlyWhenAsked) {
    const std::array<int, NbrRows> none{};
    Restore({"3", "5", "6", "0", "0"});  // nim-sum 0: Human #1 loses
    QImage plain = form.Panel1->grab().toImage();
    TCoachWindow& coach = OpenCoach();
    EXPECT_FALSE(coach.ShowMovesBox()->isChecked());
    coach.ShowMovesBox()->setChecked(true);
    EXPECT_EQ(Marks(), none) << "a lost position has no winning move";
    EXPECT_EQ(form.Panel1->grab().toImage(), plain);

    coach.ShowMovesBox()->setChecked(false);
    Restore({"7", "5", "6", "0", "0"});  // nim-sum 4: take 4 from row 1, 4 from row 2 or 4 from 3
    plain = form.Panel1->grab().toImage();
    coach.ShowMovesBox()->setChecked(true);
    EXPECT_EQ(Marks(), (std::array<int, NbrRows>{4, 4, 4, 0, 0}));
    const QImage marked = form.Panel1->grab().toImage();
    const TShape& token = *state().Rows[0].Tokens[6];
    const QColor frame = marked.pixelColor(token.Left - 2, token.Top + token.Height / 2);
    EXPECT_EQ(frame, TBoardPanel::WinningMarkColor());
    const TShape& unmarked = *state().Rows[0].Tokens[2];
    EXPECT_EQ(marked.pixelColor(unmarked.Left - 2, unmarked.Top + unmarked.Height / 2),
              plain.pixelColor(unmarked.Left - 2, unmarked.Top + unmarked.Height / 2));
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    EXPECT_GE((luminance(QColor(0xC0, 0xC0, 0xC0)) + 0.05) / (luminance(frame) + 0.05), 3.0);

    coach.ShowMovesBox()->setChecked(false);
    EXPECT_EQ(Marks(), none);
    EXPECT_EQ(form.Panel1->grab().toImage(), plain);
    coach.ShowMovesBox()->setChecked(true);
    PressInFocus(Qt::Key_C);
    EXPECT_EQ(Marks(), none) << "the coach closed";
    OpenCoach();
    EXPECT_EQ(Marks(), (std::array<int, NbrRows>{4, 4, 4, 0, 0}));

    form.PlayerGrp->SetItemIndex(2);  // Human vs. Computer
    Restore({"7", "5", "6", "0", "0"});
    PressInFocus(Qt::Key_1);
    PressInFocus(Qt::Key_T);
    ASSERT_TRUE(game().ComputerMoving());
    EXPECT_EQ(Marks(), none) << "while the computer moves";
    WaitForComputer();
    EXPECT_EQ(Marks(), none) << "the computer left a lost position";
}

// While the coach is open, the message after a move ends with the verdict for the human to move.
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
              "Human #2 takes 3 tokens from row 1. 8 tokens left. Your turn Human #1. Human #1 "
              "cannot win against perfect play.");
    EXPECT_EQ(spoken(take(1, 1)),
              "Human #1 takes 1 token from row 2. 7 tokens left. Your turn Human #2. Human #2 "
              "can win: take 1 from row 3.");
    EXPECT_EQ(spoken(take(2, 1)),
              "Human #2 takes 1 token from row 3. 6 tokens left. Your turn "
              "Human #1. Human #1 cannot win against perfect play.");

    // Against the computer the verdict is the human's alone: the computer's turn has none.
    form.PlayerGrp->SetItemIndex(2);
    Restore({"3", "4", "5", "0", "0"});
    QCoreApplication::processEvents();
    EXPECT_EQ(spoken(take(2, 1)),
              "Human takes 1 token from row 3. 11 tokens left. Your turn Computer. Computer takes "
              "3 tokens from row 1");
    WaitForComputer();
}

// A coach window never stands over the board.
TEST_F(CoachTest, TheCoachStandsBesideTheBoard) {
    TCoachWindow& coach = OpenCoach();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&coach));
    const QRect board(form.Panel1->mapToGlobal(QPoint(0, 0)), form.Panel1->size());
    EXPECT_FALSE(coach.frameGeometry().intersects(board))
        << "coach at " << coach.frameGeometry().x() << "," << coach.frameGeometry().y();
}

TEST(PlaceBesideTest, RightLeftOrOverTheLeftSide) {
    const QRect screen(0, 0, 1920, 1080);
    const QRect owner(600, 300, 640, 446);
    EXPECT_EQ(PlaceBeside({400, 300}, owner, screen), QPoint(1240, 300));
    EXPECT_EQ(PlaceBeside({400, 300}, owner.translated(600, 0), screen), QPoint(800, 300));
    EXPECT_EQ(PlaceBeside({400, 300}, QRect(80, 700, 640, 446), QRect(0, 0, 800, 1000)),
              QPoint(0, 700));
    EXPECT_EQ(PlaceBeside({300, 900}, QRect(80, 500, 640, 446), QRect(0, 20, 1200, 1000)),
              QPoint(720, 120))
        << "kept inside the area";
}

class BoardMenuTest : public CoachTest {
  protected:
    QMenu* Menu() const { return form.findChild<QMenu*>(QStringLiteral("BoardMenu")); }

    QStringList Items() const {
        QStringList items;
        for (const QAction* action : Menu()->actions()) {
            items << action->text() + (action->isEnabled() ? "" : " (disabled)") +
                         (action->isChecked() ? " (checked)" : "");
        }
        return items;
    }

    void CloseMenu() {
        if (QMenu* menu = Menu()) {
            ::CloseMenu(menu);
            QCoreApplication::processEvents();
        }
        ActivateForm();
    }

    void RightClick(QWidget* widget, QPoint at) {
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
    EXPECT_EQ(Items(),
              (QStringList{"Hint\tH", "Undo\tCtrl+Z (disabled)", "Redo\tCtrl+Shift+Z (disabled)",
                           "Coach\tC", "Lessons\tP", "Computer strength\tL",
                           "Statistics\tS (disabled)", "Help\tF1", "Quit\tCtrl+Q"}))
        << "Statistics waits for kept user data";
    Menu()->actions()[3]->trigger();  // Coach
    ASSERT_NE(form.Coach(), nullptr);
    EXPECT_TRUE(form.Coach()->isVisible());
    CloseMenu();

    PressInFocus(Qt::Key_1);
    PressInFocus(Qt::Key_T);
    PressInFocus(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Items().mid(0, 4),
              (QStringList{"Hint\tH", "Undo\tCtrl+Z", "Redo\tCtrl+Shift+Z (disabled)",
                           "Coach\tC (checked)"}));
    Menu()->actions()[1]->trigger();  // Undo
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
    EXPECT_EQ(Items().front(), "Hint\tH (disabled)") << "during the computer's move";
    CloseMenu();
}

// The submenu's radio items: the level in play checked, whether L, Shift+L or the submenu chose it;
// choosing another starts a new game, choosing the one in play does not.
TEST_F(BoardMenuTest, TheStrengthSubmenuShowsAndChoosesTheLevel) {
    form.PlayerGrp->SetItemIndex(2);  // Human vs. Computer
    Restore({"3", "4", "5", "0", "0"});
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
    for (const TChoice choice :
         {TChoice{2, TComputerStrength::Fair, true}, TChoice{2, TComputerStrength::Fair, false},
          TChoice{0, TComputerStrength::Perfect, true}}) {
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
        EXPECT_EQ(levels().second.filter(QStringLiteral("(checked)")),
                  QStringList{StrengthName(choice.Level) + " (checked)"});
        CloseMenu();
    }
}

TEST_F(BoardMenuTest, NoMenuWhileTheSetupDialogIsOpen) {
    WithDialogOpen(
        [&] {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                    form.Panel1->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(form.Panel1, &event);
            QTest::keyClick(&form, Qt::Key_F10, Qt::ShiftModifier);
            EXPECT_EQ(Menu(), nullptr);
        },
        false);
}

}  // namespace
