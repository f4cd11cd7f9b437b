// Every translation NIM ships, held against the code's texts and read back as the program loads
// it. The languages are those of NIM_LANGUAGES in translations/CMakeLists.txt, handed in at build
// time, so a language added there is tested at once. For each: its compiled translation loads and
// names its language (which sets its plural rule); its source holds exactly the texts lupdate
// collects from the code; every text is finished, not empty, not left in English (see
// MayStayEnglish) and has the placeholders of its source, each plural form too; and every counted
// text has a form for every count. Beside them, a small table of counted texts whose word for 1, 2
// and 5 tokens (21 in Russian) is known shows each language's plural rule at work.
#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <map>
#include <utility>
#include <vector>

#include "qstring_print.h"
#include "ts_file.h"
#include "ui/language.h"

namespace {

QStringList ShippedLanguages() {
    return QStringLiteral(NIM_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString TsPath(const QString& language) {
    return QStringLiteral(NIM_TRANSLATIONS_DIR "/nimgame_%1.ts").arg(language);
}

QString QmPath(const QString& language) {
    return QStringLiteral(":/i18n/nimgame_%1.qm").arg(language);
}

// The code's texts as lupdate collects them for a new language.
TTsFile CodeTexts() {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nimgame_xx.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(NIM_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("@" NIM_TEXTS_LIST), QStringLiteral("-ts"), path});
    if (!lupdate.waitForFinished() || lupdate.exitCode() != 0) {
        TTsFile failed;
        failed.Error = QStringLiteral("lupdate failed: ") + lupdate.errorString() +
                       QString::fromLocal8Bit(lupdate.readAllStandardError());
        return failed;
    }
    return ReadTsFile(path);
}

const QRegularExpression& PlaceholderPattern() {
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    return placeholder;
}

// The placeholders of a text, each once, sorted: "1", "2", "n".
QStringList Placeholders(const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& match : PlaceholderPattern().globalMatch(text)) {
        found << match.captured(1);
    }
    found.removeDuplicates();
    found.sort();
    return found;
}

// Words that every language keeps: the game's name, OK, and the names of keys (besides single
// letters, digits and function keys). A text made of them, placeholders and punctuation stays as
// it is in English.
const QStringList kSameEverywhere = {
    QStringLiteral("NIM"),    QStringLiteral("OK"),     QStringLiteral("Ctrl"),
    QStringLiteral("Shift"),  QStringLiteral("Alt"),    QStringLiteral("Esc"),
    QStringLiteral("Escape"), QStringLiteral("Return"), QStringLiteral("Enter"),
    QStringLiteral("Tab"),    QStringLiteral("Space"),  QStringLiteral("Backspace"),
    QStringLiteral("Menu"),   QStringLiteral("Home"),   QStringLiteral("End"),
    QStringLiteral("Up"),     QStringLiteral("Down"),   QStringLiteral("Left"),
    QStringLiteral("Right"),  QStringLiteral("PgUp"),   QStringLiteral("PgDown"),
    QStringLiteral("Del"),    QStringLiteral("Ins")};

// Words a language writes as English does, each for a reason: German's word for the computer
// player is "Computer", German and French call a quiz "Quiz", French calls instructions
// "Instructions", and Spanish answers no with "No". Add a word here only with its reason.
const std::map<QString, QStringList> kSameInLanguage = {
    {QStringLiteral("de"), {QStringLiteral("Computer"), QStringLiteral("Quiz")}},
    {QStringLiteral("fr"), {QStringLiteral("Instructions"), QStringLiteral("Quiz")}},
    {QStringLiteral("es"), {QStringLiteral("No")}}};

bool MayStayEnglish(const QString& text, const QString& language) {
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    static const QRegularExpression keyOrNumber(QStringLiteral("^(.|F\\d{1,2}|\\d+)$"));
    const auto own = kSameInLanguage.find(language);
    QString rest = text;
    rest.remove(PlaceholderPattern());
    for (const QRegularExpressionMatch& match : word.globalMatch(rest)) {
        const QString found = match.captured();
        if (!keyOrNumber.match(found).hasMatch() && !kSameEverywhere.contains(found) &&
            (own == kSameInLanguage.end() || !own->second.contains(found))) {
            return false;
        }
    }
    return true;
}

QString Listed(const QStringList& placeholders) {
    return placeholders.isEmpty() ? QStringLiteral("none") : placeholders.join(QLatin1Char(','));
}

// What is wrong with a message's translation; english holds its source and English forms.
QStringList Faults(const TTsMessage& message, const QStringList& english, const QString& language) {
    QStringList faults;
    if (!message.State.isEmpty()) {
        faults << message.State;  // unfinished, obsolete or vanished
    }
    if (message.Forms.isEmpty()) {
        faults << QStringLiteral("no translation");
    }
    const QStringList placeholders = Placeholders(message.Source);
    for (const QString& form : message.Forms) {
        if (form.trimmed().isEmpty()) {
            faults << QStringLiteral("empty");
            continue;
        }
        if (english.contains(form) && !MayStayEnglish(form, language)) {
            faults << QStringLiteral("left in English");
        }
        if (const QStringList found = Placeholders(form); found != placeholders) {
            faults << QStringLiteral("placeholders %1 in \"%2\", the source has %3")
                          .arg(Listed(found), form, Listed(placeholders));
        }
    }
    return faults;
}

// A text on one line, cut short: how a failure names a message.
QString Elided(const QString& text) {
    const QString line = text.simplified();
    return line.size() > 70 ? line.first(67) + QLatin1String("...") : line;
}

QSet<QString> MessageNames(const TTsFile& ts) {
    QSet<QString> names;
    for (const TTsMessage& message : ts.Messages) {
        names.insert(message.Name());
    }
    return names;
}

QString Listed(const QSet<QString>& names) {
    QStringList sorted;
    for (const QString& name : names) {
        sorted << Elided(name);
    }
    sorted.sort();
    return sorted.join(QLatin1Char('\n'));
}

TEST(ShippedLanguages, AreListedAndEachIsCompiledIn) {
    const QStringList shipped = ShippedLanguages();
    EXPECT_FALSE(shipped.isEmpty()) << "NIM_LANGUAGES in translations/CMakeLists.txt is empty";
    QStringList expected = shipped + QStringList{QStringLiteral("en")};
    QStringList available = AvailableLanguages();
    expected.sort();
    available.sort();
    EXPECT_EQ(available.join(QLatin1Char(' ')).toStdString(),
              expected.join(QLatin1Char(' ')).toStdString());
}

class ShippedTranslation : public testing::TestWithParam<QString> {
  protected:
    static QString Language() { return GetParam(); }

