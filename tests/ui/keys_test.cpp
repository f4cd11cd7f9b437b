// The main window's keys: sequences of keys from wherever the focus is, and the marks, SelRow,
// Anchor, log and turn they leave; the shortcuts in every state of a game; and no key counting
// while the setup dialog is open.
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <optional>

#include "ui/help_window.h"
#include "ui/key_table.h"
#include "window_fixture.h"

namespace {

// One key press with its modifiers. Because Modifiers has a default, a plain key can be written as
// {Qt::Key_2} in the lists below.
struct TKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

class KeysTest : public ActiveWindowTest {
  protected:
    void Type(const std::vector<TKey>& keys) {
        for (const TKey& key : keys) {
            PressInFocus(key.Key, key.Modifiers);
        }
    }

    // The message the status bar shows in place of its about line; empty while there is none.
    QString StatusMessage() const {
        // isVisibleTo asks whether the label would show if the status bar did, so text left in a
        // hidden label counts as no message, and the answer does not depend on the window being on
        // screen.
        const auto* label = form.StatusBar1->findChild<QLabel*>(QStringLiteral("StatusMessage"));
        return label != nullptr && label->isVisibleTo(form.StatusBar1) ? label->text() : QString();
    }
};

TEST_F(KeysTest, KeySequencesMarkTakeAndPressAsTheMouseDoes) {
    const TMarkedTokens none(5);
    // One row of the table: the widget given the focus, the keys typed on a board of 3, 4 and 5
    // tokens, and what they must leave. Digit keys count rows from 1, while SelRow and token
    // numbers count from 0. Pressing 2 twice in the row of four marks token 3, then token 2, so
    // SelRow is 1 and Anchor is 2, the token marked last.
    struct TCase {
        const char* Name;
        QWidget* Focus;
        std::vector<TKey> Keys;
        TMarkedTokens Marked;
        int SelRow;
        int Anchor;
        QStringList Log;
    };
    // Anchor outlives the marks: Backspace, Escape, a take and a restored game all leave it at the
    // token marked last. A take does reset SelRow, as in the Ctrl+Return case, where row 3 was
    // selected and SelRow ends at 0. Each case marks at least one token, so the Anchor it expects
    // comes from its own keys and not from the case before.
    const TCase cases[] = {
        {"a row's key marks from the right",
         form.TakeBtn,
         {{Qt::Key_2}, {Qt::Key_2}},
         {{}, {2, 3}, {}, {}, {}},
         1,
         2,
         {}},
        {"another row drops the marks",
         form.PlayList,
         {{Qt::Key_2}, {Qt::Key_2}, {Qt::Key_3}},
         {{}, {}, {4}, {}, {}},
         2,
         4,
         {}},
        {"the keypad's digits",
         form.NewGameBtn,
         {{Qt::Key_3, Qt::KeypadModifier}, {Qt::Key_1, Qt::KeypadModifier}},
         {{2}, {}, {}, {}, {}},
         0,
         2,
         {}},
        {"a row all marked takes no more",
         form.TakeBtn,
         {{Qt::Key_1}, {Qt::Key_1}, {Qt::Key_1}, {Qt::Key_1}},
         {{0, 1, 2}, {}, {}, {}, {}},
         0,
         0,
         {}},
        {"an empty row marks nothing",
         form.TakeBtn,
         {{Qt::Key_2}, {Qt::Key_4}},
         {{}, {3}, {}, {}, {}},
         1,
         3,
         {}},
        {"Backspace unmarks the token marked last",
         form.PlayList,
         {{Qt::Key_1}, {Qt::Key_1}, {Qt::Key_1}, {Qt::Key_Backspace}},
         {{1, 2}, {}, {}, {}, {}},
         0,
         0,
         {}},
        {"Escape unmarks every token",
         form.TakeBtn,
         {{Qt::Key_1}, {Qt::Key_1}, {Qt::Key_Escape}},
         none,
         0,
         1,
         {}},
        {"T takes from anywhere",
         form.PlayList,
         {{Qt::Key_1}, {Qt::Key_1}, {Qt::Key_T}},
         none,
         0,
         1,
         {"Human #1 takes 2 tokens from row 1"}},
        {"Ctrl+Return takes",
         form.RestoreBtn,
         {{Qt::Key_3}, {Qt::Key_Return, Qt::ControlModifier}},
         none,
         0,
         4,
         {"Human #1 takes 1 token from row 3"}},
        {"Ctrl+Enter takes",
         form.PlayList,
         {{Qt::Key_1}, {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier}},
         none,
         0,
         2,
         {"Human #1 takes 1 token from row 1"}},
        {"Return presses the focused Take",
         form.TakeBtn,
         {{Qt::Key_2}, {Qt::Key_Return}},
         none,
         0,
         3,
         {"Human #1 takes 1 token from row 2"}},
        {"Enter presses the focused Restore game",
         form.RestoreBtn,
         {{Qt::Key_2}, {Qt::Key_T}, {Qt::Key_1}, {Qt::Key_Enter, Qt::KeypadModifier}},
         none,
         0,
         2,
         {}},
        {"Return on the move log presses nothing",
         form.PlayList,
         {{Qt::Key_2}, {Qt::Key_Return}},
         {{}, {3}, {}, {}, {}},
         1,
         3,
         {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Restore({"3", "4", "5", "0", "0"});
        c.Focus->setFocus();
        // The focus must have arrived before the first key, or the Return and Enter cases would
        // press some other widget than the one they name.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == c.Focus; }));
        Type(c.Keys);
        EXPECT_EQ(Marked(), c.Marked);
        EXPECT_EQ(state().SelRow, c.SelRow);
        EXPECT_EQ(state().Anchor, c.Anchor);
        EXPECT_EQ(Log(), c.Log);
        // No case ends with more than one move in its log, so an empty log means Human #1 is still
        // to move and a single line means it is Human #2's turn.
        EXPECT_EQ(Turn(), c.Log.isEmpty() ? "Your turn Human #1" : "Your turn Human #2");
    }
}

TEST_F(SlowComputerTest, KeysDuringTheComputersMoveAreIgnored) {
    ASSERT_NO_FATAL_FAILURE(StartSlowComputerMove({"3", "4", "5", "0", "0"}));
    // Read while the computer's move is under way, when its tokens are still on the board. Equal
    // sizes afterwards show both that no key took anything and that the move was still running
    // while the keys arrived.
    const std::array<int, NbrRows> sizes = RowSizes(slow().Game().State().Rows);
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_H, Qt::Key_T, Qt::Key_Escape}) {
        QTest::keyClick(&slow(), key);
    }
    QTest::keyClick(&slow(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RowSizes(slow().Game().State().Rows), sizes);
    EXPECT_EQ(slow().Game().State().SelRow, 0);
    // The one line is the computer's own, written when its move starts; a T that counted would
    // have added another.
    EXPECT_EQ(slow().PlayList->count(), 1);
    EXPECT_EQ(slow().HumanRGrp->title(), "Your turn Computer");
    EXPECT_EQ(MarkedCount(slow().Game().State().Rows), 1);  // the computer's own token
}

// Plays two moves by hint and take, then walks back and forward through them. From 3, 4, 5 the
// nim-sum is 2, and taking 2 from row 1 leaves 1, 4, 5 with nim-sum 0, which is why the second
// player's hint finds no winning move.
TEST_F(KeysTest, HintUndoAndRedoByKey) {
    Restore({"3", "4", "5", "0", "0"});
    form.PlayList->setFocus();
    Type({{Qt::Key_H}});
    EXPECT_EQ(state().SelRow, 0);
    EXPECT_EQ(StatusMessage(), "Hint: winning move, take 2 tokens from row 1");
    Type({{Qt::Key_T}});
    EXPECT_EQ(StatusMessage(), "");  // a move ends the hint's message
    // Row 5 is empty, so its key marks nothing, and the token the hint speaks of is in row 3.
    // Taking it leaves 1, 4, 4.
    Type({{Qt::Key_5}, {Qt::Key_3}, {Qt::Key_H, Qt::ControlModifier}});
    EXPECT_EQ(StatusMessage(),
              "Hint: no move wins against perfect play; marked: 1 token from row 3");
    Type({{Qt::Key_T}});
    ASSERT_EQ(Log().size(), 2);
    Type({{Qt::Key_Z, Qt::ControlModifier}});
    EXPECT_EQ(Log().size(), 1);
    EXPECT_EQ(Turn(), "Your turn Human #2");
    // The first key undoes the remaining move and the second brings it back, so the log holds the
    // first move again. The second move can still be redone after that, which the Ctrl+Shift+Z
    // below relies on.
    Type({{Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Y, Qt::ControlModifier}});
    EXPECT_EQ(Log(), QStringList{"Human #1 takes 2 tokens from row 1"});
    Type({{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}});
    EXPECT_EQ(Log().size(), 2);
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{1, 4, 4, 0, 0}));
}

