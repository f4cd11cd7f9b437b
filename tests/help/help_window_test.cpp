// The help window: one per owner, brought to the front each time it is asked for, closed by
// Escape (over a real main window, whose own Escape must not get in the way) and by its Close
// button, scrolling when small, and holding, as a screen reader reads it, how to win first, then
// every key of the key table in the table's order beside the rules, the version, the licence and
// the address for reports.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "ui/help_text.h"
#include "ui/help_window.h"
#include "ui/key_table.h"
#include "ui/window_fixture.h"

namespace {

// The window the keyboard goes to. (QTest::qWaitForWindowActive would also accept a help window
// whose owner is active, the owner being its transient parent.)
bool BecomesActive(const QWidget& window) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

class HelpWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        owner.resize(300, 200);
        owner.show();
        ASSERT_TRUE(BecomesActive(owner));
    }

    QList<THelpWindow*> HelpWindows() const {
        return owner.findChildren<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QWidget owner;
};

TEST_F(HelpWindowTest, OneWindowComesToTheFrontEachTimeItIsAsked) {
    THelpWindow& first = ShowHelpWindow(owner);
    ASSERT_TRUE(BecomesActive(first));
    EXPECT_TRUE(first.isWindow());
    EXPECT_FALSE(first.isModal());

    // Back to the owner, then asked again: the same window, in front again.
    owner.activateWindow();
    ASSERT_TRUE(BecomesActive(owner));
    THelpWindow& second = ShowHelpWindow(owner);
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(HelpWindows().size(), 1);
    EXPECT_TRUE(BecomesActive(first));

    // Closed, then asked again: still the same window, shown again.
    first.close();
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(&ShowHelpWindow(owner), &first);
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(BecomesActive(first));
    EXPECT_EQ(HelpWindows().size(), 1);

    // Minimised, then asked again: restored.
    first.showMinimized();
    ShowHelpWindow(owner);
    EXPECT_FALSE(first.isMinimized());
    EXPECT_EQ(HelpWindows().size(), 1);
}

TEST_F(HelpWindowTest, CloseButtonClosesIt) {
    THelpWindow& help = ShowHelpWindow(owner);
    ASSERT_TRUE(BecomesActive(help));
    auto* buttons = help.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Close), Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
}

TEST_F(HelpWindowTest, ScrollsWhenSmall) {
    THelpWindow& help = ShowHelpWindow(owner);
    help.resize(help.minimumSize());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QApplication::processEvents();
    EXPECT_GT(help.Text()->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(help.Text()->isReadOnly());
}

// Over the real main window, whose Escape unmarks the tokens: in the help window, Escape closes
// the help and leaves the game's marks alone. The help shows the game's icon.
TEST_F(WindowTest, EscapeInTheHelpWindowClosesItAndLeavesTheMarks) {
    Restore({"8", "2", "0", "0", "0"});
    Press(0, 2);
    ASSERT_TRUE(IsSelected(*state().Rows[0].Tokens[2]));

    THelpWindow& help = ShowHelpWindow(form);
    ASSERT_TRUE(BecomesActive(help));
    EXPECT_EQ(help.windowIcon().cacheKey(), form.windowIcon().cacheKey());
    ASSERT_EQ(QApplication::focusWidget(), help.Text());
    QTest::keyClick(help.Text(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(IsSelected(*state().Rows[0].Tokens[2]));
}

// What a screen reader reads: the text of the browser's accessible text interface.
QString ReadAloud(QTextBrowser* text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(text);
    if (accessible == nullptr || accessible->textInterface() == nullptr) {
        return {};
    }
    QAccessibleTextInterface* reader = accessible->textInterface();
    return reader->text(0, reader->characterCount());
}

TEST_F(HelpWindowTest, ReadsEveryKeyOfTheTableInOrderWithTheRulesAndAbout) {
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    THelpWindow& help = ShowHelpWindow(owner);
    const QString text = ReadAloud(help.Text());
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(help.Text()->accessibleName().isEmpty());
    EXPECT_FALSE(help.windowTitle().isEmpty());

    qsizetype from = 0;
    for (const TKeyBinding& binding : MainWindowKeys()) {
        for (const std::string_view part : {binding.KeysLabel, binding.Help}) {
            const QString expected = QString::fromUtf8(part.data(), part.size());
            const qsizetype at = text.indexOf(expected, from);
            EXPECT_NE(at, -1) << "missing, or out of the table's order: " << part;
            if (at != -1) {
                from = at + expected.size();
            }
        }
    }

    for (const char* phrase :
         {"Shift-click", "Tab", "Space", "arrow keys", "Ctrl+Z", "Ctrl+Y", "8 tokens", "30 tokens",
          "version 9.8.7", "MIT License", IssuesAddress}) {
        EXPECT_TRUE(text.contains(QLatin1String(phrase))) << "missing: " << phrase;
    }
}

// The help opens, at its top, with how to win: the coach's method in short (the rows in binary,
// the nim-sum, every column made even) and the end game of "Last token taker loses", before the
// reference.
TEST_F(HelpWindowTest, OpensWithHowToWinBeforeTheReference) {
    THelpWindow& help = ShowHelpWindow(owner);
    const QString text = ReadAloud(help.Text());
    const qsizetype howToWin = text.indexOf(QLatin1String("How to win"));
    const qsizetype rules = text.indexOf(QLatin1String("The rules"));
    ASSERT_NE(howToWin, -1);
    ASSERT_LT(howToWin, rules);
    const QString section = text.mid(howToWin, rules - howToWin);
    for (const char* phrase : {"binary", "nim-sum", "Make every column even",
                               "Last token taker loses", "odd number of rows with one token"}) {
        EXPECT_TRUE(section.contains(QLatin1String(phrase))) << "missing: " << phrase;
    }
    EXPECT_EQ(help.Text()->verticalScrollBar()->value(), 0);
}

// Every caption and item of the game window's controls, read in the help exactly as the window
// shows it, blanks included.
TEST_F(WindowTest, TheHelpNamesTheControlsAsTheWindowShowsThem) {
    QStringList shown = {form.PlayerGrp->title(), form.TypeRGrp->title(), form.TakeBtn->text(),
                         form.NewGameBtn->text(), form.RestoreBtn->text()};
    for (const QWidget* group : {form.PlayerGrp, form.TypeRGrp}) {
        for (const QRadioButton* item : group->findChildren<QRadioButton*>()) {
            shown << item->text();
        }
    }
    ASSERT_EQ(shown.size(), 10);
    const QString text = ReadAloud(ShowHelpWindow(form).Text());
    for (const QString& caption : shown) {
        EXPECT_TRUE(text.contains(caption)) << "missing: " << caption.toStdString();
    }
}

}  // namespace
