// TUserData: everything NIM keeps for its user between runs, in one place the windows ask: the
// record of games (in a data folder) and the settings (in a config file). The windows never touch
// files. The program makes it with the user's own folders (DefaultDataFolder and
// DefaultSettingsFile), found by the XDG Base Directory rules: XDG_DATA_HOME and XDG_CONFIG_HOME
// move them when they hold an absolute path, and are ignored otherwise; tests give their own.
#pragma once

#include <QString>

#include "store/game_record.h"
#include "store/user_settings.h"

class TUserData {
  public:
    TUserData(const QString& dataFolder, const QString& settingsFile);
    TUserData(const TUserData&) = delete;
    TUserData& operator=(const TUserData&) = delete;

    static QString DefaultDataFolder();    // $XDG_DATA_HOME/NIM, else ~/.local/share/NIM
    static QString DefaultSettingsFile();  // $XDG_CONFIG_HOME/NIM/nimgame.conf, else ~/.config/...

    TGameRecord& Record() { return record_; }
    TUserSettings& Settings() { return settings_; }

  private:
    TGameRecord record_;
    TUserSettings settings_;
};
