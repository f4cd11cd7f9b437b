// Telling a plain file from anything else at a path, and moving a damaged file aside to a free
// name stamped with the date and time.
#include "store/damaged_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

bool IsThereButNotPlainFile(const QString& filePath) {
    const QFileInfo info(filePath);
    return info.exists() && !info.isFile();
}

std::optional<QString> MoveAside(const QString& filePath) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = filePath + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFile::exists(aside); ++n) {
        aside = filePath + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    }
    if (!QFile::rename(filePath, aside)) {
        return std::nullopt;
    }
    return aside;
}
