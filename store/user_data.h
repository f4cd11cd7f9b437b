// TUserData: everything NIM keeps for its user between runs, in one place the windows ask: the
// record of games (the data folder) and the settings (the config folder). The windows never touch
// files. ForThisUser() uses the user's folders, so XDG_DATA_HOME and XDG_CONFIG_HOME move them.
#pragma once

#include <QString>

#include "store/game_record.h"

class TUserData {
  public:
    explicit TUserData(const QString& dataFolder);
    TUserData(const TUserData&) = delete;
    TUserData& operator=(const TUserData&) = delete;

    static QString ThisUsersDataFolder() { return TGameRecord::DefaultFolder(); }

    TGameRecord& Record() { return record_; }

  private:
    TGameRecord record_;
};
