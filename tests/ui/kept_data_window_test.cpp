// The window with the user's kept data: finished games counted and shown in the statistics window
// (refreshed while open, each cell readable by a screen reader, any total), Reset asking first
// with No as its answer to Return, a damaged record and the last write's trouble said in the
// window, a change the record kept for its lock shown as it ends, the board's menu opening it and
// showing the kept level, and the level, the coach and the windows' places found again by the next
// run, while the described start-up is not remembered.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "io_helpers.h"
#include "platform/owned_window.h"
#include "store/user_data.h"
#include "ui/binary_table.h"
#include "ui/coach_window.h"
#include "ui/help_window.h"
#include "ui/statistics_window.h"
#include "window_fixture.h"

namespace {

class KeptDataWindowTest : public KeptDataTest {
  protected:
    void Restore(const std::array<std::string, 5>& counts) {
        // The counts go into the setup dialog, and Ctrl+R starts a new game with them. A game
        // still running is dropped. The key goes to the form even when another window is active.
        SetBoardCounts(setup, counts);
        QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Goes to whichever window is active, unlike the keys sent to form.get(); with the
        // statistics window in front, the game's keys need the form activated first.
        QTest::keyClick(QApplication::activeWindow(), key, modifiers);
    }

    // The board's context menu, opened by its key, with its action whose text starts with text.
    std::pair<QMenu*, QAction*> MenuItem(const QString& text) {
        // The menu is left open, and the caller closes it with CloseMenu(). If no text matches,
        // the test fails and the action is null, so callers check it before use.
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = form->findChild<QMenu*>(QStringLiteral("BoardMenu"));
        EXPECT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(text)) {
                return {menu, action};
            }
        }
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return {menu, nullptr};
    }

    QRect Board() const { return {form->Panel1->mapToGlobal(QPoint(0, 0)), form->Panel1->size()}; }

    TStatisticsWindow* Statistics() const {
        // Found by type among the form's own children; null until the statistics are first shown.
        return form->findChild<TStatisticsWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QStringList Row(int row) const {
        // The row's name followed by its four cells. The window must exist and the row must be in
        // the table.
        QStringList cells{Statistics()->Table()->verticalHeaderItem(row)->text()};
        for (int column = 0; column < 4; ++column) {
            cells << Statistics()->Table()->item(row, column)->text();
        }
        return cells;
    }

    // Answers the question Reset asks, once it is shown.
    void ClickResetAndAnswer(QMessageBox::StandardButton answer) {
        ClickResetAndAnswer([answer](QMessageBox& question) { question.button(answer)->click(); });
    }
    void ClickResetAndAnswer(const std::function<void(QMessageBox&)>& answer) {
        QTimer::singleShot(0, [answer] {
            auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(question, nullptr);
            answer(*question);
        });
        QTest::mouseClick(Statistics()->ResetButton(), Qt::LeftButton);
    }

    void WriteRecord(const std::string& text) {
        WriteFile(userData->Record().FilePath(), text, TFolder::Make);
    }

    // What a screen reader hears of each cell of a row of the statistics; none where the table or
    // a cell has no accessible interface.
    QStringList Spoken(int row) const {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Statistics()->Table());
        QStringList cells;
        if (table == nullptr || table->tableInterface() == nullptr) {
            return cells;
        }
        for (int column = 0; column < 4; ++column) {
            QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
            cells << (cell != nullptr ? cell->text(QAccessible::Name) : QString());
        }
        return cells;
    }

    void FinishAGame() {
        Restore({"1", "0", "0", "0", "0"});
        Key(Qt::Key_1);
        Key(Qt::Key_T);
    }
};

