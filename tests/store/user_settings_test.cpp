// The remembered settings: a table of config files, garbage included, each giving what it can and
// the defaults for the rest with one line on standard error; every setting written and read back
// by the next run; and the folders the user's files live in, by the XDG rules.
#include "store/user_settings.h"

#include "qstring_print.h"
#include "store/user_data.h"
#include "store_helpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <optional>

namespace {

struct TSettingsCase {
    const char* Name;
    std::string File;  // the file's text; none at all when empty
    TComputerStrength Strength;
    bool CoachOpen;
    bool ShowWinningMoves;
    std::optional<QRect> HelpPlace;
    int StderrLines;
};

constexpr char Garbage[] =
    "\x7f"
    "ELF\x02\x01\x01\0\0\0[[=]\n=\n\xff\xfe strength\n";

TEST(UserSettingsTest, EachFileGivesWhatItCanAndTheDefaultsForTheRest) {
    constexpr auto Perfect = TComputerStrength::Perfect;
    const QRect place(10, 20, 300, 400);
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
            ASSERT_NO_FATAL_FAILURE(WriteFile(path, c.File));
        }
        std::optional<TUserSettings> settings;
        const std::string said = StderrText([&] { settings.emplace(path); });
        EXPECT_EQ(settings->Strength(), c.Strength);
        EXPECT_EQ(settings->CoachOpen(), c.CoachOpen);
        EXPECT_EQ(settings->ShowWinningMoves(), c.ShowWinningMoves);
        EXPECT_EQ(settings->WindowPlace(TKeptWindow::Help), c.HelpPlace);
        EXPECT_EQ(settings->WindowPlace(TKeptWindow::Statistics), std::nullopt);
        EXPECT_EQ(LineCount(said), c.StderrLines) << said;
    }
}

TEST(UserSettingsTest, EverySettingIsReadBackByTheNextRun) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/NIM/nimgame.conf"));
    const QRect coach(5, 6, 250, 350);
    const QRect statistics(-40, 30, 500, 200);
    {
        TUserSettings settings(path);
        settings.SetStrength(TComputerStrength::Strong);
        settings.SetCoachOpen(true);
        settings.SetShowWinningMoves(true);
        settings.SetWindowPlace(TKeptWindow::Coach, coach);
        settings.SetWindowPlace(TKeptWindow::Statistics, statistics);
        settings.SetWindowPlace(TKeptWindow::Help, QRect(0, 0, 0, 0));  // not a size: not kept
    }
    std::optional<TUserSettings> settings;
    EXPECT_EQ(StderrText([&] { settings.emplace(path); }), "");
    EXPECT_EQ(settings->Strength(), TComputerStrength::Strong);
    EXPECT_TRUE(settings->CoachOpen());
    EXPECT_TRUE(settings->ShowWinningMoves());
    EXPECT_EQ(settings->WindowPlace(TKeptWindow::Coach), coach);
    EXPECT_EQ(settings->WindowPlace(TKeptWindow::Statistics), statistics);
    EXPECT_EQ(settings->WindowPlace(TKeptWindow::Help), std::nullopt);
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

}  // namespace
