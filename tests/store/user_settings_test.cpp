// The remembered settings: a table of config files, garbage included, each giving what it can and
// the defaults for the rest with one line on standard error; and every setting written and read
// back by the next run.
#include "store/user_settings.h"

#include "store_helpers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>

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

}  // namespace
