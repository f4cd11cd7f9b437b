// The key table in Qt's terms: a binding's key sequences, and its texts in the player's language
// (how its keys are named and what they do, each translated in the context "TKeyTable"), with the
// whole table on one line for a screen reader's description of the board.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include "ui/key_table.h"

QList<QKeySequence> KeySequences(const TKeyBinding& binding);

QString KeysLabelText(const TKeyBinding& binding);
QString KeyHelpText(const TKeyBinding& binding);

// Every key and its help on one line ("1 to 5: Mark ... Backspace: Unmark ...").
QString KeysSummary();
