// Every key the main window answers, in one table: the command it gives, the keys that give it (as
// Qt's portable key text, e.g. "Ctrl+Shift+Z"), how the help lists those keys, and one line of
// help. The window makes its shortcuts from this table, and the help window, the README and the
// manual page list it, so what the program answers and what its documents say cannot drift. Plain
// C++: the documents' checks read it without a display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class TKeyCommand {
    MarkRow,  // the key's place in Keys is the row, 0 the top one
    UnmarkLast,
    UnmarkAll,
    PressFocusedButton,
    Take,
    Hint,
    Undo,
    Redo,
    NewGame,
    RestoreGame,
    Help,
    NextStrength,
    PreviousStrength,
    Statistics,
    CloseWindow,
};

struct TKeyBinding {
    TKeyCommand Command;
    std::vector<std::string_view> Keys;  // Qt's portable key text, one key sequence each
    std::string_view KeysLabel;          // the keys as the help lists them, every one named
    std::string_view Help;               // one line, a full sentence
};

// In the order the help lists them.
const std::vector<TKeyBinding>& MainWindowKeys();

// Every key and its help on one line ("1 to 5: Mark ... Backspace: Unmark ..."), for a screen
// reader's description of the board.
std::string KeysSummary();
