// TUserSettings: the settings NIM remembers between runs, in an INI file (the user's is
// TUserData::DefaultSettingsFile): the computer's strength, whether the coach is open and shows
// the winning moves on the board, and the size and place of the help, coach and statistics
// windows. The described start-up (the first pairing and play type, the main window's size, a
// random board) is never remembered.
//
// The file is read once, when the settings are made. A value that cannot be read (garbage, the
// wrong type, an unknown level) gives its default, and the keys that could not be read, and any
// key NIM does not know, are named in one line on standard error; nothing crashes. Unknown keys
// stay in the file. Changes go to the file as QSettings writes it:
// from the event loop soon after, and when the settings are destroyed.
#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "game/computer_strength.h"

enum class TKeptWindow { Help, Coach, Statistics };

class TUserSettings {
    Q_DECLARE_TR_FUNCTIONS(TUserSettings)

  public:
    explicit TUserSettings(const QString& filePath);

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

  private:
    void Load();
    bool ReadBool(const QString& key, bool fallback);

    QSettings settings_;
    TComputerStrength strength_ = TComputerStrength::Perfect;
    bool coachOpen_ = false;
    bool showWinningMoves_ = false;
    std::array<std::optional<QRect>, 3> windowPlaces_;
    QStringList unreadable_;  // the keys Load could not read, or not NIM's, for its line
};
