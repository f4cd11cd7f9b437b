// The remembered settings: a table of config files, garbage included, each giving what it can and
// the defaults for the rest with one line on standard error, whose words are checked; files that
// are not INI kept aside and never written over; files that cannot be read left alone, a FIFO
// never opened; every setting written and read back by the next run; the folders the user's files
// live in, by the XDG rules; and the lessons' progress, read only when first asked for, with a
// line of its own for what it could not read.
#include "store/user_settings.h"

#include "game/lessons.h"
#include "io_helpers.h"
#include "qstring_print.h"
#include "store/user_data.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <thread>

namespace {

// One config file and what must be read from it. StderrLines is 1 however many entries are bad:
// the wrong types case spoils several and still expects a single line.
struct TSettingsCase {
    const char* Name;
    std::string File;  // the file's text; none at all when empty
    TComputerStrength Strength;
    bool CoachOpen;
    bool ShowWinningMoves;
    std::optional<QRect> HelpPlace;
    int StderrLines;
};

// The literal is split after \x7f because the E that follows is a hex digit and would be taken
// into the escape. It also holds zero bytes, so its length has to come from sizeof, less one for
// the terminator, and not from a search for the end.
constexpr char Garbage[] =
    "\x7f"
    "ELF\x02\x01\x01\0\0\0[[=]\n=\n\xff\xfe strength\n";

TEST(UserSettingsTest, EachFileGivesWhatItCanAndTheDefaultsForTheRest) {
    constexpr auto Perfect = TComputerStrength::Perfect;
    const QRect place(10, 20, 300, 400);
    // The defaults are Perfect, false, false and no place. A bad entry costs only itself: with
    // strength=expert the level falls back to Perfect while open=true still counts. A missing file
    // is no fault and says nothing, but an unknown key is reported even though fair is taken.
    const TSettingsCase cases[] = {
        {"no file", "", Perfect, false, false, std::nullopt, 0},
        {"every setting",
         "[computer]\nstrength=beginner\n[coach]\nopen=true\nshowWinningMoves=true\n"
         "[windows]\nhelp=@Rect(10 20 300 400)\n",
         TComputerStrength::Beginner, true, true, place, 0},
        {"keys NIM does not know", "[computer]\nstrength=fair\nvoice=loud\n[x]\ny=1\n",
         TComputerStrength::Fair, false, false, std::nullopt, 1},
        {"an unknown level", "[computer]\nstrength=expert\n[coach]\nopen=true\n", Perfect, true,
         false, std::nullopt, 1},
        {"a level in capitals", "[computer]\nstrength=Beginner\n", Perfect, false, false,
         std::nullopt, 1},
        {"wrong types",
         "[computer]\nstrength=@Rect(1 2 3 4)\n[coach]\nopen=banana\nshowWinningMoves=1\n"
         "[windows]\nhelp=hello\n",
         Perfect, false, false, std::nullopt, 1},
        {"a size of nothing", "[windows]\nhelp=@Rect(0 0 -5 10)\n", Perfect, false, false,
         std::nullopt, 1},
        {"garbage", std::string(Garbage, sizeof Garbage - 1), Perfect, false, false, std::nullopt,
         1},
        {"a half-written line", "[computer]\nstrength=begi", Perfect, false, false, std::nullopt,
         1},
    };
    for (const TSettingsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nimgame.conf"));
        if (!c.File.empty()) {
            // An ASSERT inside WriteFile returns from that helper only; this wrapper ends the test
            // as well.
            ASSERT_NO_FATAL_FAILURE(WriteFile(path, c.File));
        }
        // The optional lets the settings be built inside the captured call, where the file is read
        // and complaints are made, and still be asked afterwards.
        std::optional<TUserSettings> settings;
        const std::string said = StderrText([&] { settings.emplace(path); });
        EXPECT_EQ(settings->Strength(), c.Strength);
        EXPECT_EQ(settings->CoachOpen(), c.CoachOpen);
        EXPECT_EQ(settings->ShowWinningMoves(), c.ShowWinningMoves);
        EXPECT_EQ(settings->WindowPlace(TKeptWindow::Help), c.HelpPlace);
        // No case names a place for this window, so a help place must not turn up under another
        // window.
        EXPECT_EQ(settings->WindowPlace(TKeptWindow::Statistics), std::nullopt);
        EXPECT_EQ(LineCount(said), c.StderrLines) << said;
    }
}

TEST(UserSettingsTest, EverySettingIsReadBackByTheNextRun) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/NIM/nimgame.conf"));
    const QRect coach(5, 6, 250, 350);
    // A negative left edge is a valid place and must come back unchanged; only the size decides
    // whether a place is kept.
    const QRect statistics(-40, 30, 500, 200);
    {
        // The folders config/NIM do not exist yet, so saving has to make them. The block ends this
        // object's life before the next one reads the file, so the values can only come from disk.
        TUserSettings settings(path);
        settings.SetStrength(TComputerStrength::Strong);
        settings.SetCoachOpen(true);
        settings.SetShowWinningMoves(true);
        settings.SetWindowPlace(TKeptWindow::Coach, coach);
        settings.SetWindowPlace(TKeptWindow::Statistics, statistics);
        settings.SetWindowPlace(TKeptWindow::Help, QRect(0, 0, 0, 0));  // not a size: not kept
    }
    std::optional<TUserSettings> settings;
    // A file NIM wrote itself must be read without complaint, which also shows that the refused
    // help place left nothing bad in it.
    EXPECT_EQ(StderrText([&] { settings.emplace(path); }), "");
    EXPECT_EQ(settings->Strength(), TComputerStrength::Strong);
    EXPECT_TRUE(settings->CoachOpen());
    EXPECT_TRUE(settings->ShowWinningMoves());
    EXPECT_EQ(settings->WindowPlace(TKeptWindow::Coach), coach);
    EXPECT_EQ(settings->WindowPlace(TKeptWindow::Statistics), statistics);
    EXPECT_EQ(settings->WindowPlace(TKeptWindow::Help), std::nullopt);
}

