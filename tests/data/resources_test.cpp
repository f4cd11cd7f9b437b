// Tests of NIM's desktop data: the icons compiled into nimcore are reachable through Qt's resource
// system from a program that links the static library, and the menu entry, the AppStream metadata
// and the icon agree on one application ID and one program name.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

namespace {

const QString kDataDir = QStringLiteral(NIM_DATA_DIR);
const QString kAppId = QStringLiteral(NIM_APP_ID);

QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The value of `key=` in a desktop file's text, or a null string.
QString desktopValue(const QString& text, const QString& key) {
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

TEST(IconResources, ThePngIsTheSourceIconAndDecodesAtThirtyTwoPixels) {
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/icons/nim-32.png")));
    EXPECT_EQ(readAll(QStringLiteral(":/icons/nim-32.png")),
              readAll(kDataDir + QStringLiteral("/icons/nim-32.png")));

    const QImage icon(QStringLiteral(":/icons/nim-32.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), 32);
    EXPECT_EQ(icon.height(), 32);
    ASSERT_TRUE(icon.hasAlphaChannel());
    // Rounded tile: its corner is see-through, its middle is not.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
}

TEST(IconResources, TheSvgIsTheSourceIconAndIsWellFormedSvg) {
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/icons/nim.svg")));
    const QByteArray svg = readAll(QStringLiteral(":/icons/nim.svg"));
    EXPECT_EQ(svg, readAll(kDataDir + QStringLiteral("/icons/nim.svg")));

    QXmlStreamReader xml(svg);
    ASSERT_TRUE(xml.readNextStartElement()) << xml.errorString().toStdString();
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    EXPECT_EQ(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
    EXPECT_EQ(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 32 32"));
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST(DesktopData, MenuEntryAndMetadataNameTheSameApplication) {
    const QString desktop =
        QString::fromUtf8(readAll(kDataDir + QLatin1Char('/') + kAppId + QStringLiteral(".desktop")));
    ASSERT_FALSE(desktop.isEmpty());
    EXPECT_EQ(desktopValue(desktop, QStringLiteral("Name")), QStringLiteral("NIM"));
    EXPECT_EQ(desktopValue(desktop, QStringLiteral("Exec")), QStringLiteral("nimgame"));
    EXPECT_EQ(desktopValue(desktop, QStringLiteral("Icon")), kAppId);

    QXmlStreamReader xml(readAll(kDataDir + QLatin1Char('/') + kAppId + QStringLiteral(".metainfo.xml")));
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

}  // namespace
