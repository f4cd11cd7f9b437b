// Choosing the language and loading its translations (see language.h).
#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

// Where translations/CMakeLists.txt puts NIM's translations, and how their names begin.
constexpr QLatin1String kResourceDir(":/i18n");
constexpr QLatin1String kNimPrefix("nimgame_");
constexpr QLatin1String kQmSuffix(".qm");

// The available name that `name` stands for, or a null string.
QString Match(const QString& name, const QStringList& available) {
    for (const QString& language : available) {
        if (language.compare(name, Qt::CaseInsensitive) == 0) {
            return language;
        }
    }
    return {};
}

}  // namespace

QString ChooseLanguage(const QStringList& userLanguages, const QStringList& available) {
    for (const QString& userLanguage : userLanguages) {
        // A POSIX locale name's code set and modifier ("de_DE.UTF-8@euro") say nothing of the
        // language; BCP 47 names part their fields with '-', translation names with '_'.
        QString name = userLanguage.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        while (!name.isEmpty()) {
            if (const QString match = Match(name, available); !match.isNull()) {
                return match;
            }
            name.truncate(qMax(name.lastIndexOf(QLatin1Char('_')), 0));
        }
    }
    return QStringLiteral("en");
}

// Picked out of the folder's names by hand: a name filter would build a regular expression, and
// start-up would load and compile the regular expression engine for it.
QStringList AvailableLanguages() {
    QStringList languages;
    for (const QString& file : QDir(kResourceDir).entryList(QDir::Files, QDir::Name)) {
        if (file.startsWith(kNimPrefix) && file.endsWith(kQmSuffix)) {
            languages.append(file.sliced(kNimPrefix.size()).chopped(kQmSuffix.size()));
        }
    }
    return languages;
}

TTranslations::TTranslations(const QStringList& userLanguages)
    : language_(ChooseLanguage(userLanguages, AvailableLanguages())) {
    if (nim_.load(kNimPrefix + language_, kResourceDir)) {
        QCoreApplication::installTranslator(&nim_);
    }
    if (qt_.load(QLatin1String("qtbase_") + language_,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}