    static TTsFile Ts() {
        TTsFile ts = ReadTsFile(TsPath(GetParam()));
        EXPECT_TRUE(ts.Error.isEmpty())
            << TsPath(GetParam()).toStdString() << ": " << ts.Error.toStdString();
        return ts;
    }

    static void Load(QTranslator& translator) {
        ASSERT_TRUE(translator.load(QmPath(GetParam())))
            << QmPath(GetParam()).toStdString() << " is not compiled into the program";
    }
};

TEST_P(ShippedTranslation, LoadsAsCompiledIntoTheProgramForItsLanguage) {
    QTranslator translator;
    Load(translator);
    EXPECT_EQ(QLocale::languageToString(QLocale(translator.language()).language()).toStdString(),
              QLocale::languageToString(QLocale(Language()).language()).toStdString())
        << "the language attribute of " << TsPath(Language()).toStdString() << " is \""
        << translator.language().toStdString() << "\"";
}

TEST_P(ShippedTranslation, HoldsEveryTextOfTheCodeAndNoOther) {
    const TTsFile code = CodeTexts();
    ASSERT_TRUE(code.Error.isEmpty()) << code.Error.toStdString();
    ASSERT_FALSE(code.Messages.empty()) << "lupdate found none of the texts";
    const QSet<QString> inCode = MessageNames(code);
    const QSet<QString> inFile = MessageNames(Ts());
    EXPECT_TRUE(inFile.contains(inCode))
        << "nimgame_" << Language().toStdString()
        << ".ts lacks texts of the code (build update_translations, then translate them):\n"
        << Listed(QSet<QString>(inCode).subtract(inFile)).toStdString();
    EXPECT_TRUE(inCode.contains(inFile))
        << "nimgame_" << Language().toStdString()
        << ".ts holds texts the code no longer has (build update_translations):\n"
        << Listed(QSet<QString>(inFile).subtract(inCode)).toStdString();
}

TEST_P(ShippedTranslation, TranslatesEveryTextWithItsPlaceholders) {
    std::map<QString, QStringList> englishForms;
    const TTsFile english = ReadTsFile(TsPath(QStringLiteral("en")));
    ASSERT_TRUE(english.Error.isEmpty()) << english.Error.toStdString();
    for (const TTsMessage& message : english.Messages) {
        englishForms[message.Name()] = message.Forms;
    }
    QStringList faults;
    for (const TTsMessage& message : Ts().Messages) {
        const QStringList inEnglish = QStringList{message.Source} + englishForms[message.Name()];
        for (const QString& fault : Faults(message, inEnglish, Language())) {
            faults << Elided(message.Name()) + QLatin1String(": ") + fault;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << "nimgame_" << Language().toStdString() << ".ts, "
                                  << faults.size() << " faults:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

// The counts below take, between them, every plural form of the languages Qt knows: a counted text
// short of a form its language needs is dropped whole from the compiled translation.
TEST_P(ShippedTranslation, GivesEveryCountedTextAFormForEveryCount) {
    QTranslator translator;
    Load(translator);
    QStringList faults;
    for (const TTsMessage& message : Ts().Messages) {
        if (!message.Counted) {
            continue;
        }
        const QByteArray context = message.Context.toUtf8();
        const QByteArray source = message.Source.toUtf8();
        const QByteArray comment = message.Comment.toUtf8();
        QStringList missing;
        for (const int count : {0, 1, 2, 3, 5, 11, 12, 21, 22, 25, 101, 111}) {
            if (translator
                    .translate(context, source,
                               message.Comment.isEmpty() ? nullptr : comment.constData(), count)
                    .isEmpty()) {
                missing << QString::number(count);
            }
        }
        if (!missing.isEmpty()) {
            faults << Elided(message.Name()) + QLatin1String(": no form for ") +
                          missing.join(QLatin1String(", "));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTranslation, testing::ValuesIn(ShippedLanguages()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });
// An empty list fails ShippedLanguages.AreListedAndEachIsCompiledIn instead.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedTranslation);

// A counted text and, for each count, the word its translation must use there: the terms for
// "token" fixed for the translators, in the form the language's grammar asks after that number.
struct TCountedWords {
    const char* Name;
    const char* Language;
    const char* Context;
    const char* Source;
    std::vector<std::pair<int, QString>> Words;
};

void PrintTo(const TCountedWords& c, std::ostream* out) {
    *out << c.Language << ' ' << c.Name;
}

class CountedWordsTest : public testing::TestWithParam<TCountedWords> {};

TEST_P(CountedWordsTest, FollowTheLanguagesPluralRule) {
    const TCountedWords& c = GetParam();
    ASSERT_TRUE(ShippedLanguages().contains(QLatin1String(c.Language)))
        << c.Language << " is not in NIM_LANGUAGES";
    QTranslator translator;
    ASSERT_TRUE(translator.load(QmPath(QLatin1String(c.Language))));
    for (const auto& [count, word] : c.Words) {
        const QString number = QString::number(count);
        const QString text = translator.translate(c.Context, c.Source, nullptr, count)
                                 .replace(QLatin1String("%n"), number);
        const QRegularExpression wanted(
            QStringLiteral("^(?=.*\\b%1\\b)(?=.*\\b%2\\b)").arg(number, word),
            QRegularExpression::UseUnicodePropertiesOption);
        EXPECT_TRUE(wanted.match(text).hasMatch())
            << "for " << count << ": \"" << text.toStdString() << "\" lacks the number or \""
            << word.toStdString() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CountedWordsTest,
    testing::Values(TCountedWords{"TokensLeft",
                                  "de",
                                  "TAnnouncer",
                                  "%n token(s) left",
                                  {{1, QStringLiteral("Spielstein")},
                                   {2, QStringLiteral("Spielsteine")},
                                   {5, QStringLiteral("Spielsteine")}}},
                    TCountedWords{"MoveLine",
                                  "de",
                                  "TGameTexts",
                                  "%1 takes %n token(s) from row %2",
                                  {{1, QStringLiteral("Spielstein")},
                                   {2, QStringLiteral("Spielsteine")},
                                   {5, QStringLiteral("Spielsteine")}}},
                    TCountedWords{"TokensLeft",
                                  "fr",
                                  "TAnnouncer",
                                  "%n token(s) left",
                                  {{1, QStringLiteral("jeton")},
                                   {2, QStringLiteral("jetons")},
                                   {5, QStringLiteral("jetons")}}},
                    TCountedWords{"MoveLine",
                                  "fr",
                                  "TGameTexts",
                                  "%1 takes %n token(s) from row %2",
                                  {{1, QStringLiteral("jeton")},
                                   {2, QStringLiteral("jetons")},
                                   {5, QStringLiteral("jetons")}}},
                    TCountedWords{"TokensLeft",
                                  "es",
                                  "TAnnouncer",
                                  "%n token(s) left",
                                  {{1, QStringLiteral("ficha")},
                                   {2, QStringLiteral("fichas")},
                                   {5, QStringLiteral("fichas")}}},
                    TCountedWords{"MoveLine",
                                  "es",
                                  "TGameTexts",
                                  "%1 takes %n token(s) from row %2",
                                  {{1, QStringLiteral("ficha")},
                                   {2, QStringLiteral("fichas")},
                                   {5, QStringLiteral("fichas")}}},
                    // Russian: the nominative after 1 and 21, the genitive singular after 2 to 4,
                    // the genitive plural after 5 to 20; taken tokens are in the accusative.
                    TCountedWords{"TokensLeft",
                                  "ru",
                                  "TAnnouncer",
                                  "%n token(s) left",
                                  {{1, QStringLiteral("фишка")},
                                   {2, QStringLiteral("фишки")},
                                   {5, QStringLiteral("фишек")},
                                   {21, QStringLiteral("фишка")}}},
                    TCountedWords{"MoveLine",
                                  "ru",
                                  "TGameTexts",
                                  "%1 takes %n token(s) from row %2",
                                  {{1, QStringLiteral("фишку")},
                                   {2, QStringLiteral("фишки")},
                                   {5, QStringLiteral("фишек")},
                                   {21, QStringLiteral("фишку")}}}),
    [](const testing::TestParamInfo<TCountedWords>& info) {
        return std::string(info.param.Language) + "_" + info.param.Name;
    });

}  // namespace
