// What assistive technology finds in the windows: every control by its accessible name, the
// board's tokens as its children (named by place, pressed like a click, always those of the board
// on show), and how the spoken messages are put together. Qt's offscreen platform has no
// accessibility back-end: the events themselves, as a screen reader receives them, are checked by
// tests/a11y/ through at-spi; here stays what only the program itself can see.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QStatusBar>
#include <vector>

#include "ui/announcer.h"
#include "window_fixture.h"

namespace {

// Every interface in the tree under iface, iface included, with the given name.
void Collect(QAccessibleInterface* iface, const QString& name, QList<QAccessibleInterface*>& found,
             int depth = 0) {
    if (iface->text(QAccessible::Name) == name) {
        found << iface;
    }
    if (depth == 16) {
        return;
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface* child = iface->child(i)) {
            Collect(child, name, found, depth + 1);
        }
    }
}

QList<QObject*> ObjectsNamed(QWidget* window, const QString& name) {
    QList<QAccessibleInterface*> found;
    Collect(QAccessible::queryAccessibleInterface(window), name, found);
    QList<QObject*> objects;
    for (const QAccessibleInterface* iface : found) {
        objects << iface->object();
    }
    return objects;
}

QString NameOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString DescriptionOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

class AccessibilityTest : public WindowTest {
  protected:
    QAccessibleInterface* Board() const {
        return QAccessible::queryAccessibleInterface(form.Panel1);
    }

    QStringList TokenNames() const {
        QStringList names;
        for (int i = 0; i < Board()->childCount(); ++i) {
            names << Board()->child(i)->text(QAccessible::Name);
        }
        return names;
    }

    void PressAction(int index) {
        Board()->child(index)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    }
};

TEST_F(AccessibilityTest, EveryControlOfBothWindowsIsFoundByItsName) {
    const std::vector<std::pair<QWidget*, QString>> mainControls = {
        {form.HumanRGrp, "Your turn Human #1"},
        {form.Label2, form.Label2->text()},
        {form.TakeBtn, "Take"},
        {form.NewGameBtn, "New Game"},
        {form.TypeRGrp, "Play type"},
        {form.Panel1, "Board"},
        {form.PlayerGrp, "Players (in play order)"},
        {form.PlayList, "Move log"},
        {form.RestoreBtn, "Restore game"},
        {form.StatusBar1, "Status bar"},
        {form.StatusBar1->findChild<QLabel*>("StatusPanel"),
         "NIM, made by the NIM developers · F1: help and keys"},
        {form.StatusBar1->findChild<QSizeGrip*>(), "Size grip"},
    };
    for (const auto& [control, name] : mainControls) {
        EXPECT_EQ(ObjectsNamed(&form, name), QList<QObject*>{control}) << name.toStdString();
    }
    for (QRadioButton* item : form.findChildren<QRadioButton*>()) {
        EXPECT_EQ(ObjectsNamed(&form, item->text()), QList<QObject*>{item});
    }
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (control == &form.Announcer()) {
            continue;  // named by what it last said
        }
        if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_")) {
            EXPECT_FALSE(NameOf(control).isEmpty()) << control->objectName().toStdString();
        }
    }

    const std::vector<std::pair<QWidget*, QString>> setupControls = {
        {setup.OKBtn, "OK"},
        {setup.Boardgrid, "Token counts"},
        {setup.Memo1, "Instructions"},
        {setup.RandomBoardBtn, "Random Board"},
    };
    for (const auto& [control, name] : setupControls) {
        EXPECT_EQ(ObjectsNamed(&setup, name), QList<QObject*>{control}) << name.toStdString();
    }

    EXPECT_EQ(DescriptionOf(form.TakeBtn), "Take the selected tokens");
    EXPECT_FALSE(DescriptionOf(form.Panel1).isEmpty());
    EXPECT_FALSE(DescriptionOf(setup.Boardgrid).isEmpty());
}

// Every part of the status bar is named, and a hint's message is read where it is shown, in place
// of the about line, until a move clears it.
TEST_F(ActiveWindowTest, TheStatusBarsPartsAndAHintsMessageAreNamed) {
    const auto shownParts = [&] {
        QStringList names;
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form.StatusBar1);
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface* part = bar->child(i);
            EXPECT_FALSE(part->text(QAccessible::Name).isEmpty()) << "part " << i << " unnamed";
            if (!part->state().invisible) {
                names << part->text(QAccessible::Name);
            }
        }
        return names;
    };
    Restore({"3", "4", "5", "0", "0"});
    EXPECT_EQ(shownParts(),
              (QStringList{"Size grip", "NIM, made by the NIM developers · F1: help and keys"}));
    PressInFocus(Qt::Key_H);
    EXPECT_EQ(shownParts(),
              (QStringList{"Size grip", "Hint: winning move, take 2 tokens from row 1"}));
    PressInFocus(Qt::Key_T);
    EXPECT_EQ(shownParts(),
              (QStringList{"Size grip", "NIM, made by the NIM developers · F1: help and keys"}));
}