// The line names each key NIM could not read and each it does not know, says what is used instead,
// counts in plural forms and names five keys at most. The folder's name holds a newline and an
// escape sequence, which the line writes as escapes, staying one line.
TEST(UserSettingsTest, TheLineNamesWhatWasNotReadAndWhatIsUsed) {
    struct TLineCase {
        const char* Name;
        std::string File;
        QString Line;  // after "nimgame: " and the file's path
    };
    const TLineCase cases[] = {
        {"one unreadable key", "[computer]\nstrength=expert\n",
         QStringLiteral(
             ": 1 setting could not be read ('computer/strength'); its default is used")},
        {"exactly five",
         "[computer]\nstrength=expert\n[coach]\nopen=banana\nshowWinningMoves=1\n"
         "[windows]\nhelp=hello\ncoach=@Rect(0 0 0 0)\n",
         QStringLiteral(": 5 settings could not be read ('computer/strength', 'coach/open', "
                        "'coach/showWinningMoves', 'windows/help', 'windows/coach'); their "
                        "defaults are used")},
        {"six",
         "[computer]\nstrength=expert\n[coach]\nopen=banana\nshowWinningMoves=1\n"
         "[windows]\nhelp=hello\ncoach=@Rect(0 0 0 0)\nstatistics=1\n",
         QStringLiteral(": 6 settings could not be read ('computer/strength', 'coach/open', "
                        "'coach/showWinningMoves', 'windows/help', 'windows/coach' and 1 more); "
                        "their defaults are used")},
        {"an unreadable key and an unknown one, the level read",
         "[computer]\nstrength=fair\nvoice=loud\n[coach]\nopen=banana\n",
         QStringLiteral(": 1 setting could not be read ('coach/open'); its default is used; 1 "
                        "unknown key left as it is ('computer/voice')")},
        {"unknown keys only", "[x]\ny=1\nz=2\n",
         QStringLiteral(": 2 unknown keys left as they are ('x/y', 'x/z')")},
    };
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("odd\nname\x1b[2J"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("nimgame.conf"));
    const QString shownPath = dir.filePath(QStringLiteral("odd\\nname\\x1b[2J/nimgame.conf"));
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(WriteFile(path, c.File));
        const std::string said = StderrText([&] { TUserSettings settings(path); });
        EXPECT_EQ(QString::fromStdString(said),
                  QStringLiteral("nimgame: ") + shownPath + c.Line + u'\n');
    }
}

