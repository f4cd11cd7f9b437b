// Reading a Qt Linguist translation source (.ts) as the tests need it: the language it is written
// for and, for every text, its context, source text and disambiguating comment, whether it is
// counted, and its translation as written, with the translation's state (unfinished, obsolete,
// vanished, or none when finished) and one entry a plural form for a counted text.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct TTsMessage {
    QString Context;
    QString Source;
    QString Comment;
    bool Counted = false;
    QString State;  // the translation's type attribute: empty when finished
    QStringList Forms;

    // How the message reads in a failure message: context, source and comment.
    QString Name() const;
};

struct TTsFile {
    QString Language;
    std::vector<TTsMessage> Messages;
    QString Error;  // empty when the file was read whole
};

TTsFile ReadTsFile(const QString& path);