TEST_F(AccessibilityTest, TheBoardsChildrenAreItsTokensByPlace) {
    Restore({"3", "0", "2", "0", "1"});
    QAccessibleInterface* board = Board();
    EXPECT_EQ(TokenNames(), QStringList({"Row 1, token 1", "Row 1, token 2", "Row 1, token 3",
                                         "Row 3, token 1", "Row 3, token 2", "Row 5, token 1"}));
    const std::pair<int, int> places[] = {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {4, 0}};
    for (int i = 0; i < 6; ++i) {
        const auto [row, index] = places[i];
        const TShape& token = *state().Rows[row].Tokens[index];
        QAccessibleInterface* child = board->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(child->isValid());
        EXPECT_EQ(child->role(), QAccessible::CheckBox);
        EXPECT_TRUE(child->state().checkable);
        EXPECT_FALSE(child->state().checked);
        EXPECT_FALSE(child->state().invisible);
        EXPECT_EQ(child->parent(), board);
        EXPECT_EQ(board->indexOfChild(child), i);
        const QRect onScreen(form.Panel1->mapToGlobal(QPoint(token.Left, token.Top)),
                             QSize(token.Width, token.Height));
        EXPECT_EQ(child->rect(), onScreen);
        EXPECT_EQ(board->childAt(onScreen.center().x(), onScreen.center().y()), child);
    }
    ASSERT_EQ(form.Panel1->TokenAt(QPoint(1, 1)), nullptr);
    const QPoint corner = form.Panel1->mapToGlobal(QPoint(1, 1));
    EXPECT_EQ(board->childAt(corner.x(), corner.y()), nullptr);

    Press(2, 1);
    EXPECT_EQ(board->child(4)->text(QAccessible::Name), "Row 3, token 2, selected");
    EXPECT_TRUE(board->child(4)->state().checked);
    EXPECT_EQ(board->child(3)->text(QAccessible::Name), "Row 3, token 1");
    Press(2, 1);
    EXPECT_EQ(board->child(4)->text(QAccessible::Name), "Row 3, token 2");
    EXPECT_FALSE(board->child(4)->state().checked);
}

TEST_F(AccessibilityTest, ThePressActionSelectsLikeAClick) {
    Restore({"4", "2", "0", "0", "0"});
    const QStringList actions = Board()->child(2)->actionInterface()->actionNames();
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::pressAction()));

    PressAction(2);
    EXPECT_EQ(Marked()[0], std::vector<int>{2});
    EXPECT_EQ(Board()->child(2)->text(QAccessible::Name), "Row 1, token 3, selected");
    PressAction(4);  // another row: the first row's selection goes, as with a click
    EXPECT_FALSE(IsSelected(*state().Rows[0].Tokens[2]));
    EXPECT_TRUE(IsSelected(*state().Rows[1].Tokens[0]));
    ClickTake();
    EXPECT_EQ(Log(), QStringList{"Human #1 takes 1 token from row 2"});
    EXPECT_EQ(TokenNames(), QStringList({"Row 1, token 1", "Row 1, token 2", "Row 1, token 3",
                                         "Row 1, token 4", "Row 2, token 1"}));
}

// Nobody listens here, so the token interfaces already handed out stay: one whose place has left
// the board must say so rather than reach a token that is gone.
TEST_F(AccessibilityTest, ChildrenAreThoseOfTheBoardOnShow) {
    Restore({"5", "0", "0", "0", "0"});
    QAccessibleInterface* fifth = Board()->child(4);
    const QAccessible::Id fifthId = QAccessible::uniqueId(fifth);
    Press(0, 3);
    Press(0, 4, Qt::ShiftModifier);
    ClickTake();
    EXPECT_EQ(TokenNames(), QStringList({"Row 1, token 1", "Row 1, token 2", "Row 1, token 3"}));
    ASSERT_EQ(QAccessible::accessibleInterface(fifthId), fifth);
    EXPECT_FALSE(fifth->isValid());
    EXPECT_TRUE(fifth->state().invalid);
    EXPECT_EQ(fifth->text(QAccessible::Name), "");
    EXPECT_EQ(fifth->rect(), QRect());
    EXPECT_EQ(Board()->indexOfChild(fifth), -1);
    fifth->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{3, 0, 0, 0, 0}));

    Restore({"0", "0", "2", "0", "0"});
    EXPECT_EQ(TokenNames(), QStringList({"Row 3, token 1", "Row 3, token 2"}));
    PressAction(1);
    EXPECT_TRUE(IsSelected(*state().Rows[2].Tokens[1]));
    EXPECT_EQ(Board()->childCount(), 2);
}