// Files QSettings cannot parse: each would give junk keys (a UTF-16 line cut at its first NUL) or
// some of its lines, and be written over at the first change. Each is kept beside as it was, the
// defaults are used, and the new file holds NIM's settings only, read back without a word.
TEST(UserSettingsTest, AFileThatIsNotIniIsKeptAsideAndANewOneStarts) {
    const auto utf16 = [](bool byteOrderMark, const std::u16string& text) {
        std::string bytes = byteOrderMark ? "\xff\xfe" : "";
        for (const char16_t unit : text) {
            bytes += static_cast<char>(unit & 0xff);
            bytes += static_cast<char>(unit >> 8);
        }
        return bytes;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"a section header left open", "[computer\nstrength=fair\n[coach]\nopen=true\n"},
        {"prose", "Remember: the computer plays well.\nTry the coach.\n"},
        {"binary", std::string("\x7f"
                               "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
                               20)},
        {"UTF-16", utf16(true, u"[coach]\r\nopen=true\r\n")},
        {"UTF-16 without its mark or a last newline", utf16(false, u"[coach]\nopen=true")},
    };
    // Each file on its own: a fault in one shows without ending the others.
    const auto check = [](const std::string& text) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nimgame.conf"));
        ASSERT_NO_FATAL_FAILURE(WriteFile(path, text));
        {
            std::optional<TUserSettings> settings;
            const QString said =
                QString::fromStdString(StderrText([&] { settings.emplace(path); }));
            EXPECT_EQ(settings->Strength(), TComputerStrength::Perfect);
            EXPECT_FALSE(settings->CoachOpen());
            const QStringList aside =
                QDir(dir.path()).entryList({QStringLiteral("nimgame.conf.damaged-*")});
            ASSERT_EQ(aside.size(), 1);
            const QString asidePath = dir.filePath(aside.front());
            EXPECT_EQ(said,
                      QStringLiteral("nimgame: ") + path +
                          QStringLiteral(" is not a settings file NIM can read; it is kept as ") +
                          asidePath + QStringLiteral(", and the defaults are used\n"));
            QFile kept(asidePath);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll().toStdString(), text);
            settings->SetStrength(TComputerStrength::Fair);
        }
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), "[computer]\nstrength=fair\n");
        std::optional<TUserSettings> next;
        EXPECT_EQ(StderrText([&] { next.emplace(path); }), "");
        EXPECT_EQ(next->Strength(), TComputerStrength::Fair);
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        check(text);
    }
}

