// TUserData: everything NIM keeps for its user between runs, in one place the windows ask: the
// record of games (in a data folder) and the settings (in a config file). The windows never touch
// files. The program makes it with the user's own folders (DefaultDataFolder and
// TUserSettings::DefaultFilePath, which XDG_DATA_HOME and XDG_CONFIG_HOME move); tests give their
// own.
#pragma once

#include <QString>

#include "store/game_record.h"
#include "store/user_settings.h"

class TUserData {
  public:
    TUserData(const QString& dataFolder, const QString& settingsFile);
    TUserData(const TUserData&) = delete;
    TUserData& operator=(const TUserData&) = delete;

    static QString DefaultDataFolder() { return TGameRecord::DefaultFolder(); }
    static QString DefaultSettingsFile() { return TUserSettings::DefaultFilePath(); }

    TGameRecord& Record() { return record_; }
    TUserSettings& Settings() { return settings_; }

  private:
    TGameRecord record_;
    TUserSettings settings_;
};