TEST_F(KeptDataWindowTest, FinishedGamesAreCountedAndShownAsTheyEnd) {
    form->PlayerGrp->SetItemIndex(2);  // Human vs. Computer
    form->SetComputerStrength(TComputerStrength::Beginner);
    Restore({"1", "0", "0", "0", "0"});
    Key(Qt::Key_1);
    Key(Qt::Key_T);
    ASSERT_EQ(form->Panel1->Caption(), "Human wins!");
    EXPECT_EQ(Statistics(), nullptr) << "made only when first shown";

    Key(Qt::Key_S);
    ASSERT_NE(Statistics(), nullptr);
    EXPECT_TRUE(Statistics()->isVisible());
    EXPECT_EQ(Statistics()->windowTitle(), "Statistics");
    EXPECT_EQ(Statistics()->Summary()->text(), "1 game finished.");
    EXPECT_FALSE(Statistics()->Notice()->isVisibleTo(Statistics()));
    ASSERT_EQ(Statistics()->Table()->rowCount(), 1);
    const QString rowName = QStringLiteral("Human vs. Computer, Last token taker wins, Beginner");
    EXPECT_EQ(Row(0), (QStringList{rowName, "1", "1", "0", "0"}));

    EXPECT_EQ(Spoken(0), (QStringList{rowName + ": 1 game played", rowName + ": won 1 game",
                                      rowName + ": lost 0 games", rowName + ": 0 assisted games"}));

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Restore({"1", "0", "0", "0", "0"});
    Key(Qt::Key_H);
    Key(Qt::Key_T);
    EXPECT_EQ(Row(0), (QStringList{rowName, "2", "1", "0", "1"})) << "the open window follows";

    form->PlayerGrp->SetItemIndex(0);
    Restore({"2", "0", "0", "0", "0"});
    Key(Qt::Key_1);
    Key(Qt::Key_T);
    Key(Qt::Key_1);
    Key(Qt::Key_T);
    Restore({"2", "0", "0", "0", "0"});  // a game left unfinished is not counted
    Key(Qt::Key_1);
    Key(Qt::Key_T);
    Restore({"2", "0", "0", "0", "0"});
    ASSERT_EQ(Statistics()->Table()->rowCount(), 2);
    EXPECT_EQ(Row(0), (QStringList{"Human 1 vs. Human 2, Last token taker wins", "1", "Human #1: 0",
                                   "Human #2: 1", "0"}));
    EXPECT_EQ(Statistics()->Summary()->text(), "3 games finished.");
}

TEST_F(KeptDataWindowTest, ResetAsksBeforeItClears) {
    Restore({"1", "0", "0", "0", "0"});
    Key(Qt::Key_1);
    Key(Qt::Key_T);
    const auto [menu, statistics] = MenuItem(QStringLiteral("Statistics"));
    ASSERT_NE(statistics, nullptr);
    EXPECT_TRUE(statistics->isEnabled());
    statistics->trigger();
    CloseMenu(menu);
    ASSERT_NE(Statistics(), nullptr);
    EXPECT_TRUE(Statistics()->isVisible());
    ASSERT_EQ(Statistics()->Table()->rowCount(), 1);
    ClickResetAndAnswer([](QMessageBox& question) { QTest::keyClick(&question, Qt::Key_Return); });
    EXPECT_EQ(userData->Record().Read().size(), 1u) << "Return answers No";
    EXPECT_EQ(Statistics()->Table()->rowCount(), 1);
    ClickResetAndAnswer(QMessageBox::No);
    EXPECT_EQ(Statistics()->Table()->rowCount(), 1);
    EXPECT_EQ(userData->Record().Read().size(), 1u);
    ClickResetAndAnswer(QMessageBox::Yes);
    EXPECT_EQ(Statistics()->Table()->rowCount(), 0);
    EXPECT_EQ(Statistics()->Summary()->text(), "No games finished yet.");
    EXPECT_FALSE(Statistics()->ResetButton()->isEnabled());
    EXPECT_TRUE(userData->Record().Read().empty());
}

TEST_F(KeptDataWindowTest, ADamagedRecordIsSaidInTheWindow) {
    WriteRecord("not a record\n");
    EXPECT_NE(StderrText([&] { form->ShowStatistics(); }), "");
    EXPECT_TRUE(Statistics()->Notice()->isVisible());
    EXPECT_TRUE(Statistics()->Notice()->text().contains("could not be read"));
    EXPECT_EQ(Statistics()->Table()->rowCount(), 0);
}

