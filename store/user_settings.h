// TUserSettings: the settings NIM remembers between runs, in an INI file in the user's config
// folder (QStandardPaths::AppConfigLocation, so XDG_CONFIG_HOME moves it) unless given another:
// the computer's strength, whether the coach is open and shows the winning moves on the board,
// the size and place of the help, coach and statistics windows, and the lessons' progress (which
// lessons are done, the quiz's best round). The described start-up (the first pairing and play
// type, the main window's size, a random board) is never remembered.
//
// The file is read once, when the settings are made; the lessons' progress only when it is first
// asked for (the lessons window's first opening), never at start-up. A value that cannot be read
// (garbage, the wrong type, an unknown level or lesson) gives its default, and the keys that could
// not be read, and any key NIM does not know, are named in one line on standard error (the
// lessons' in a line of their own when they are read); nothing crashes. Unknown keys stay in the
// file. Changes go to the file as QSettings writes it (a new file that replaces the old one when
// complete): from the event loop soon after, and when the settings are destroyed.
#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "game/computer_strength.h"

enum class TKeptWindow { Help, Coach, Statistics };

// What the lessons keep: for each lesson of Lessons() (game/lessons.h), whether it is done; and the
// right answers of the best quiz round, once a round has been finished.
struct TLessonProgress {
    std::vector<bool> Done;
    std::optional<int> BestQuizRound;
};

class TUserSettings {
    Q_DECLARE_TR_FUNCTIONS(TUserSettings)

  public:
    explicit TUserSettings(const QString& filePath = DefaultFilePath());

    static QString DefaultFilePath();
    QString FilePath() const { return settings_.fileName(); }

    TComputerStrength Strength() const { return strength_; }
    void SetStrength(TComputerStrength strength);

    bool CoachOpen() const { return coachOpen_; }
    void SetCoachOpen(bool open);
    bool ShowWinningMoves() const { return showWinningMoves_; }
    void SetShowWinningMoves(bool show);

    // The window's last size and place (its geometry without the frame), if any was kept.
    std::optional<QRect> WindowPlace(TKeptWindow window) const;
    void SetWindowPlace(TKeptWindow window, const QRect& place);

    // Read from the file on the first call.
    const TLessonProgress& LessonProgress();
    // lesson: its place in Lessons().
    void SetLessonDone(int lesson);
    void SetBestQuizRound(int rightAnswers);

  private:
    void Load();
    bool ReadBool(const QString& key, bool fallback);
    TLessonProgress ReadLessonProgress();
    void PrintUnreadable(const QStringList& keys) const;

    QSettings settings_;
    TComputerStrength strength_ = TComputerStrength::Perfect;
    bool coachOpen_ = false;
    bool showWinningMoves_ = false;
    std::array<std::optional<QRect>, 3> windowPlaces_;
    QStringList unreadable_;  // the keys Load could not read, or not NIM's, for its line
    std::optional<TLessonProgress> lessonProgress_;  // none until first asked for
};
