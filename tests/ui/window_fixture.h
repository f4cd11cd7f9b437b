// A shown main window with its setup dialog on a short computer pause, and helpers that act on it
// as a player does: presses on the tokens' places, clicks on the buttons, typed counts, keys in the
// focused widget, a closed menu, and work done while the setup dialog is open. Beside it, what any
// main window shows as the tests read it (what it says, its rows, its result, its about line), the
// marked tokens of a board as the tests compare them, the coach's binary table as shown and as a
// board should show it, a second window whose computer moves slowly enough to act on it in the
// middle of its move, and a window with kept data of its own, run anew as the program's next run.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "platform/radio_group.h"
#include "platform/string_grid.h"
#include "qstring_print.h"
#include "setup/U_Setup.h"
#include "store/user_data.h"
#include "ui/U_Main.h"
#include "ui/announcer.h"
#include "ui/binary_table.h"
#include "ui/board_panel.h"

// Puts the counts into the setup dialog's grid, row by row.
inline void SetBoardCounts(TSetupDlg& setup, const std::array<std::string, 5>& counts) {
    for (int row = 0; row < 5; ++row) {
        setup.Boardgrid->SetCells(1, row + 1, counts[row]);
    }
}

// Presses the key in the widget that has the keyboard focus, as a player's key goes.
inline void PressInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The marked tokens of a board: for each row, the places of its marked tokens, left to right.
using TMarkedTokens = std::vector<std::vector<int>>;

inline TMarkedTokens MarkedTokens(const TRows& rows) {
    TMarkedTokens marked;
    for (const TRowRec& row : rows) {
        std::vector<int>& places = marked.emplace_back();
        for (int i = 0; i < static_cast<int>(row.Tokens.size()); ++i) {
            if (IsSelected(*row.Tokens[i])) {
                places.push_back(i);
            }
        }
    }
    return marked;
}

inline int MarkedCount(const TRows& rows) {
    const TMarkedTokens marked = MarkedTokens(rows);
    return std::accumulate(marked.begin(), marked.end(), 0,
                           [](int count, const std::vector<int>& row) {
                               return count + static_cast<int>(row.size());
                           });
}

// Closes a menu that deletes itself on closing, and lets it be deleted now.
inline void CloseMenu(QMenu* menu) {
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the window says while act runs and the event loop catches up after it, one message each.
inline QStringList Spoken(TForm1& form, const std::function<void()>& act) {
    QCoreApplication::processEvents();
    QSignalSpy spoken(&form.Announcer(), &TAnnouncer::Announced);
    act();
    QCoreApplication::processEvents();
    QStringList messages;
    for (const QList<QVariant>& arguments : spoken) {
        messages << arguments[0].toString();
    }
    return messages;
}

inline std::array<int, NbrRows> Sizes(const TForm1& form) {
    return RowSizes(form.Game().State().Rows);
}

// The board's message: the result once the game is over.
inline QString Result(const TForm1& form) {
    return form.Panel1->Caption();
}

// The status bar's line about the game being played.
inline QString AboutLine(const TForm1& form) {
    return form.StatusBar1->findChild<QLabel*>(QStringLiteral("StatusPanel"))->text();
}

// The coach's binary table as read row by row, cells apart by a blank: "Row 3 5 0 0 1 0 1".
inline QStringList TableRows(const TBinaryTable& table) {
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            cells << table.item(row, column)->text();
        }
        rows << cells.join(u' ');
    }
    return rows;
}

// The table's rows for a board: each row's count and digits, then the nim-sum's digits.
inline QStringList BoardRows(const std::array<int, NbrRows>& sizes) {
    const auto digits = [](int value) {
        QStringList bits;
        for (int place = 16; place > 0; place /= 2) {
            bits << QString::number((value & place) != 0 ? 1 : 0);
        }
        return bits.join(u' ');
    };
    QStringList rows;
    int nimSum = 0;
    for (int row = 0; row < NbrRows; ++row) {
        rows << QStringLiteral("Row %1 %2 %3").arg(row + 1).arg(sizes[row]).arg(digits(sizes[row]));
        nimSum ^= sizes[row];
    }
    return rows << "Nim-sum  " + digits(nimSum);
}

class WindowTest : public testing::Test {
  protected:
    static constexpr std::chrono::milliseconds Pause{2};

