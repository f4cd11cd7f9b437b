// The remembered settings: a table of config files, garbage included, each giving what it can and
// the defaults for the rest with one line on standard error; every setting written and read back
// by the next run; and the lessons' progress, read only when first asked for, with a line of its
// own for what it could not read.
#include "store/user_settings.h"

#include "game/lessons.h"
#include "store_helpers.h"

#include <gtest/gtest.h>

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

// Lesson 1 and 3 done, by their keys; a best round of 9.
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
