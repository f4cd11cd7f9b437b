// The user's kept data: the record and the settings, each in its own folder.
#include "store/user_data.h"

TUserData::TUserData(const QString& dataFolder) : record_(dataFolder) {}
