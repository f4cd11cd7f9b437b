// The main window: its state at start-up, and which of its events start a new game.
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include "platform/modal_result.h"
#include "window_fixture.h"

namespace {

// Buttons come in the order they were added to the group, so index matches ItemIndex. It must be
// in range, as at() does no clamping.
QRadioButton* Item(TRadioGroup* group, int index) {
    return group->findChildren<QRadioButton*>().at(index);
}

QStringList ItemTexts(TRadioGroup* group) {
    QStringList texts;
    for (const QRadioButton* button : group->findChildren<QRadioButton*>()) {
        texts << button->text();
    }
    return texts;
}

TEST_F(WindowTest, StartUpState) {
    EXPECT_EQ(form.windowTitle(), "NIM");
    EXPECT_EQ(form.size(), QSize(640, 446));
    EXPECT_EQ(form.minimumSize(), QSize(640, 446));
    EXPECT_EQ(ItemTexts(form.PlayerGrp),
              QStringList({"Human 1 vs.  Human 2", "Computer vs. Human", "Human vs. Computer"}));
    EXPECT_EQ(form.PlayerGrp->ItemIndex(), 0);
    EXPECT_EQ(ItemTexts(form.TypeRGrp),
              QStringList({"Last token taker wins", "Last token taker loses"}));
    EXPECT_EQ(form.TypeRGrp->ItemIndex(), 0);
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_EQ(Turn(), "Your turn Human #1");
    EXPECT_EQ(Result(), "");

    // Cells takes the column first, then the row. Row 0 and column 0 hold the headings, so pile n
    // has its count in Cells(1, n).
    EXPECT_EQ(setup.Boardgrid->Cells(0, 0), "Pile Nbr");
    EXPECT_EQ(setup.Boardgrid->Cells(1, 0), "# of tokens");
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(setup.Boardgrid->Cells(0, row + 1), std::to_string(row + 1));
        // The starting counts are not fixed, so only their range is checked, along with the board
        // agreeing with the grid. A cell that does not begin with a number makes stoi throw, which
        // fails the test.
        const int count = std::stoi(setup.Boardgrid->Cells(1, row + 1));
        EXPECT_GE(count, 0);
        EXPECT_LE(count, 9);
        EXPECT_EQ(Sizes()[row], count);
    }
    EXPECT_EQ(form.TakeBtn->text(), "Take");
    // The height the text needs when wrapped to the label's width must not exceed the label's own,
    // or the text would be cut off.
    EXPECT_LE(form.Label2->heightForWidth(form.Label2->width()), form.Label2->height());
    EXPECT_LE(form.Label2->geometry().bottom(), form.TakeBtn->geometry().top());
}

TEST_F(WindowTest, FocusStartsOnTakeAndTabWalksTheControls) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), form.TakeBtn);
    // Starts after Take, where the focus begins, and wraps round to it with the sixth Tab. Each
    // radio group is a single stop, on its checked button.
    const QList<QWidget*> order = {form.NewGameBtn, Item(form.TypeRGrp, 0), Item(form.PlayerGrp, 0),
                                   form.PlayList,   form.RestoreBtn,        form.TakeBtn};
    for (QWidget* expected : order) {
        PressInFocus(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << QApplication::focusWidget()->objectName().toStdString();
    }
}

// The take leaves the first row at 2 while the grid still says 3, so a rebuilt board can be told
// from the old one.
class GameStartTest : public WindowTest {
  protected:
    // A game with one move logged, so that a new game shows as an emptied log.
    void SetUp() override {
        WindowTest::SetUp();
        Restore({"3", "4", "0", "0", "0"});
        Press(0, 0);
        ClickTake();
        ASSERT_EQ(Log().size(), 1);
    }
    // Fits only games in which a human moves first, since the computer's opening move is logged at
    // once.
    bool NewGameStarted() const { return Log().isEmpty() && Sizes()[0] == 3; }
};

TEST_F(GameStartTest, RestoreGameBuildsTheGridsBoard) {
    // "$A" is read as hexadecimal 10, the empty cell becomes 8, and the negative count becomes 0.
    SetCounts({"1", "$A", "", "-2", "0"});
    QTest::mouseClick(form.RestoreBtn, Qt::LeftButton);
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{1, 10, 8, 0, 0}));
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_EQ(Turn(), "Your turn Human #1");
}