// Each cell speaks its own count, the two humans' wins apart; the line above counts games past
// what a 32-bit number holds (every row full).
TEST_F(KeptDataWindowTest, EachCellSaysWhatItCountsAndTheTotalIsWhole) {
    WriteRecord(
        "NIM record of games, version 1\n"
        "human-human last-taker-wins - 6 3 2 1\n"
        "human-computer last-taker-loses strong 5 1 2 2\n"
        "end\n");
    form->ShowStatistics();
    ASSERT_EQ(Statistics()->Table()->rowCount(), 2);
    EXPECT_EQ(Row(0), (QStringList{"Human 1 vs. Human 2, Last token taker wins", "6", "Human #1: 3",
                                   "Human #2: 2", "1"}));
    const QString humans = QStringLiteral("Human 1 vs. Human 2, Last token taker wins: ");
    EXPECT_EQ(Spoken(0),
              (QStringList{humans + "6 games played", humans + "Human #1 won 3 games",
                           humans + "Human #2 won 2 games", humans + "1 assisted game"}));
    const QString computer = QStringLiteral("Human vs. Computer, Last token taker loses, Strong: ");
    EXPECT_EQ(Spoken(1), (QStringList{computer + "5 games played", computer + "won 1 game",
                                      computer + "lost 2 games", computer + "2 assisted games"}));
    EXPECT_EQ(Statistics()->Summary()->text(), "11 games finished.");

    TRecordTable full;
    for (const TPairing pairing : Pairings) {
        for (const bool loses : {false, true}) {
            for (const TComputerStrength level : ComputerStrengths) {
                full[KeyOf({pairing, loses, level, true, false})] = {LargestRecordCount,
                                                                     LargestRecordCount, 0, 0};
            }
        }
    }
    ASSERT_EQ(full.size(), 18u);
    WriteRecord(FormatRecord(full));
    Statistics()->Refresh();
    EXPECT_EQ(Statistics()->Summary()->text(), "17999999982 games finished.");
}

// The notice tells of the last write: a record that could not be saved is said, and no more once
// a later game is saved.
TEST_F(KeptDataWindowTest, TheNoticeTellsOfTheLastWrite) {
    ASSERT_TRUE(QDir().mkpath(userData->Record().FilePath()));  // a folder in the record's place
    EXPECT_NE(StderrText([&] {
                  FinishAGame();
                  form->ShowStatistics();
              }),
              "");
    EXPECT_TRUE(Statistics()->Notice()->isVisible());
    EXPECT_TRUE(Statistics()->Notice()->text().contains("cannot be saved"));

    ASSERT_TRUE(QDir().rmdir(userData->Record().FilePath()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    FinishAGame();
    EXPECT_EQ(Statistics()->Summary()->text(), "1 game finished.");
    EXPECT_FALSE(Statistics()->Notice()->isVisibleTo(Statistics()));
    EXPECT_EQ(Statistics()->Notice()->text(), "");
}

// A game's end while another NIM holds the lock: the open window shows the game at once, and when
// the record gives the change up at the end of its wait, the window says so without being asked.
TEST(StatisticsWindowTest, AChangeKeptForTheLockIsShownAsItEnds) {
    QTemporaryDir dir;
    TGameRecord record(dir.path(), TGameRecord::RetryInterval);
    TStatisticsWindow window(record, nullptr);
    window.show();
    window.Refresh();
    QLockFile other(record.FilePath() + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock(0));
    QSignalSpy changed(&record, &TGameRecord::Changed);
    bool changedInTime = false;
    const std::string said = StderrText([&] {
        record.Add({TPairing::HumanVsHuman, false, TComputerStrength::Perfect, true, false});
        window.Refresh();  // as the game window does after a game's end
        EXPECT_EQ(window.Summary()->text(), "1 game finished.");
        EXPECT_FALSE(window.Notice()->isVisibleTo(&window));
        changedInTime = changed.wait(10000);
    });
    ASSERT_TRUE(changedInTime);
    EXPECT_NE(said, "");
    EXPECT_TRUE(window.Notice()->isVisibleTo(&window));
    EXPECT_TRUE(window.Notice()->text().contains("another NIM holds its lock"));
    EXPECT_EQ(window.Summary()->text(), "No games finished yet.");
}

TEST_F(KeptDataWindowTest, TheNextRunFindsTheLevelAndThePlacesButStartsAsDescribed) {
    form->SetComputerStrength(TComputerStrength::Fair);
    form->PlayerGrp->SetItemIndex(2);
    form->TypeRGrp->SetItemIndex(1);
    const QRect statisticsPlace(40, 50, 500, 300);
    const QRect helpPlace(60, 70, 420, 380);
    form->ShowStatistics();
    Statistics()->setGeometry(statisticsPlace);
    Key(Qt::Key_Escape);
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_F1);
    auto* help = form->findChild<THelpWindow*>();
    ASSERT_NE(help, nullptr);
    help->setGeometry(helpPlace);

    Run();
    EXPECT_EQ(form->ComputerStrength(), TComputerStrength::Fair);
    EXPECT_EQ(form->PlayerGrp->ItemIndex(), 0);
    EXPECT_EQ(form->TypeRGrp->ItemIndex(), 0);
    EXPECT_EQ(form->size(), TForm1::DesignClientSize);
    EXPECT_EQ(form->Coach(), nullptr) << "the coach was not open: not made at start-up";
    EXPECT_FALSE(AboutLine().contains("Computer")) << "between two humans";
    form->PlayerGrp->SetItemIndex(2);
    EXPECT_TRUE(AboutLine().endsWith(" · Computer: Fair"));
    const auto [menu, strength] = MenuItem(QStringLiteral("Computer strength"));
    ASSERT_NE(strength, nullptr);
    QStringList checked;
    for (const QAction* level : strength->menu()->actions()) {
        if (level->isChecked()) {
            checked << level->text();
        }
    }
    EXPECT_EQ(checked, QStringList{"Fair"}) << "the kept level checked in the board's menu";
    CloseMenu(menu);
    form->ShowStatistics();
    EXPECT_EQ(Statistics()->geometry(), statisticsPlace);
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(form->findChild<THelpWindow*>()->geometry(), helpPlace);
}

// The coach as the last run left it: open or not (made at start-up only when it was open), its
// check box, and the place the player chose, over the board too.
TEST_F(KeptDataWindowTest, TheNextRunFindsTheCoachAsItWasLeft) {
    const auto coach = [&] { return form->Coach(); };
    QTest::keyClick(form.get(), Qt::Key_C);
    ASSERT_NE(coach(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(coach()));
    coach()->ShowMovesBox()->setChecked(true);
    const QRect place(QPoint(2, 3), coach()->size());
    ASSERT_FALSE(place.intersects(Board()));
    coach()->setGeometry(place);

    Run();
    ASSERT_NE(coach(), nullptr) << "open when the last run ended";
    EXPECT_TRUE(coach()->isVisible());
    EXPECT_TRUE(coach()->ShowMovesBox()->isChecked());
    EXPECT_EQ(coach()->geometry(), place);
    EXPECT_EQ(coach()->Table()->item(0, 1)->text().toInt(), RowSizes(form->Game().State().Rows)[0])
        << "showing the first game";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }))
        << "the keys still play the game";

    const QRect overTheBoard(Board().topLeft() + QPoint(10, 10), coach()->size());
    ASSERT_TRUE(form->screen()->availableGeometry().contains(overTheBoard));
    coach()->setGeometry(overTheBoard);
    Run();
    ASSERT_NE(coach(), nullptr);
    EXPECT_EQ(coach()->geometry(), overTheBoard);

    QTest::keyClick(form.get(), Qt::Key_C);
    EXPECT_FALSE(coach()->isVisible());
    Run();
    EXPECT_EQ(coach(), nullptr) << "closed when the last run ended";
    QTest::keyClick(form.get(), Qt::Key_C);
    ASSERT_NE(coach(), nullptr);
    EXPECT_TRUE(coach()->ShowMovesBox()->isChecked());
}

