// The windows beside the game (help, statistics, coach, lessons), each closed in each of its ways:
// while shown, each is the game window's transient child; closed, each gives the keyboard back to
// the game window, whose keys work again at once; while it has the keyboard, the game's keys play
// from it, but for the keys it uses itself. On a screen with room, each first opens beside the
// game, not over it nor over another side window, unless it was given a place of its own (a kept
// one).
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "store/game_record.h"
#include "ui/coach_window.h"
#include "ui/help_window.h"
#include "ui/lessons_window.h"
#include "ui/statistics_window.h"
#include "window_fixture.h"

namespace {

void PressCloseButton(QWidget& window) {
    QTest::mouseClick(window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close),
                      Qt::LeftButton);
}

struct TClosing {
    const char* Window;
    const char* How;
    std::function<QWidget&()> Open;
    std::function<void(QWidget&)> Close;
};

class SideWindowTest : public WindowTest {
  protected:
    QTemporaryDir dir;
    TGameRecord record{dir.path()};

    static bool BecomesActive(const QWidget& window) {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
    }

    // Opens the window, checks that it is the game's transient child, closes it, then checks
    // that the game's keys work.
    void OpenCloseAndPlay(const TClosing& closing) {
        QWidget& window = closing.Open();
        ASSERT_TRUE(BecomesActive(window));
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(window.windowHandle()->transientParent(), form.windowHandle());
        closing.Close(window);
        EXPECT_FALSE(window.isVisible());
        ASSERT_TRUE(BecomesActive(form));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        PressInFocus(Qt::Key_1);
        EXPECT_EQ(MarkedCount(state().Rows), 1);
        PressInFocus(Qt::Key_Escape);
        ASSERT_EQ(MarkedCount(state().Rows), 0);
    }

    TStatisticsWindow& ShowStatistics() {
        auto* window = form.findChild<TStatisticsWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (window == nullptr) {
            window = new TStatisticsWindow(record, &form);
        }
        window->Refresh();
        window->ShowAndRaise();
        return *window;
    }

    // The coach as the game opens it, by its key; then the player goes over to it.
    TCoachWindow& ShowCoach() {
        PressInFocus(Qt::Key_C);
        TCoachWindow& coach = *form.Coach();
        coach.activateWindow();
        return coach;
    }

    TLessonsWindow& ShowLessons() {
        PressInFocus(Qt::Key_P);
        TLessonsWindow& lessons = *form.LessonsWindow();
        lessons.activateWindow();
        return lessons;
    }
};

TEST_F(SideWindowTest, ClosingASideWindowGivesTheKeyboardBackToTheGame) {
    const auto help = [this]() -> QWidget& { return ShowHelpWindow(form); };
    const auto statistics = [this]() -> QWidget& { return ShowStatistics(); };
    const auto coach = [this]() -> QWidget& { return ShowCoach(); };
    const auto lessons = [this]() -> QWidget& { return ShowLessons(); };
    const std::vector<TClosing> closings{
        {"help", "Escape", help, [](QWidget&) { PressInFocus(Qt::Key_Escape); }},
        {"help", "Close", help, PressCloseButton},
        {"statistics", "Escape", statistics, [](QWidget&) { PressInFocus(Qt::Key_Escape); }},
        {"statistics", "Close", statistics, PressCloseButton},
        {"coach", "Escape", coach, [](QWidget&) { PressInFocus(Qt::Key_Escape); }},
        {"coach", "C", coach, [](QWidget&) { PressInFocus(Qt::Key_C); }},
        {"lessons", "Escape", lessons, [](QWidget&) { PressInFocus(Qt::Key_Escape); }},
        {"lessons", "P", lessons, [](QWidget&) { PressInFocus(Qt::Key_P); }},
    };
    Restore({"3", "0", "0", "0", "0"});
    ASSERT_TRUE(BecomesActive(form));
    for (const TClosing& closing : closings) {
        SCOPED_TRACE(std::string(closing.Window) + " closed by " + closing.How);
        OpenCloseAndPlay(closing);
    }
}

