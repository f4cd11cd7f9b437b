// Tests of NIM's desktop data: every PNG icon decodes at the size its name states, on a see-through
// background, and the window icon is the one of 32 x 32 pixels, compiled in; the SVG icons start
// with <svg, as AppStream's compose needs; the menu entry and the AppStream metadata agree on the
// application ID, the program name and the search keywords, in English and in each translation;
// every language the program ships is spoken by the menu entry and the metadata too; the menu entry
// names the class of the game's window, so docks and task switchers tie the window to it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <set>

#include "ui/app_icon.h"
#include "ui/language.h"
#include "ui/program_texts.h"

namespace {

const QString kDataDir = QStringLiteral(NIM_DATA_DIR);
const QString kAppId = QStringLiteral(NIM_APP_ID);

QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The pixel sizes data/CMakeLists.txt lists for the PNG icons.
std::set<int> listedIconSizes() {
    std::set<int> sizes;
    for (const QString& size : QStringLiteral(NIM_ICON_SIZES).split(QLatin1Char(',')))
        sizes.insert(size.toInt());
    return sizes;
}

// The value of `key=` (or, given a language, `key[language]=`) in a desktop file's text, or a null
// string.
QString desktopValue(const QString& text, const QString& key, const QString& language = {}) {
    const QString fullKey = language.isEmpty() ? key : key + u'[' + language + u']';
    const QRegularExpression line(
        QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(fullKey)),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString menuEntryText() {
    return QString::fromUtf8(
        readAll(kDataDir + QLatin1Char('/') + kAppId + QStringLiteral(".desktop")));
}

QByteArray metadataText() {
    return readAll(kDataDir + QLatin1Char('/') + kAppId + QStringLiteral(".metainfo.xml"));
}

// The texts of every element named `name` in the metadata, by their xml:lang (empty: English).
QMap<QString, QStringList> metadataTextsByLanguage(const QString& name) {
    QMap<QString, QStringList> texts;
    QXmlStreamReader xml(metadataText());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != name)
            continue;
        const QString language = xml.attributes()
                                     .value(QStringLiteral("http://www.w3.org/XML/1998/namespace"),
                                            QStringLiteral("lang"))
                                     .toString();
        texts[language] << xml.readElementText().simplified();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// The languages whose translations are compiled into the program, English left out.
QStringList shippedLanguages() {
    QStringList languages = AvailableLanguages();
    languages.removeAll(QStringLiteral("en"));
    return languages;
}

TEST(IconFiles, EveryListedSizeIsThereAndDecodesAtThatSize) {
    const QStringList pngs =
        QDir(kDataDir + QStringLiteral("/icons")).entryList({QStringLiteral("nim-*.png")});
    std::set<int> sizes;
    for (const QString& name : pngs) {
        const int size =
            QString(name).remove(QStringLiteral("nim-")).remove(QStringLiteral(".png")).toInt();
        sizes.insert(size);
        const QImage icon(kDataDir + QStringLiteral("/icons/") + name);
        ASSERT_FALSE(icon.isNull()) << name.toStdString();
        EXPECT_EQ(icon.size(), QSize(size, size)) << name.toStdString();
        ASSERT_TRUE(icon.hasAlphaChannel()) << name.toStdString();
        // A rounded tile: its corner is see-through, its middle is not.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << name.toStdString();
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << name.toStdString();
    }
    EXPECT_EQ(sizes, listedIconSizes());
}

// The window carries one image, the installed 32 x 32 one, and nothing else is compiled in.
TEST(IconResources, TheWindowIconIsTheOneImageOf32Pixels) {
    const QIcon icon = NimAppIcon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(kDataDir + QStringLiteral("/icons/nim-32.png"))
                  .convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(QDir(QStringLiteral(":/icons")).entryList(),
              QStringList{QStringLiteral("nim-32.png")});
}

TEST(IconFiles, EverySvgStartsWithItsSvgElement) {
    for (const QString& name : {QStringLiteral("nim.svg"), QStringLiteral("nim-symbolic.svg")}) {
        const QByteArray svg = readAll(kDataDir + QStringLiteral("/icons/") + name);
        EXPECT_TRUE(svg.startsWith("<svg "))
            << name.toStdString() << " starts with " << svg.left(40).toStdString();
        QXmlStreamReader xml(svg);
        ASSERT_TRUE(xml.readNextStartElement()) << xml.errorString().toStdString();
        EXPECT_EQ(xml.name(), QStringLiteral("svg"));
        EXPECT_EQ(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError())
            << name.toStdString() << ": " << xml.errorString().toStdString();
    }
}

TEST(DesktopData, MenuEntryAndMetadataNameTheSameApplication) {
    const QString desktop = menuEntryText();
    ASSERT_FALSE(desktop.isEmpty());
    EXPECT_EQ(desktopValue(desktop, QStringLiteral("Name")), QStringLiteral("NIM"));
    EXPECT_EQ(desktopValue(desktop, QStringLiteral("Exec")), QStringLiteral("nimgame"));
    EXPECT_EQ(desktopValue(desktop, QStringLiteral("Icon")), kAppId);

    QXmlStreamReader xml(metadataText());
    QString id, launchable, binary;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QStringLiteral("id"))
            id = xml.readElementText();
        else if (xml.name() == QStringLiteral("launchable"))
            launchable = xml.readElementText();
        else if (xml.name() == QStringLiteral("binary"))
            binary = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(id, kAppId);
    EXPECT_EQ(launchable, kAppId + QStringLiteral(".desktop"));
    EXPECT_EQ(binary, desktopValue(desktop, QStringLiteral("Exec")));
}

// Software centres search the metadata's keywords, desktops the menu entry's: the same words in
// every language either of them has.
TEST(DesktopData, MenuEntryAndMetadataSearchTheSameKeywordsInEveryLanguage) {
    const QString desktop = menuEntryText();
    const QMap<QString, QStringList> keywords = metadataTextsByLanguage(QStringLiteral("keyword"));
    ASSERT_TRUE(keywords.contains(QString()));
    for (auto it = keywords.cbegin(); it != keywords.cend(); ++it)
        EXPECT_EQ((it.value().join(u';') + u';').toStdString(),
                  desktopValue(desktop, QStringLiteral("Keywords"), it.key()).toStdString())
            << "language '" << it.key().toStdString() << "'";

    const QRegularExpression keywordsKey(QStringLiteral("^Keywords\\[([^\\]]+)\\]="),
                                         QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : keywordsKey.globalMatch(desktop))
        EXPECT_TRUE(keywords.contains(match.captured(1)))
            << "the metadata has no keywords in " << match.captured(1).toStdString();
}

// A player whose desktop speaks a language the game speaks finds the game in the menu and the
// software centre in that language too.
TEST(DesktopData, EveryShippedLanguageIsSpokenByTheMenuEntryAndTheMetadata) {
    const QString desktop = menuEntryText();
    const QMap<QString, QStringList> summaries = metadataTextsByLanguage(QStringLiteral("summary"));
    const QMap<QString, QStringList> paragraphs = metadataTextsByLanguage(QStringLiteral("p"));
    const QStringList declared = metadataTextsByLanguage(QStringLiteral("lang")).value({});
    for (const QString& language : shippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"})
            EXPECT_FALSE(desktopValue(desktop, QLatin1String(key), language).isEmpty())
                << "the menu entry has no " << key << "[" << language.toStdString() << "]";
        EXPECT_EQ(summaries.value(language).size(), 1);
        EXPECT_EQ(paragraphs.value(language).size(), paragraphs.value({}).size())
            << "the description and release notes are not translated paragraph by paragraph";
        EXPECT_TRUE(declared.contains(language)) << "missing from the metadata's <languages>";
    }
}

// Qt's X11 plugin gives every window the class (WM_CLASS) of the application's name.
TEST(DesktopData, MenuEntryNamesTheWindowClassAndTheDesktopFileName) {
    const QString desktop = menuEntryText();
    EXPECT_EQ(desktopValue(desktop, QStringLiteral("StartupWMClass")),
              QString::fromLatin1(ApplicationName));
    EXPECT_EQ(QString::fromLatin1(DesktopFileName), kAppId);
}

}  // namespace
