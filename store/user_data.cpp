// The user's kept data: the record and the settings, each in its own place, and where those places
// are.
#include "store/user_data.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// A base folder by the XDG Base Directory rules: the variable's value when it is an absolute
// path; the default under the home folder when it is unset, empty or relative (the rules say a
// relative one is ignored, so that no starting folder gets a record of its own).
QString BaseFolder(const char* variable, const QString& defaultInHome) {
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value)
                                       : QDir::home().filePath(defaultInHome);
}

// The program's own folder in a base folder, named as QStandardPaths names it.
QString ProgramFolder(QString base) {
    for (const QString& name :
         {QCoreApplication::organizationName(), QCoreApplication::applicationName()}) {
        if (!name.isEmpty()) {
            base = QDir(base).filePath(name);
        }
    }
    return base;
}

}  // namespace

TUserData::TUserData(const QString& dataFolder, const QString& settingsFile)
    : record_(dataFolder), settings_(settingsFile) {}

QString TUserData::DefaultDataFolder() {
    return ProgramFolder(BaseFolder("XDG_DATA_HOME", QStringLiteral(".local/share")));
}

QString TUserData::DefaultSettingsFile() {
    return QDir(ProgramFolder(BaseFolder("XDG_CONFIG_HOME", QStringLiteral(".config"))))
        .filePath(QStringLiteral("nimgame.conf"));
}
