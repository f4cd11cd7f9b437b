// TUserSettings: the settings NIM remembers between runs, in an INI file (the user's is
// TUserData::DefaultSettingsFile): the computer's strength, whether the coach is open and shows
// the winning moves on the board, the size and place of the help, coach and statistics windows,
// and the lessons' progress (which lessons are done, the quiz's best round). The described
// start-up (the first pairing and play type, the main window's size, a random board) is never
// remembered.
//
// The file is read once, when the settings are made, and what could not be used is said in one
// line on standard error; nothing crashes; the lessons' progress is read only when it is first
// asked for (the lessons window's first opening), never at start-up, with a line of its own. A
// value that cannot be read (garbage, the wrong type, an unknown level or lesson) gives its
// default, and the line names those keys, and any key NIM does not know, which stays in the file.
// A file that is not INI at all (binary, prose, UTF-16, a section header left open) is kept beside
// under a new name, like a damaged record, and a new one starts from the defaults. A file that
// cannot be read (no permission, a folder, a FIFO) gives the defaults and is left alone: changes
// are then not saved. Changes go to the file as QSettings writes it: from the event loop soon
// after, and when the settings are destroyed.
#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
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
    explicit TUserSettings(const QString& filePath);

    QString FilePath() const { return filePath_; }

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
    // Each key adds to unreadable when its value cannot be read, to unknown when it is not NIM's.
    void ReadValues(QStringList& unreadable, QStringList& unknown);
    bool ReadBool(const QString& key, bool fallback, QStringList& unreadable);
    void KeepAside();
    void SayWhatWasNotRead(const QStringList& unreadable, const QStringList& unknown) const;
    void Store(const QString& key, const QVariant& value);
    TLessonProgress ReadLessonProgress();

    QString filePath_;
    std::optional<QSettings> settings_;  // none while the file is one NIM must not write over
    TComputerStrength strength_ = TComputerStrength::Perfect;
    bool coachOpen_ = false;
    bool showWinningMoves_ = false;
    std::array<std::optional<QRect>, 3> windowPlaces_;
    std::optional<TLessonProgress> lessonProgress_;  // none until first asked for
};
