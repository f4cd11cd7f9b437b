// Tests of NIM's desktop data: every PNG icon compiled into nimcore decodes at the size its name
// states, on a see-through background, and the window icon offers each of them; the SVG icons start
// with <svg, as AppStream's compose needs; the menu entry and the AppStream metadata agree on the
// application ID, the program name and the search keywords; the menu entry names the class of the
// game's window, so docks and task switchers tie the window to it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <set>

#include "ui/app_icon.h"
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

// The value of `key=` in a desktop file's text, or a null string.
QString desktopValue(const QString& text, const QString& key) {
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

TEST(IconResources, EveryListedSizeIsCompiledInAndDecodesAtThatSize) {
    const QStringList pngs =
        QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("nim-*.png")});
    std::set<int> compiledSizes;
    for (const QString& name : pngs) {
        const int size =
            QString(name).remove(QStringLiteral("nim-")).remove(QStringLiteral(".png")).toInt();
        compiledSizes.insert(size);
        const QImage icon(QStringLiteral(":/icons/") + name);
        ASSERT_FALSE(icon.isNull()) << name.toStdString();
        EXPECT_EQ(icon.size(), QSize(size, size)) << name.toStdString();
        ASSERT_TRUE(icon.hasAlphaChannel()) << name.toStdString();
        // A rounded tile: its corner is see-through, its middle is not.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << name.toStdString();
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << name.toStdString();
    }
    EXPECT_EQ(compiledSizes, listedIconSizes());
}

TEST(IconResources, TheWindowIconOffersEverySize) {
    std::set<int> offered;
    for (const QSize& size : NimAppIcon().availableSizes()) {
        EXPECT_EQ(size.width(), size.height());
        offered.insert(size.width());
    }
    EXPECT_EQ(offered, listedIconSizes());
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
    const QString desktop = QString::fromUtf8(
        readAll(kDataDir + QLatin1Char('/') + kAppId + QStringLiteral(".desktop")));
    ASSERT_FALSE(desktop.isEmpty());
    EXPECT_EQ(desktopValue(desktop, QStringLiteral("Name")), QStringLiteral("NIM"));
    EXPECT_EQ(desktopValue(desktop, QStringLiteral("Exec")), QStringLiteral("nimgame"));
    EXPECT_EQ(desktopValue(desktop, QStringLiteral("Icon")), kAppId);

    QXmlStreamReader xml(
        readAll(kDataDir + QLatin1Char('/') + kAppId + QStringLiteral(".metainfo.xml")));
    QString id, launchable, binary;
    QStringList keywords;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QStringLiteral("id"))
            id = xml.readElementText();
        else if (xml.name() == QStringLiteral("launchable"))
            launchable = xml.readElementText();
        else if (xml.name() == QStringLiteral("binary"))
            binary = xml.readElementText();
        else if (xml.name() == QStringLiteral("keyword"))
            keywords << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(id, kAppId);
    EXPECT_EQ(launchable, kAppId + QStringLiteral(".desktop"));
    EXPECT_EQ(binary, desktopValue(desktop, QStringLiteral("Exec")));
    EXPECT_EQ((keywords.join(QLatin1Char(';')) + QLatin1Char(';')).toStdString(),
              desktopValue(desktop, QStringLiteral("Keywords")).toStdString());
}

// Qt's X11 plugin gives every window the class (WM_CLASS) of the application's name.
TEST(DesktopData, MenuEntryNamesTheWindowClassAndTheDesktopFileName) {
    const QString desktop = QString::fromUtf8(
        readAll(kDataDir + QLatin1Char('/') + kAppId + QStringLiteral(".desktop")));
    EXPECT_EQ(desktopValue(desktop, QStringLiteral("StartupWMClass")),
              QString::fromLatin1(ApplicationName));
    EXPECT_EQ(QString::fromLatin1(DesktopFileName), kAppId);
}

}  // namespace