// A kept place is taken as it is while its title bar is on a screen; moved the least way that
// brings the title bar into the screen's free area when it is not; and not taken at all when it
// lies on no screen (the window then opens beside the game), its size kept in each case.
TEST_F(KeptDataWindowTest, AKeptPlaceIsTakenOnlyWhereItsTitleBarCanBeReached) {
    const QRect area = form->screen()->availableGeometry();
    const QRect offTheTop(area.left() + 100, area.top() - 200, 400, 300);
    const QRect offTheRight(area.right() - 75, area.top() + 50, 500, 300);
    const QRect onNoScreen(area.right() + 2000, area.bottom() + 2000, 400, 300);
    userData->Settings().SetWindowPlace(TKeptWindow::Help, offTheTop);
    userData->Settings().SetWindowPlace(TKeptWindow::Statistics, offTheRight);
    userData->Settings().SetWindowPlace(TKeptWindow::Coach, onNoScreen);
    Run();
    const QMargins frame = FrameMargins(*form);  // the stand-in for the side windows' own

    QTest::keyClick(form.get(), Qt::Key_F1);
    auto* help = form->findChild<THelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->geometry(),
              QRect(QPoint(offTheTop.left(), area.top() + frame.top()), offTheTop.size()));
    help->close();

    form->ShowStatistics();
    EXPECT_EQ(
        Statistics()->geometry(),
        QRect(QPoint(area.right() + 1 - frame.right() - offTheRight.width(), offTheRight.top()),
              offTheRight.size()));
    Statistics()->close();

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_C);
    ASSERT_NE(form->Coach(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Coach()));
    EXPECT_TRUE(area.contains(form->Coach()->frameGeometry()))
        << "coach at " << form->Coach()->x() << "," << form->Coach()->y();
}

}  // namespace
