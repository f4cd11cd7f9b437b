// Reads a .ts file with QXmlStreamReader (see ts_file.h); elements it does not need (locations,
// translator comments, old sources) are passed over.
#include "ts_file.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

bool Is(const QXmlStreamReader& xml, const char* name) {
    return xml.name() == QLatin1String(name);
}

// Starts on the message's start tag and returns on its end tag. Each branch must read its child to
// the end tag, because readNextStartElement returns false at the first end tag it meets and would
// end the loop early.
TTsMessage ReadMessage(QXmlStreamReader& xml, const QString& context) {
    TTsMessage message;
    message.Context = context;
    message.Counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (Is(xml, "source")) {
            message.Source = xml.readElementText();
        } else if (Is(xml, "comment")) {
            message.Comment = xml.readElementText();
        } else if (Is(xml, "translation")) {
            // Attributes belong to the current start tag, so the state is taken before the text or
            // the plural forms move the reader on.
            message.State = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.Counted) {
                message.Forms << xml.readElementText();
                // readElementText has already reached the end of the translation; the loop below
                // would run on into the elements after it.
                continue;
            }
            while (xml.readNextStartElement()) {
                if (Is(xml, "numerusform")) {
                    message.Forms << xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

// A message takes the name read so far, so the name element has to precede the messages of its
// context.
void ReadContext(QXmlStreamReader& xml, std::vector<TTsMessage>& messages) {
    QString name;
    while (xml.readNextStartElement()) {
        if (Is(xml, "name")) {
            name = xml.readElementText();
        } else if (Is(xml, "message")) {
            messages.push_back(ReadMessage(xml, name));
        } else {
            xml.skipCurrentElement();
        }
    }
}

}  // namespace

QString TTsMessage::Name() const {
    // Context Main, source Take and comment button give: Main "Take" (button).
    QString name = Context + QLatin1String(" \"") + Source + QLatin1Char('"');
    if (!Comment.isEmpty()) {
        name += QLatin1String(" (") + Comment + QLatin1Char(')');
    }
    return name;
}

TTsFile ReadTsFile(const QString& path) {
    TTsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.Error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    if (xml.readNextStartElement() && Is(xml, "TS")) {
        ts.Language = xml.attributes().value(QLatin1String("language")).toString();
        while (xml.readNextStartElement()) {
            if (Is(xml, "context")) {
                ReadContext(xml, ts.Messages);
            } else {
                xml.skipCurrentElement();
            }
        }
    } else if (!xml.hasError()) {
        // Raised only when the parser has no error of its own, whose message would otherwise be
        // replaced.
        xml.raiseError(QStringLiteral("not a translation source"));
    }
    // A parse error ends the loops at every level and surfaces here; messages read before it stay
    // in the result, so callers check Error first.
    if (xml.hasError()) {
        ts.Error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    }
    return ts;
}