// Messages given during one piece of work are spoken once, joined in order, when the event loop
// runs: a message given twice is said once, a result drops the turns given with it, and the coach's
// last verdict ends the message unless a result came.
TEST(AnnouncerTest, MessagesOfOnePieceOfWorkAreSpokenAsOne) {
    using enum TAnnouncementKind;
    struct TCase {
        std::vector<std::pair<QString, TAnnouncementKind>> Given;
        QString Spoken;
    };
    const TCase cases[] = {
        {{{"Human #1 takes 1 token from row 1", Info},
          {"2 tokens left", Info},
          {"Your turn Human #2", Turn}},
         "Human #1 takes 1 token from row 1. 2 tokens left. Your turn Human #2"},
        {{{"Computer takes 2 tokens from row 1", Info},
          {"Human #1 wins!", Result},
          {"Your turn Human #2", Turn}},
         "Computer takes 2 tokens from row 1. Human #1 wins!"},
        {{{"Your turn Human #2", Turn}, {"Human #2 wins!", Result}}, "Human #2 wins!"},
        {{{"Human #1 wins!", Result}, {"Restored", Info}}, "Human #1 wins! Restored"},
        {{{"A", Info}, {"Your turn B", Turn}, {"A", Info}, {"Your turn B", Turn}},
         "A. Your turn B"},
        {{{"A takes 1", Info},
          {"B can win: x.", Verdict},
          {"Your turn B", Turn},
          {"B can win: y.", Verdict}},
         "A takes 1. Your turn B. B can win: y."},
        {{{"B can win: x.", Verdict}, {"A wins!", Result}}, "A wins!"},
    };
    QWidget window;
    TAnnouncer announcer(&window);
    QSignalSpy spoken(&announcer, &TAnnouncer::Announced);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Spoken.toStdString());
        spoken.clear();
        for (const auto& [message, kind] : c.Given) {
            announcer.Announce(message, kind);
        }
        EXPECT_TRUE(spoken.isEmpty()) << "spoken before the work is done";
        QCoreApplication::processEvents();
        ASSERT_EQ(spoken.size(), 1);
        EXPECT_EQ(spoken[0][0].toString(), c.Spoken);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&announcer);
        EXPECT_EQ(iface->role(), QAccessible::Notification);
        EXPECT_EQ(iface->text(QAccessible::Name), c.Spoken);
        EXPECT_FALSE(iface->state().focusable);
    }
    EXPECT_EQ(announcer.size(), QSize(0, 0)) << "nothing of it shows";
}

// The row and the count told apart: never the same number in a case.
TEST(AnnouncerTest, TheMarksAreCountedInTheirRow) {
    const struct {
        int Row;
        std::vector<int> Marked;
        const char* Spoken;
    } cases[] = {
        {1, {}, "No tokens marked"},
        {1, {3}, "1 token marked in row 2"},
        {1, {0, 2, 3}, "3 tokens marked in row 2"},
        {2, {1, 4}, "2 tokens marked in row 3"},
        {0, {0}, "1 token marked in row 1"},
    };
    for (const auto& c : cases) {
        TRows rows;
        AllocateBoard(rows);
        BuildBoard(rows, {3, 4, 5, 0, 0}, {});
        for (const int index : c.Marked) {
            rows[c.Row].Tokens[index]->Brush.Color = clSilver;
        }
        EXPECT_EQ(TAnnouncer::MarksMessage(rows), c.Spoken);
    }
}

using SpokenCourseTest = AccessibilityTest;

