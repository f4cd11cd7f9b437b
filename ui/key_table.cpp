// The main window's keys. The keys without a modifier are chosen so that they do not fight the
// controls that take the focus: the radio groups use the arrows, the move log the arrows and
// type-ahead on its lines' first letters, the buttons Space.
#include "ui/key_table.h"

#include <algorithm>

#include "platform/text_marker.h"

// The texts are shown through their translations in the context "TKeyTable" (ui/key_texts.h) and,
// for the menu, "TBoardMenu".

const std::vector<TKeyBinding>& MainWindowKeys() {
    // Keeps the main window's shortcuts and the board's menu as two constant tables, tied together
    // by TKeyCommand: a menu item names a command, and KeyBindingOf() finds that command's keys
    // and texts in the key table. Each table is built on the first call of its function and shared
    // by all later calls. The key sequences and the text that names them are separate strings, so
    // a changed shortcut needs both edited, as with "Ctrl+Y" in the Redo entry. QT_TRANSLATE_NOOP
    // only marks a text for translation and leaves the English literal in the table.
    static const std::vector<TKeyBinding> keys = {
        {TKeyCommand::MarkRow,
         {"1", "2", "3", "4", "5"},
         QT_TRANSLATE_NOOP("TKeyTable", "1 to 5"),
         QT_TRANSLATE_NOOP("TKeyTable",
                           "Mark one more token of that row: the rightmost one not yet marked.")},
        {TKeyCommand::UnmarkLast,
         {"Backspace"},
         QT_TRANSLATE_NOOP("TKeyTable", "Backspace"),
         QT_TRANSLATE_NOOP("TKeyTable", "Unmark the token marked last.")},
        {TKeyCommand::UnmarkAll,
         {"Esc"},
         QT_TRANSLATE_NOOP("TKeyTable", "Escape"),
         QT_TRANSLATE_NOOP("TKeyTable", "Unmark every token.")},
        {TKeyCommand::PressFocusedButton,
         {"Return", "Enter"},
         QT_TRANSLATE_NOOP("TKeyTable", "Return, Enter"),
         QT_TRANSLATE_NOOP(
             "TKeyTable",
             "Press the button that has the keyboard focus (Take, New Game or Restore game).")},
        {TKeyCommand::Take,
         {"T", "Ctrl+Return", "Ctrl+Enter"},
         QT_TRANSLATE_NOOP("TKeyTable", "T, Ctrl+Return, Ctrl+Enter"),
         QT_TRANSLATE_NOOP("TKeyTable", "Take the marked tokens, wherever the keyboard focus is.")},
        {TKeyCommand::Hint,
         {"H", "Ctrl+H"},
         QT_TRANSLATE_NOOP("TKeyTable", "H, Ctrl+H"),
         QT_TRANSLATE_NOOP("TKeyTable", "Hint: mark the perfect move, and say whether it wins.")},
        {TKeyCommand::Undo,
         {"Ctrl+Z"},
         QT_TRANSLATE_NOOP("TKeyTable", "Ctrl+Z"),
         QT_TRANSLATE_NOOP(
             "TKeyTable",
             "Take back the last move; against the computer, its reply and your move before it.")},
        {TKeyCommand::Redo,
         {"Ctrl+Shift+Z", "Ctrl+Y"},
         QT_TRANSLATE_NOOP("TKeyTable", "Ctrl+Shift+Z, Ctrl+Y"),
         QT_TRANSLATE_NOOP("TKeyTable", "Make again the moves taken back, in order.")},
        {TKeyCommand::NewGame,
         {"Ctrl+N"},
         QT_TRANSLATE_NOOP("TKeyTable", "Ctrl+N"),
         QT_TRANSLATE_NOOP("TKeyTable", "New Game: set up a board and start on it.")},
        {TKeyCommand::RestoreGame,
         {"Ctrl+R", "F5"},
         QT_TRANSLATE_NOOP("TKeyTable", "Ctrl+R, F5"),
         QT_TRANSLATE_NOOP("TKeyTable", "Restore game: start again on the board last set up.")},
        {TKeyCommand::Coach,
         {"C"},
         QT_TRANSLATE_NOOP("TKeyTable", "C"),
         QT_TRANSLATE_NOOP(
             "TKeyTable",
             "Open or close the coach: why the position is won or lost, and which moves win.")},
        {TKeyCommand::Lessons,
         {"P"},
         QT_TRANSLATE_NOOP("TKeyTable", "P"),
         QT_TRANSLATE_NOOP("TKeyTable",
                           "Open or close the lessons: boards to win against the perfect computer, "
                           "and a quiz.")},
        {TKeyCommand::ContextMenu,
         {"Menu", "Shift+F10"},
         QT_TRANSLATE_NOOP("TKeyTable", "Menu, Shift+F10"),
         QT_TRANSLATE_NOOP("TKeyTable",
                           "Open the board's context menu: New Game, Restore game, Hint, Undo, "
                           "Redo, Coach, Lessons, Computer strength, Statistics, Help and Quit.")},
        {TKeyCommand::Help,
         {"F1"},
         QT_TRANSLATE_NOOP("TKeyTable", "F1"),
         QT_TRANSLATE_NOOP("TKeyTable", "Open the help window.")},
        {TKeyCommand::NextStrength,
         {"L"},
         QT_TRANSLATE_NOOP("TKeyTable", "L"),
         QT_TRANSLATE_NOOP(
             "TKeyTable",
             "Computer strength: the next level (Perfect, Strong, Fair, Beginner, then Perfect "
             "again); against the computer, a new game starts.")},
        {TKeyCommand::PreviousStrength,
         {"Shift+L"},
         QT_TRANSLATE_NOOP("TKeyTable", "Shift+L"),
         QT_TRANSLATE_NOOP("TKeyTable",
                           "Computer strength: the level before; against the computer, a new game "
                           "starts.")},
        {TKeyCommand::Statistics,
         {"S"},
         QT_TRANSLATE_NOOP("TKeyTable", "S"),
         QT_TRANSLATE_NOOP("TKeyTable", "Open the statistics of the games played.")},
        {TKeyCommand::CloseWindow,
         {"Ctrl+Q", "Ctrl+W"},
         QT_TRANSLATE_NOOP("TKeyTable", "Ctrl+Q, Ctrl+W"),
         QT_TRANSLATE_NOOP("TKeyTable", "Quit NIM.")},
    };
    // The vector is constant and lives until the program ends, so callers may hold references to
    // its entries. No sequence occurs twice in it; a new one must keep to that, or one key would
    // stand for two commands. MarkRow has one sequence for each row, so the command alone does not
    // tell which row was meant.
    return keys;
}

