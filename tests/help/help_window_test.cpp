// The help window: one per owner, brought to the front each time it is asked for, closed by
// Escape (over a real main window, whose own Escape must not get in the way) and by its Close
// button, scrolling when small, and holding, as a screen reader reads it, how to win first, then
// every key of the key table in the table's order and a line each, beside the rules, the version,
// the licence and the address for reports, whose link opens in a browser or, with none, shows the
// address.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <memory>
#include <utility>
#include <vector>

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

// The key table as a screen reader reads it: a line a key, the key and what it does parted by
// blank space, under a line of the headings; no cell markers (U+FDD0, U+FDD1) anywhere.
TEST_F(HelpWindowTest, ReadsTheKeyTableAsALineAKeyWithWhatItDoes) {
    const QString text = ReadAloud(ShowHelpWindow(owner).Text());
    EXPECT_FALSE(text.contains(QChar(0xFDD0))) << "a cell marker in the text read";
    EXPECT_FALSE(text.contains(QChar(0xFDD1))) << "a frame's end marker in the text read";
    const auto line = [](const QString& key, const QString& doing) {
        return QRegularExpression(
            QStringLiteral("^%1\\s+%2$")
                .arg(QRegularExpression::escape(key), QRegularExpression::escape(doing)),
            QRegularExpression::MultilineOption);
    };
    EXPECT_TRUE(text.contains(line("Keys", "What they do")));
    for (const TKeyBinding& binding : MainWindowKeys()) {
        const QString key = QString::fromUtf8(binding.KeysLabel.data(), binding.KeysLabel.size());
        const QString doing = QString::fromUtf8(binding.Help.data(), binding.Help.size());
        EXPECT_TRUE(text.contains(line(key, doing))) << "no line of its own: " << binding.KeysLabel;
    }
}

// The link to where problems are reported, taken by keyboard: opened by the web browser where one
// can open it; otherwise the address stands under the text, selected and with the keyboard, for
// copying.
TEST_F(HelpWindowTest, TheReportLinkOpensInTheBrowserOrShowsTheAddress) {
    for (const bool browserOpens : {true, false}) {
        SCOPED_TRACE(browserOpens ? "a browser opens" : "no browser");
        QList<QUrl> opened;
        auto help = std::make_unique<THelpWindow>(&owner, [&](const QUrl& address) {
            opened << address;
            return browserOpens;
        });
        help->ShowAndRaise();
        ASSERT_TRUE(BecomesActive(*help));
        QTest::keyClick(help->Text(), Qt::Key_Tab);
        QTest::keyClick(help->Text(), Qt::Key_Return);

        EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromLatin1(IssuesAddress))});
        QLineEdit* shown = help->ShownAddress();
        if (browserOpens) {
            EXPECT_EQ(shown, nullptr);
            continue;
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->isReadOnly());
        EXPECT_EQ(shown->selectedText(), QString::fromLatin1(IssuesAddress));
        EXPECT_EQ(QApplication::focusWidget(), shown);
        EXPECT_FALSE(shown->accessibleName().isEmpty());
    }
}

std::vector<QString>& ReceivedMessages() {
    static std::vector<QString> received;
    return received;
}

void RecordMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    ReceivedMessages().push_back(text);
}

// Where no program can open a web address (none on the path, no $BROWSER), nothing is asked of Qt,
// which would say so on standard error and open nothing.
TEST(OpenInWebBrowser, WithNoBrowserOpensNothingAndPrintsNothing) {
    const QTemporaryDir emptyFolder;
    const std::pair<const char*, QByteArray> saved[] = {
        {"PATH", qgetenv("PATH")},
        {"BROWSER", qgetenv("BROWSER")},
        {"DEFAULT_BROWSER", qgetenv("DEFAULT_BROWSER")}};
    qputenv("PATH", QFile::encodeName(emptyFolder.path()));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    const QtMessageHandler before = qInstallMessageHandler(&RecordMessage);

    const bool opened = OpenInWebBrowser(QUrl(QString::fromLatin1(IssuesAddress)));

    qInstallMessageHandler(before);
    for (const auto& [name, value] : saved) {
        if (!value.isEmpty()) {
            qputenv(name, value);
        }
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(ReceivedMessages(), std::vector<QString>{});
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