// Each shortcut acts as its button does, whatever state the game is in.
TEST_F(KeysTest, ShortcutsActAsTheirButtonsInEveryState) {
    // A state of the game and the steps that reach it. Enter runs several times for each state, so
    // it has to work from whatever the previous shortcut left behind.
    struct TState {
        const char* Name;
        std::function<void()> Enter;
    };
    const TState states[] = {
        {"playing",
         [&] {
             Restore({"3", "4", "0", "0", "0"});
         }},
        {"after the end",
         [&] {
             Restore({"1", "0", "0", "0", "0"});
             Type({{Qt::Key_1}, {Qt::Key_T}});
         }},
        {"no tokens",
         [&] {
             Restore({"0", "0", "0", "0", "0"});
         }},
        {"the computer moving",
         [&] {
             // Choosing this pairing starts a game in which the computer moves first, so its move
             // is already running when Enter returns.
             form.PlayerGrp->SetItemIndex(1);
             ASSERT_TRUE(game().ComputerMoving());
         }},
    };
    for (const TState& s : states) {
        SCOPED_TRACE(s.Name);
        // The state is entered anew for each of the two keys, since the first restore has already
        // replaced it. No state has the rows 2, 2, 2, so finding them on the board proves the
        // shortcut started a game from the grid.
        for (const TKey restore : {TKey{Qt::Key_R, Qt::ControlModifier}, TKey{Qt::Key_F5}}) {
            s.Enter();
            SetCounts({"2", "2", "2", "0", "0"});
            Type({restore});
            EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{2, 2, 2, 0, 0}));
            // Back to two human players: the states that follow type moves of their own and need a
            // human to be on turn.
            form.PlayerGrp->SetItemIndex(0);
        }
        s.Enter();
        bool opened = false;
        // Queued before the key is typed, because Ctrl+N does not return until the dialog closes.
        // The callback runs inside the dialog's own event loop and ends it by pressing OK.
        QTimer::singleShot(0, &setup, [&] {
            opened = setup.isVisible();
            setup.Boardgrid->SetCells(1, 1, "6");
            QTest::mouseClick(setup.OKBtn, Qt::LeftButton);
        });
        Type({{Qt::Key_N, Qt::ControlModifier}});
        EXPECT_TRUE(opened);
        // Row 1 still holds all 6 even when the computer starts, since its tokens leave the board
        // only at the end of its move.
        EXPECT_EQ(Sizes()[0], 6);
        form.PlayerGrp->SetItemIndex(0);
        // The dialog took the activation, and the next state's keys need the main window active
        // again.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
}