// The window shows each menu text through its translation in the context "TBoardMenu".

// The strength keys (L, Shift+L) have no items of their own: the levels' submenu serves them.
const std::vector<TMenuItem>& BoardMenuItems() {
    // Items of one group stand next to each other, and their order is the one the ContextMenu
    // entry of the key table spells out for the user, so an item added, moved or renamed here
    // needs that description changed too. Coach and Lessons are checkable because their commands
    // both open and close something.
    static const std::vector<TMenuItem> items = {
        {TKeyCommand::NewGame, QT_TRANSLATE_NOOP("TBoardMenu", "New Game"), TMenuGroup::Game},
        {TKeyCommand::RestoreGame, QT_TRANSLATE_NOOP("TBoardMenu", "Restore game"),
         TMenuGroup::Game},
        {TKeyCommand::Hint, QT_TRANSLATE_NOOP("TBoardMenu", "Hint"), TMenuGroup::Learning},
        {TKeyCommand::Undo, QT_TRANSLATE_NOOP("TBoardMenu", "Undo"), TMenuGroup::Learning},
        {TKeyCommand::Redo, QT_TRANSLATE_NOOP("TBoardMenu", "Redo"), TMenuGroup::Learning},
        {TKeyCommand::Coach, QT_TRANSLATE_NOOP("TBoardMenu", "Coach"), TMenuGroup::Learning,
         TMenuItemKind::Checkable},
        {TKeyCommand::Lessons, QT_TRANSLATE_NOOP("TBoardMenu", "Lessons"), TMenuGroup::Learning,
         TMenuItemKind::Checkable},
        {TKeyCommand::NextStrength, QT_TRANSLATE_NOOP("TBoardMenu", "Computer strength"),
         TMenuGroup::Strength, TMenuItemKind::StrengthLevels},
        {TKeyCommand::Statistics, QT_TRANSLATE_NOOP("TBoardMenu", "Statistics"),
         TMenuGroup::Program},
        {TKeyCommand::Help, QT_TRANSLATE_NOOP("TBoardMenu", "Help"), TMenuGroup::Program},
        {TKeyCommand::CloseWindow, QT_TRANSLATE_NOOP("TBoardMenu", "Quit"), TMenuGroup::Program},
    };
    // Each command used here also has an entry in the key table, so KeyBindingOf() can be asked
    // for any item's keys. The reverse does not hold: Take, for one, has keys but no item.
    return items;
}

// Searches the key table from its start and returns the entry itself, not a copy. The command must
// have an entry there: the search result is dereferenced without a check against the end, so a new
// TKeyCommand needs its row before it is passed in. For Undo the search stops at the seventh
// entry.
const TKeyBinding& KeyBindingOf(TKeyCommand command) {
    // Bound by reference: with a copy of the vector, the returned entry would dangle once the
    // function ends.
    const auto& keys = MainWindowKeys();
    return *std::find_if(keys.begin(), keys.end(), [command](const TKeyBinding& binding) {
        // The first match wins, so a further shortcut for a command belongs in the sequence list
        // of its existing entry; a second entry for the same command would not be found here.
        return binding.Command == command;
    });
}