    TSetupDlg setup{nullptr, 1215u};
    TForm1 form{setup, Pause};

    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_TRUE(QTest::qWaitFor([&] { return game().BoardExists(); }));
    }

    const TNimGame& game() const { return form.Game(); }
    const TGameState& state() const { return game().State(); }

    void SetCounts(const std::array<std::string, 5>& counts) { SetBoardCounts(setup, counts); }

    // Sets the counts and starts a game on them with Restore game.
    void Restore(const std::array<std::string, 5>& counts) {
        SetCounts(counts);
        QTest::mouseClick(form.RestoreBtn, Qt::LeftButton);
    }

    QPoint Centre(int row, int index) const {
        const TShape& token = *state().Rows.at(row).Tokens.at(index);
        return {token.Left + token.Width / 2, token.Top + token.Height / 2};
    }

    void Press(int row, int index, Qt::KeyboardModifiers keys = {},
               Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form.Panel1, button, keys, Centre(row, index));
    }

    void ClickTake() { QTest::mouseClick(form.TakeBtn, Qt::LeftButton); }

    // Takes the tokens first to last of a row by mouse: a press on the first, a Shift-press on the
    // last, then Take.
    void TakeByMouse(int row, int first, int last) {
        Press(row, first);
        if (last != first) {
            Press(row, last, Qt::ShiftModifier);
        }
        ClickTake();
    }

    // Runs whileOpen with the setup dialog open, then closes it by OK or by its close box.
    void WithDialogOpen(const std::function<void()>& whileOpen, bool ok) {
        bool ran = false;
        QTimer::singleShot(0, &setup, [&] {
            whileOpen();
            ran = true;
            if (ok) {
                QTest::mouseClick(setup.OKBtn, Qt::LeftButton);
            } else {
                setup.close();
            }
        });
        QTest::mouseClick(form.NewGameBtn, Qt::LeftButton);
        ASSERT_TRUE(ran);
    }

    void WaitForComputer() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !game().ComputerMoving(); }));
    }

    std::array<int, NbrRows> Sizes() const { return ::Sizes(form); }
    TMarkedTokens Marked() const { return MarkedTokens(state().Rows); }

    QString Turn() const { return form.HumanRGrp->title(); }
    QString Result() const { return ::Result(form); }
    QString AboutLine() const { return ::AboutLine(form); }
    QStringList Log() const {
        QStringList lines;
        for (int i = 0; i < form.PlayList->count(); ++i) {
            lines << form.PlayList->item(i)->text();
        }
        return lines;
    }

    QStringList Spoken(const std::function<void()>& act) { return ::Spoken(form, act); }
};

// A WindowTest whose window is also the active one, so that keys reach its focused widget.
class ActiveWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

// An active window, and beside it a second main window on the same setup dialog whose computer's
// pause outlasts any test: StartSlowComputerMove leaves that window shown, active and in the middle
// of the computer's opening move, one token marked and nothing taken yet.
class SlowComputerTest : public ActiveWindowTest {
  protected:
    TForm1& slow() { return *slow_; }

    // Made only here: a window made takes the setup dialog for its own.
    void StartSlowComputerMove(const std::array<std::string, 5>& counts) {
        slow_.emplace(setup, std::chrono::hours(1));
        slow_->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return slow_->Game().BoardExists(); }));
        slow_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*slow_));
        SetCounts(counts);
        slow_->PlayerGrp->SetItemIndex(1);  // Computer vs. Human: the computer opens
        ASSERT_TRUE(slow_->Game().ComputerMoving());
    }

  private:
    std::optional<TForm1> slow_;
};

// A window whose kept data (record and settings) live in a folder of the test's own, started anew
// by Run as the next run of the program would start.
class KeptDataTest : public testing::Test {
  protected:
    QTemporaryDir dir;
    TSetupDlg setup{nullptr, 1215u};
    std::unique_ptr<TUserData> userData;
    std::unique_ptr<TForm1> form;

    void SetUp() override { Run(); }

    // Ends the run before, as quitting does (its window closed first), and starts a run of the
    // program: its kept data read afresh, its window shown.
    void Run() {
        if (form) {
            form->close();
        }
        form.reset();
        userData.reset();
        userData = std::make_unique<TUserData>(dir.filePath(QStringLiteral("data/NIM")),
                                               dir.filePath(QStringLiteral("config/nimgame.conf")));
        form = std::make_unique<TForm1>(setup, std::chrono::milliseconds(2), userData.get());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Game().BoardExists(); }));
    }

    QStringList Spoken(const std::function<void()>& act) { return ::Spoken(*form, act); }
    std::array<int, NbrRows> Sizes() const { return ::Sizes(*form); }
    QString Result() const { return ::Result(*form); }
    QString AboutLine() const { return ::AboutLine(*form); }
};