TEST_F(KeysTest, TheBoardsDescriptionListsEveryKey) {
    const QString description = form.Panel1->accessibleDescription();
    // Goes through the key table itself, so a binding added there is checked here without a change
    // to this test. Each must appear as its label, a colon and its help text.
    for (const TKeyBinding& binding : MainWindowKeys()) {
        EXPECT_TRUE(description.contains(QString::fromStdString(std::string(binding.KeysLabel) +
                                                                ": " + std::string(binding.Help))))
            << binding.KeysLabel;
    }
}

TEST_F(KeysTest, F1ShowsOneHelpWindowAndBringsItBack) {
    Type({{Qt::Key_F1}});
    const QList<THelpWindow*> windows = form.findChildren<THelpWindow*>();
    ASSERT_EQ(windows.size(), 1);
    THelpWindow* help = windows.front();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    EXPECT_TRUE(help->isVisible());

    // With the main window active again, the second F1 is typed there, and the help window
    // becoming active afterwards can only be the key's doing. Waiting on the same pointer shows
    // that the first window was reused.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Type({{Qt::Key_F1}});
    EXPECT_EQ(form.findChildren<THelpWindow*>().size(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(help));
}

TEST_F(KeysTest, CtrlQAndCtrlWCloseTheWindow) {
    for (const TKey key :
         {TKey{Qt::Key_Q, Qt::ControlModifier}, TKey{Qt::Key_W, Qt::ControlModifier}}) {
        // The key before has hidden the window, so it is shown and activated again for the next
        // one.
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        Type({key});
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(KeysTest, NoKeyCountsWhileTheSetupDialogIsOpen) {
    Restore({"3", "4", "5", "0", "0"});
    Type({{Qt::Key_2}});
    // Empty until the callback has run. A plain list would look the same whether the log was empty
    // or the dialog never opened.
    std::optional<QStringList> logDuring;
    WithDialogOpen(
        [&] {
            for (const TKey key : {TKey{Qt::Key_1}, TKey{Qt::Key_T}, TKey{Qt::Key_Escape},
                                   TKey{Qt::Key_R, Qt::ControlModifier}, TKey{Qt::Key_H},
                                   TKey{Qt::Key_N, Qt::ControlModifier}}) {
                // Sent straight to the move log, because the focus is in the dialog while it is
                // open.
                QTest::keyClick(form.PlayList, key.Key, key.Modifiers);
            }
            logDuring = Log();
        },
        false);
    ASSERT_TRUE(logDuring.has_value());
    EXPECT_EQ(*logDuring, QStringList{});
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{3, 4, 5, 0, 0}));
    // Still the row marked before the dialog opened; the 1 key would have moved the selection to
    // 0.
    EXPECT_EQ(state().SelRow, 1);
}

}  // namespace
