// The language NIM speaks: the first of the user's languages (QLocale::uiLanguages(), which reads
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that NIM has a translation of, else English. NIM's
// translations are compiled in as :/i18n/nimgame_<language>.qm (translations/CMakeLists.txt); the
// English one holds the plural forms of the counted texts, so English loads a translation too. Qt's
// own texts (the standard buttons, the names of keys) come from Qt's qtbase translation of the same
// language where it is installed, read from its file only when the first of them is asked for:
// start-up shows none of them. English needs none of Qt's, whose texts are written in English. The
// program and the tests install both through TTranslations, so the tests read the texts exactly as
// the program shows them.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <optional>

// The first of userLanguages (such as "de-DE", "pt_BR" or "de_DE.UTF-8") that is in available (such
// as "de" or "pt_BR"), compared without regard to case: a name matches its own translation or,
// failing that, the one of its language without territory or script ("de-Latn-CH" matches "de").
// Names that match nothing ("C", malformed ones) are passed over; "en" when none matches.
QString ChooseLanguage(const QStringList& userLanguages, const QStringList& available);

// The languages NIM has a translation of, as compiled into the program.
QStringList AvailableLanguages();

// Qt's translation of a language, read from Qt's translations folder the first time a text reaches
// it. Installed before NIM's, which is asked first, it is reached only by the texts NIM's
// translation lacks: Qt's own.
class TQtTranslation : public QTranslator {
  public:
    explicit TQtTranslation(QString language);

    bool isEmpty() const override;
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;

    // Whether the file has been read (or tried) yet.
    bool Read() const { return read_; }

  private:
    QString language_;
    mutable bool read_ = false;
    mutable QTranslator file_;
};

// NIM's translation of the chosen language and Qt's, installed in the application for the life of
// this object (a QCoreApplication must exist).
class TTranslations {
  public:
    explicit TTranslations(const QStringList& userLanguages = QLocale().uiLanguages());
    TTranslations(const TTranslations&) = delete;
    TTranslations& operator=(const TTranslations&) = delete;

    const QString& Language() const { return language_; }
    // Qt's translation of the language, none for English.
    const TQtTranslation* QtTranslation() const { return qt_ ? &*qt_ : nullptr; }

  private:
    QString language_;
    std::optional<TQtTranslation> qt_;
    QTranslator nim_;
};
