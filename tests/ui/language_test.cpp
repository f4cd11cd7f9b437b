// The choice of NIM's language from the user's languages, over a made-up set of translations: the
// first language NIM has wins, one it lacks falls through to the next, a territory or script falls
// back to its language, and names that match nothing (C, malformed ones) leave English. Beside it,
// the translations compiled into the program, and Qt's, read when first needed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include "ui/language.h"

namespace {

struct TChoiceCase {
    const char* Name;
    QStringList UserLanguages;
    QStringList Available;
    QString Chosen;
};

const QStringList kSome = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                           QStringLiteral("pt_BR"), QStringLiteral("zh_TW")};

void PrintTo(const TChoiceCase& c, std::ostream* out) {
    *out << c.Name;
}

class ChooseLanguageTest : public testing::TestWithParam<TChoiceCase> {};

TEST_P(ChooseLanguageTest, PicksTheFirstUserLanguageNimHas) {
    EXPECT_EQ(ChooseLanguage(GetParam().UserLanguages, GetParam().Available), GetParam().Chosen);
}

// The user's lists are as QLocale::uiLanguages() gives them for the environment named.
INSTANTIATE_TEST_SUITE_P(
    Lists, ChooseLanguageTest,
    testing::Values(
        TChoiceCase{"LangGerman", {"de-DE", "de-Latn-DE", "de"}, kSome, "de"},
        TChoiceCase{"LanguageFrenchThenGerman", {"fr", "fr-Latn-FR", "fr-FR", "de"}, kSome, "fr"},
        TChoiceCase{
            "MissingFallsThrough", {"es-ES", "es-Latn-ES", "es", "de", "de-DE"}, kSome, "de"},
        TChoiceCase{"UnknownAndCFallThrough", {"zz", "C", "fr"}, kSome, "fr"},
        TChoiceCase{"EnglishFirstStaysEnglish", {"en-US", "en-Latn-US", "en", "de"}, kSome, "en"},
        TChoiceCase{"TerritoryKept", {"pt-BR", "pt-Latn-BR", "pt"}, kSome, "pt_BR"},
        TChoiceCase{"TerritoryDropped", {"de-CH", "de-Latn-CH", "de"}, kSome, "de"},
        TChoiceCase{"OtherTerritoryNotTaken", {"pt-PT", "pt", "zh-Hant-HK", "zh-HK"}, kSome, "en"},
        TChoiceCase{"ScriptBeforeTerritory", {"zh-Hant-TW", "zh-TW"}, kSome, "zh_TW"},
        TChoiceCase{"AnyCase", {"PT_br"}, kSome, "pt_BR"},
        TChoiceCase{"PosixName", {"de_AT.UTF-8@euro"}, kSome, "de"},
        TChoiceCase{"C", {"C"}, kSome, "en"}, TChoiceCase{"Unknown", {"xx-YY", "C"}, kSome, "en"},
        TChoiceCase{"Empty", {}, kSome, "en"},
        TChoiceCase{"Malformed", {"", "-", "_", "@", ".", "!!", "de DE", "-de"}, kSome, "en"},
        TChoiceCase{"MalformedThenGerman", {"", "?", "de"}, kSome, "de"},
        TChoiceCase{"NoTranslations", {"de-DE", "de"}, {}, "en"}),
    [](const testing::TestParamInfo<TChoiceCase>& info) { return std::string(info.param.Name); });

TEST(Translations, EnglishIsCompiledInAndChosenWhenNothingMatches) {
    EXPECT_TRUE(AvailableLanguages().contains(QStringLiteral("en")));
    const TTranslations translations(QStringList{QStringLiteral("xx"), QStringLiteral("C")});
    EXPECT_EQ(translations.Language(), QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("TAnnouncer", "%n token(s) left", nullptr, 1),
              QStringLiteral("1 token left"));
}

// Qt's own texts (here the standard Close button's) are read from Qt's translation the first time
// one is asked for, not when the language is installed nor for NIM's own texts; English reads none.
TEST(Translations, QtsTranslationIsReadWithTheFirstOfQtsOwnTexts) {
    EXPECT_EQ(TTranslations(QStringList{QStringLiteral("en")}).QtTranslation(), nullptr);

    const TTranslations german(QStringList{QStringLiteral("de")});
    ASSERT_NE(german.QtTranslation(), nullptr);
    EXPECT_EQ(QCoreApplication::translate("TGameTexts", "Take"), QStringLiteral("Nehmen"));
    EXPECT_FALSE(german.QtTranslation()->Read());
    const QString close = QCoreApplication::translate("QPlatformTheme", "Close");
    EXPECT_TRUE(german.QtTranslation()->Read());
    if (!german.QtTranslation()->isEmpty()) {  // Qt's translations are installed
        EXPECT_EQ(close, QStringLiteral("Schlie\u00dfen"));
    }
}

}  // namespace
