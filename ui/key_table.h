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
    Coach,
    Lessons,
    ContextMenu,
};

struct TKeyBinding {
    TKeyCommand Command;
    std::vector<std::string_view> Keys;  // Qt's portable key text, one key sequence each
    std::string_view KeysLabel;          // the keys as the help lists them, every one named
    std::string_view Help;               // one line, a full sentence
};

// In the order the help lists them.
const std::vector<TKeyBinding>& MainWindowKeys();

// How a menu item shows: a plain command; one checked while what it opens is open; or the submenu
// of the computer's levels, one radio item each, which the strength keys step through.
enum class TMenuItemKind { Command, Checkable, StrengthLevels };

// The menu's groups, parted by separators: the game's own commands, those that help a player learn
// (hint, taking back, the coach), the computer's strength, and the program's windows and end.
enum class TMenuGroup { Game, Learning, Strength, Program };

// One item of the board's context menu: the command it gives, named as the menu shows it, and its
// group; the menu shows the command's first key from MainWindowKeys() beside it.
struct TMenuItem {
    TKeyCommand Command;
    std::string_view Text;
    TMenuGroup Group;
    TMenuItemKind Kind = TMenuItemKind::Command;
};

// In the menu's order, each group's items together.
const std::vector<TMenuItem>& BoardMenuItems();

// The binding of a command in MainWindowKeys(); every command has one.
const TKeyBinding& KeyBindingOf(TKeyCommand command);