// One message for each change a player must hear: a move with the turn, a result without it, a
// board with no game, and the computer's reply after a pause of its own.
TEST_F(SpokenCourseTest, EachChangeIsSpokenOnce) {
    EXPECT_EQ(Spoken([&] {
                  Restore({"2", "1", "0", "0", "0"});
              }),
              QStringList{"3 tokens on the board. Your turn Human #1"});
    EXPECT_EQ(Spoken([&] {
                  Press(0, 1);
                  ClickTake();
              }),
              QStringList{"Human #1 takes 1 token from row 1. 2 tokens left. Your turn Human #2"});

    form.TypeRGrp->SetItemIndex(1);  // the last token taker loses
    Restore({"1", "0", "0", "0", "0"});
    QCoreApplication::processEvents();
    EXPECT_EQ(Spoken([&] {
                  Press(0, 0);
                  ClickTake();
              }),
              QStringList{"Human #1 takes 1 token from row 1. Human #2 wins!"});

    EXPECT_EQ(Spoken([&] {
                  Restore({"0", "0", "0", "0", "0"});
              }),
              QStringList{"No tokens: use New Game to set the counts"});

    form.TypeRGrp->SetItemIndex(0);
    SetCounts({"3", "0", "0", "0", "0"});
    form.PlayerGrp->SetItemIndex(2);  // Human vs. Computer
    EXPECT_EQ(Spoken([&] {
                  Press(0, 2);
                  ClickTake();
                  WaitForComputer();
              }),
              QStringList({"Human takes 1 token from row 1. 2 tokens left. Your turn Computer. "
                           "Computer takes 2 tokens from row 1",
                           "Computer wins again!"}));
}

// What the keys make a screen reader say: each key's marks, a hint's message; nothing of marks
// while the computer moves, since the keys leave them alone.
TEST_F(SlowComputerTest, TheKeysMarksAndHintAreSpoken) {
    Restore({"3", "4", "5", "0", "0"});
    const auto key = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        return Spoken([&] { PressInFocus(key, modifiers); });
    };
    EXPECT_EQ(key(Qt::Key_2), QStringList{"1 token marked in row 2"});
    EXPECT_EQ(key(Qt::Key_2), QStringList{"2 tokens marked in row 2"});
    EXPECT_EQ(key(Qt::Key_3), QStringList{"1 token marked in row 3"});
    EXPECT_EQ(key(Qt::Key_Backspace), QStringList{"No tokens marked"});
    EXPECT_EQ(key(Qt::Key_1), QStringList{"1 token marked in row 1"});
    EXPECT_EQ(key(Qt::Key_Escape), QStringList{"No tokens marked"});
    EXPECT_EQ(key(Qt::Key_H), QStringList{"Hint: winning move, take 2 tokens from row 1"});

    ASSERT_NO_FATAL_FAILURE(StartSlowComputerMove({"3", "4", "5", "0", "0"}));
    QCoreApplication::processEvents();
    QSignalSpy spoken(&slow().Announcer(), &TAnnouncer::Announced);
    for (const Qt::Key pressed : {Qt::Key_1, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_H}) {
        QTest::keyClick(&slow(), pressed);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(spoken.isEmpty()) << spoken.value(0).value(0).toString().toStdString();
}

// Taking back the move that ended a game restores a position: its tokens are on the board, not
// left by a move. Every start on a board with no tokens says why there is no game, however it
// starts.
TEST_F(SpokenCourseTest, ARestoredPositionAndAnEmptyBoardAreSpokenAsSuch) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Restore({"2", "0", "0", "0", "0"});
    EXPECT_EQ(Spoken([&] {
                  Press(0, 1);
                  ClickTake();
              }),
              QStringList{"Human #1 takes 1 token from row 1. 1 token left. Your turn Human #2"});
    Press(0, 0);
    ClickTake();
    EXPECT_EQ(Spoken([&] { QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier); }),
              QStringList{"1 token on the board. Your turn Human #2"});

    form.PlayerGrp->SetItemIndex(1);  // Computer vs. Human
    const QStringList noGame{"No tokens: use New Game to set the counts"};
    const std::function<void()> starts[] = {
        [&] {
            Restore({"0", "0", "0", "0", "0"});
        },
        [&] { QTest::keyClick(&form, Qt::Key_F5); },
        [&] { QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier); },
        [&] { QTest::mouseClick(form.RestoreBtn, Qt::LeftButton); },
        [&] {
            form.PlayerGrp->SetItemIndex(2);
            form.PlayerGrp->SetItemIndex(1);
        },
    };
    for (const auto& start : starts) {
        EXPECT_EQ(Spoken(start), noGame);
        EXPECT_EQ(Turn(), "Your turn Human");
    }
}

// The focus ring on Take shows from the start, before any key was pressed.
TEST_F(AccessibilityTest, TakeShowsItsFocusRingFromTheStart) {
    ASSERT_TRUE(form.TakeBtn->hasFocus());
    EXPECT_TRUE(form.testAttribute(Qt::WA_KeyboardFocusChange));
    const QImage withRing = form.TakeBtn->grab().toImage();
    form.setAttribute(Qt::WA_KeyboardFocusChange, false);
    EXPECT_NE(form.TakeBtn->grab().toImage(), withRing) << "the ring is what the attribute adds";
}

}  // namespace
