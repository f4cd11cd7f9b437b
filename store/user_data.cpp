// The user's kept data: the record and the settings, each in its own place.
#include "store/user_data.h"

TUserData::TUserData(const QString& dataFolder, const QString& settingsFile)
    : record_(dataFolder), settings_(settingsFile) {}
