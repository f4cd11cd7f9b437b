// The key table's texts in the player's language: how the keys of a binding are named and what they
// do, each translated in the context "TKeyTable", and the whole table on one line for a screen
// reader's description of the board.
#pragma once

#include <QString>

#include "ui/key_table.h"

QString KeysLabelText(const TKeyBinding& binding);
QString KeyHelpText(const TKeyBinding& binding);

// Every key and its help on one line ("1 to 5: Mark ... Backspace: Unmark ...").
QString KeysSummary();
