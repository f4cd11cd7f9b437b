// Start-up at the floor, counted: NIM started as main() starts it (in German, whose translations
// both NIM and Qt have), up to its first game on screen, makes no window but the main window and
// the hidden setup dialog, and the coach only when it was open as NIM last closed; and the only
// file it reads is the settings: not the record of games, which is there, nor any translation,
// whether NIM's (compiled in) or Qt's. Every path the process asks to open is noted
// (file_open_log.h), those that fail too; the system's own files (fonts, plugins) are not NIM's
// and not counted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "file_open_log.h"
#include "io_helpers.h"
#include "qstring_print.h"
#include "setup/U_Setup.h"
#include "store/user_data.h"
#include "ui/U_Main.h"
#include "ui/language.h"

namespace {

struct TStartCase {
    const char* Name;
    const char* Settings;  // the settings file's text; none when null
    QSet<QString> Windows;
};

void PrintTo(const TStartCase& c, std::ostream* out) {
    *out << c.Name;
}

QSet<QString> WindowNames(const QSet<QWidget*>& windows) {
    QSet<QString> names;
    for (const QWidget* window : windows) {
        names.insert(window->objectName());
    }
    return names;
}

class StartUpTest : public testing::TestWithParam<TStartCase> {};

TEST_P(StartUpTest, MakesTheFirstFramesWindowsAndReadsOnlyTheSettings) {
    const QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString dataFolder = home.filePath(QStringLiteral("data/NIM"));
    const QString settingsFile = home.filePath(QStringLiteral("config/NIM/nimgame.conf"));
    WriteFile(dataFolder + QStringLiteral("/statistics.txt"),
              "NIM record of games, version 1\nhuman-human last-taker-wins - 1 1 0 0\nend\n",
              TFolder::Make);
    if (GetParam().Settings != nullptr) {
        WriteFile(settingsFile, GetParam().Settings, TFolder::Make);
    }
    const QList<QWidget*> before = QApplication::topLevelWidgets();

    std::vector<std::string> opened;
    QSet<QWidget*> made;
    {
        const TFileOpenLog log;
        const TTranslations translations(QStringList{QStringLiteral("de")});
        TUserData userData(dataFolder, settingsFile);
        TSetupDlg SetupDlg;
        TForm1 Form1(SetupDlg, TNimGame::DefaultComputerPause, &userData);
        Form1.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Form1.Game().BoardExists(); }));
        QCoreApplication::processEvents();
        opened = log.Paths();
        const QList<QWidget*> after = QApplication::topLevelWidgets();
        made = QSet<QWidget*>(after.begin(), after.end()) -
               QSet<QWidget*>(before.begin(), before.end());
        EXPECT_EQ(WindowNames(made), GetParam().Windows);
    }

    QStringList inTheUsersFolders;
    QStringList translations;
    for (const std::string& path : opened) {
        const QString file = QDir::cleanPath(QString::fromStdString(path));
        if (file.startsWith(home.path() + u'/')) {
            inTheUsersFolders << file;
        }
        if (file.endsWith(QLatin1String(".qm"))) {
            translations << file;
        }
    }
    if (GetParam().Settings != nullptr) {
        EXPECT_TRUE(inTheUsersFolders.contains(settingsFile)) << "the settings are not read";
    }
    // The settings' folder holds their file and, when a change is written (the coach's new place),
    // its lock and the file being saved.
    const QString settingsFolder = QFileInfo(settingsFile).path();
    inTheUsersFolders.removeIf([&](const QString& file) {
        return file == settingsFolder || file.startsWith(settingsFolder + u'/');
    });
    EXPECT_EQ(inTheUsersFolders, QStringList()) << "only the settings are read";
    EXPECT_EQ(translations, QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StartUpTest,
    testing::Values(
        TStartCase{"FirstStart", nullptr, {"Form1", "SetupDlg"}},
        TStartCase{"KeptSettings",
                   "[computer]\nstrength=strong\n[windows]\nhelp=@Rect(10 10 400 300)\n",
                   {"Form1", "SetupDlg"}},
        TStartCase{"CoachKeptOpen", "[coach]\nopen=true\n", {"Form1", "SetupDlg", "CoachWindow"}}),
    [](const testing::TestParamInfo<TStartCase>& info) { return std::string(info.param.Name); });

}  // namespace