TEST_F(GameStartTest, PlayersAndPlayTypeStartAGameOnlyWhenTheirItemChanges) {
    // Clicks on items already chosen, so the logged move must survive.
    QTest::mouseClick(Item(form.PlayerGrp, 0), Qt::LeftButton);
    QTest::mouseClick(Item(form.TypeRGrp, 0), Qt::LeftButton);
    EXPECT_EQ(Log().size(), 1);

    QTest::mouseClick(Item(form.TypeRGrp, 1), Qt::LeftButton);
    EXPECT_TRUE(NewGameStarted());
    EXPECT_TRUE(state().LastTakerLoses);

    QTest::mouseClick(Item(form.PlayerGrp, 2), Qt::LeftButton);
    EXPECT_TRUE(NewGameStarted());
    EXPECT_EQ(Turn(), "Your turn Human");

    QTest::mouseClick(Item(form.PlayerGrp, 1), Qt::LeftButton);
    // From 3 and 4 the computer takes 1 from row 2 to leave 3 and 3. The line is there while the
    // turn is still the computer's.
    EXPECT_EQ(Log(), QStringList{"Computer takes 1 token from row 2"});
    EXPECT_EQ(Turn(), "Your turn Computer");
    WaitForComputer();
    EXPECT_EQ(Turn(), "Your turn Human");
}

TEST_F(GameStartTest, NewGameStartsOnOkOnlyAndTheGridKeepsItsEdits) {
    const struct {
        const char* Name;
        std::function<void()> Close;
        bool Starts;
    } closings[] = {
        {"close box", [&] { setup.close(); }, false},
        {"Escape", [&] { QTest::keyClick(&setup, Qt::Key_Escape); }, false},
        {"OK", [&] { QTest::mouseClick(setup.OKBtn, Qt::LeftButton); }, true},
    };
    // OK comes last because it replaces the game. The two closings before it must both find the
    // first row at 2, which is 3 less the token taken in SetUp.
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.Name);
        // The click on New Game returns only when the dialog has closed, so the edit and the
        // closing are queued to run inside it.
        QTimer::singleShot(0, &setup, [&] {
            setup.Boardgrid->SetCells(1, 1, "5");
            closing.Close();
        });
        QTest::mouseClick(form.NewGameBtn, Qt::LeftButton);
        EXPECT_FALSE(setup.isVisible());
        EXPECT_EQ(setup.Boardgrid->Cells(1, 1), "5");
        EXPECT_EQ(Log().isEmpty(), closing.Starts);
        EXPECT_EQ(Sizes()[0], closing.Starts ? 5 : 2);
    }
}

TEST_F(GameStartTest, AfterTheCloseBoxTheNextStartBuildsTheEditedBoard) {
    QTimer::singleShot(0, &setup, [&] {
        setup.Boardgrid->SetCells(1, 2, "6");
        setup.close();
    });
    QTest::mouseClick(form.NewGameBtn, Qt::LeftButton);
    // The board keeps its 4 although the grid now says 6. The edit takes effect at the next start,
    // here through Restore game.
    EXPECT_EQ(Sizes()[1], 4);
    QTest::mouseClick(form.RestoreBtn, Qt::LeftButton);
    EXPECT_EQ(Sizes()[1], 6);
}

TEST_F(GameStartTest, EveryChangeOfThePanelsSizeStartsAGame) {
    form.resize(700, 446);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Panel1->width() == 445; }));
    EXPECT_TRUE(NewGameStarted());
    // Nine tenths of the panel's width shared among the longest row's 4 tokens: 4005 / 40 gives
    // 100 in whole numbers.
    EXPECT_EQ(state().TokenSize, (445 * 9) / (4 * 10));

    // Logs a move again. Without it the log would still be empty from the first resize, and the
    // next check would pass with no new game.
    Press(0, 0);
    ClickTake();
    form.resize(700, 500);
    // The 54 pixels added to the window's height, from 446 to 500, all go to the panel.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Panel1->height() == 278 + 54; }));
    EXPECT_TRUE(NewGameStarted());

    form.resize(100, 100);  // held at the smallest size: nothing changes
    QTest::qWait(20);
    EXPECT_EQ(form.size(), QSize(640, 446));
}

TEST_F(GameStartTest, MovingOrLeavingTheWindowKeepsTheGame) {
    form.move(form.pos() + QPoint(30, 20));
    QWidget other;
    other.show();
    other.activateWindow();
    // Lets the event loop deliver the move and activation events, so a game wrongly started by
    // them would show below.
    QTest::qWait(20);
    form.activateWindow();
    QTest::qWait(20);
    EXPECT_EQ(Log().size(), 1);
    EXPECT_EQ(setup.Boardgrid->Cells(1, 1), "3");
}

}  // namespace
