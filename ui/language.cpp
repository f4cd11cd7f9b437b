// Choosing the language and loading its translations (see language.h).
#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <utility>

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

TQtTranslation::TQtTranslation(QString language) : language_(std::move(language)) {}

// Nothing is known of the file before it is read; installed, the translation is asked.
bool TQtTranslation::isEmpty() const {
    return read_ && file_.isEmpty();
}

// Qt asks every translation installed for the layout direction, whenever one is installed: the
// language's own direction answers it without the file.
QString TQtTranslation::translate(const char* context, const char* sourceText,
                                  const char* disambiguation, int n) const {
    if (!read_ && qstrcmp(context, "QGuiApplication") == 0 &&
        qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0) {
        return QLocale(language_).textDirection() == Qt::RightToLeft ? QStringLiteral("RTL")
                                                                     : QStringLiteral("LTR");
    }
    if (!std::exchange(read_, true) &&
        !file_.load(QLatin1String("qtbase_") + language_,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return {};  // not installed: Qt's texts stay in English
    }
    return file_.translate(context, sourceText, disambiguation, n);
}

TTranslations::TTranslations(const QStringList& userLanguages)
    : language_(ChooseLanguage(userLanguages, AvailableLanguages())) {
    if (language_ != QLatin1String("en")) {
        qt_.emplace(language_);
        QCoreApplication::installTranslator(&*qt_);
    }
    if (nim_.load(kNimPrefix + language_, kResourceDir)) {
        QCoreApplication::installTranslator(&nim_);
    }
}