// A folder or a FIFO by the file's name is never opened as the file (a FIFO would hold the start
// until something wrote to it) nor written over; the defaults are used. The FIFO here has a writer
// waiting for a reader, with settings NIM must not read; the test lets it go afterwards.
TEST(UserSettingsTest, AFileThatCannotBeReadIsLeftAlone) {
    QTemporaryDir dir;
    const QString folderPath = dir.filePath(QStringLiteral("folder.conf"));
    ASSERT_TRUE(QDir().mkpath(folderPath));
    const QString fifoPath = dir.filePath(QStringLiteral("fifo.conf"));
    const std::string fifo = fifoPath.toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([fifo] {
        const int file = open(fifo.c_str(), O_WRONLY);
        const std::string text = "[coach]\nopen=true\n";
        EXPECT_EQ(write(file, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        close(file);
    });
    for (const QString& path : {folderPath, fifoPath}) {
        SCOPED_TRACE(path.toStdString());
        std::optional<TUserSettings> settings;
        const QString said = QString::fromStdString(StderrText([&] { settings.emplace(path); }));
        EXPECT_EQ(said,
                  QStringLiteral("nimgame: ") + path +
                      QStringLiteral(
                          " cannot be read; the defaults are used, and changes are not saved\n"));
        EXPECT_FALSE(settings->CoachOpen());
        settings->SetCoachOpen(true);
        settings->SetStrength(TComputerStrength::Beginner);
        EXPECT_EQ(settings->Strength(), TComputerStrength::Beginner);
    }
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    close(reader);
    EXPECT_TRUE(QFileInfo(folderPath).isDir());
    EXPECT_FALSE(QFileInfo(fifoPath).isFile());
}

// XDG_DATA_HOME and XDG_CONFIG_HOME move the files when they hold an absolute path; unset, empty
// or relative (which would give every starting folder a record of its own), they are ignored.
TEST(UserDataTest, TheFoldersFollowTheXdgBaseDirectoryRules) {
    struct TFolderCase {
        const char* Name;
        std::optional<QByteArray> Data, Config;
        QString DataBase, ConfigBase;  // the folders NIM's own are made in
    };
    const QString home = QDir::homePath();
    const TFolderCase cases[] = {
        {"unset", std::nullopt, std::nullopt, home + QStringLiteral("/.local/share"),
         home + QStringLiteral("/.config")},
        {"empty", "", "", home + QStringLiteral("/.local/share"),
         home + QStringLiteral("/.config")},
        {"relative", "rel/data", "./config", home + QStringLiteral("/.local/share"),
         home + QStringLiteral("/.config")},
        {"absolute", "/srv/kept/data/", "/srv/kept/config", QStringLiteral("/srv/kept/data"),
         QStringLiteral("/srv/kept/config")},
    };
    const QByteArray dataBefore = qgetenv("XDG_DATA_HOME");
    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    const bool dataWasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const bool configWasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const auto set = [](const char* name, const std::optional<QByteArray>& value) {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    };
    const QString program = QCoreApplication::applicationName();
    for (const TFolderCase& c : cases) {
        SCOPED_TRACE(c.Name);
        set("XDG_DATA_HOME", c.Data);
        set("XDG_CONFIG_HOME", c.Config);
        EXPECT_EQ(TUserData::DefaultDataFolder(), c.DataBase + u'/' + program);
        EXPECT_EQ(TUserData::DefaultSettingsFile(),
                  c.ConfigBase + u'/' + program + QStringLiteral("/nimgame.conf"));
    }
    set("XDG_DATA_HOME", dataWasSet ? std::optional(dataBefore) : std::nullopt);
    set("XDG_CONFIG_HOME", configWasSet ? std::optional(configBefore) : std::nullopt);
}

// A kept [lessons] group, the progress read from it and the lines said about it.
struct TProgressCase {
    const char* Name;
    std::string Lessons;  // the [lessons] group's lines
    std::vector<bool> Done;
    std::optional<int> Best;
    int StderrLines;
};

TEST(UserSettingsTest, TheLessonsProgressIsReadOnlyWhenFirstAskedFor) {
    const std::vector<bool> none(Lessons().size(), false);
    std::vector<bool> firstAndThird = none;
    firstAndThird[0] = firstAndThird[2] = true;
    const TProgressCase cases[] = {
        {"none kept", "", none, std::nullopt, 0},
        // lessons 1 and 3 done, by their keys; a best round of 9
        {"two lessons and a round", "done=one-row three-rows\nbestQuizRound=9\n", firstAndThird, 9,
         0},
        {"nothing done yet", "done=\nbestQuizRound=0\n", none, 0, 0},
        {"a lesson NIM does not have", "done=one-row expert-play\nbestQuizRound=9\n", none, 9, 1},
        {"a list of another kind", "done=one-row, three-rows\n", none, std::nullopt, 1},
        {"a round of eleven", "done=three-rows one-row\nbestQuizRound=11\n", firstAndThird,
         std::nullopt, 1},
        {"both unreadable", "done=@Rect(1 2 3 4)\nbestQuizRound=nine\n", none, std::nullopt, 1},
    };
    for (const TProgressCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nimgame.conf"));
        ASSERT_NO_FATAL_FAILURE(
            WriteFile(path, "[computer]\nstrength=fair\n[lessons]\n" + c.Lessons));
        std::optional<TUserSettings> settings;
        EXPECT_EQ(StderrText([&] { settings.emplace(path); }), "") << "nothing of it at start-up";
        TLessonProgress progress;
        const std::string said = StderrText([&] { progress = settings->LessonProgress(); });
        EXPECT_EQ(progress.Done, c.Done);
        EXPECT_EQ(progress.BestQuizRound, c.Best);
        EXPECT_EQ(LineCount(said), c.StderrLines) << said;
        EXPECT_EQ(StderrLines([&] { settings->LessonProgress(); }), 0) << "read once";
    }
}

TEST(UserSettingsTest, TheLessonsProgressIsReadBackByTheNextRun) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/NIM/nimgame.conf"));
    {
        TUserSettings settings(path);
        settings.SetLessonDone(1);
        settings.SetLessonDone(static_cast<int>(Lessons().size()) - 1);
        settings.SetLessonDone(1);
        settings.SetBestQuizRound(7);
    }
    std::vector<bool> done(Lessons().size(), false);
    done[1] = done.back() = true;
    TUserSettings settings(path);
    EXPECT_EQ(StderrLines([&] { EXPECT_EQ(settings.LessonProgress().Done, done); }), 0);
    EXPECT_EQ(settings.LessonProgress().BestQuizRound, 7);
    settings.SetLessonDone(0);
    EXPECT_TRUE(settings.LessonProgress().Done[0]);
}

}  // namespace