// From a side window the game's keys play the game; Escape closes the window and leaves the marks,
// Tab moves the focus within it, Space presses its focused button, and Return does not press the
// game's.
TEST_F(SideWindowTest, TheGamesKeysPlayFromASideWindowButForItsOwnKeys) {
    struct TWindow {
        const char* Name;
        std::function<QWidget&()> Open;
        std::function<QAbstractButton*(QWidget&)> Button;  // the one Space presses
    };
    const auto closeButton = [](QWidget& window) -> QAbstractButton* {
        return window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    };
    const std::vector<TWindow> windows{
        {"help", [this]() -> QWidget& { return ShowHelpWindow(form); }, closeButton},
        {"statistics", [this]() -> QWidget& { return ShowStatistics(); }, closeButton},
        {"coach", [this]() -> QWidget& { return ShowCoach(); },
         [](QWidget& coach) -> QAbstractButton* { return coach.findChild<QCheckBox*>(); }},
    };
    for (const TWindow& w : windows) {
        SCOPED_TRACE(w.Name);
        Restore({"3", "4", "5", "0", "0"});
        QWidget& window = w.Open();
        ASSERT_TRUE(BecomesActive(window));
        for (const Qt::Key key : {Qt::Key_2, Qt::Key_2, Qt::Key_Backspace, Qt::Key_Return}) {
            PressInFocus(key);
        }
        EXPECT_EQ(Marked(), (TMarkedTokens{{}, {3}, {}, {}, {}}));
        EXPECT_EQ(Log(), QStringList{}) << "Return pressed nothing of the game's";
        PressInFocus(Qt::Key_T);
        EXPECT_EQ(Log(), QStringList{"Human #1 takes 1 token from row 2"});
        PressInFocus(Qt::Key_1);
        PressInFocus(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->window(), &window) << "Tab moved within it";
        EXPECT_EQ(QApplication::activeWindow(), &window);

        PressInFocus(Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(Marked(), (TMarkedTokens{{2}, {}, {}, {}, {}}));
        ASSERT_TRUE(BecomesActive(form));

        w.Open();
        ASSERT_TRUE(BecomesActive(window));
        QAbstractButton* button = w.Button(window);
        ASSERT_NE(button, nullptr);
        button->setFocus();
        const bool checked = button->isChecked();
        PressInFocus(Qt::Key_Space);
        EXPECT_TRUE(button->isCheckable() ? button->isChecked() != checked : !window.isVisible());
        window.close();
        ASSERT_TRUE(BecomesActive(form));
    }
}

// Run by ui_tests_wide_screen, on an offscreen screen with room beside the game.
TEST_F(SideWindowTest, OnAWideScreenEachOpensBesideTheGameUnlessGivenAPlace) {
    const QRect available = form.screen()->availableGeometry();
    if (available.width() < 2 * form.frameGeometry().width() + 100) {
        GTEST_SKIP() << "needs a screen with room beside the game";
    }
    form.move(available.topLeft());  // where a window placed by no one would open too
    struct TOpening {
        const char* Window;
        std::function<QWidget&()> Open;
    };
    const std::vector<TOpening> openings{
        {"help", [this]() -> QWidget& { return ShowHelpWindow(form); }},
        {"statistics", [this]() -> QWidget& { return ShowStatistics(); }},
        {"coach", [this]() -> QWidget& { return ShowCoach(); }},
        {"lessons", [this]() -> QWidget& { return ShowLessons(); }},
    };
    for (const TOpening& opening : openings) {
        SCOPED_TRACE(opening.Window);
        QWidget& window = opening.Open();
        EXPECT_FALSE(window.frameGeometry().intersects(form.frameGeometry()))
            << "opened at " << window.x() << "," << window.y();
        EXPECT_TRUE(available.contains(window.frameGeometry()));
        window.close();
    }
    auto* placed = new TStatisticsWindow(record, &form);
    placed->move(available.topLeft() + QPoint(5, 5));
    placed->ShowAndRaise();
    EXPECT_EQ(placed->pos(), available.topLeft() + QPoint(5, 5));
}

// Run by ui_tests_wide_screen: open together, the side windows stand beside the game and none over
// another.
TEST_F(SideWindowTest, OnAWideScreenTheSideWindowsOpenClearOfEachOther) {
    const QRect available = form.screen()->availableGeometry();
    if (available.width() < 2 * form.frameGeometry().width() + 100) {
        GTEST_SKIP() << "needs a screen with room beside the game";
    }
    form.move(available.topLeft());
    std::vector<QWidget*> opened{&ShowHelpWindow(form), &ShowStatistics(), &ShowCoach()};
    for (std::size_t i = 0; i < opened.size(); ++i) {
        const QRect frame = opened[i]->frameGeometry();
        SCOPED_TRACE(opened[i]->objectName().toStdString());
        EXPECT_TRUE(available.contains(frame));
        EXPECT_FALSE(frame.intersects(form.frameGeometry()));
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(frame.intersects(opened[j]->frameGeometry()))
                << "over " << opened[j]->objectName().toStdString();
        }
    }
}

}  // namespace
