// The main window's keys. The keys without a modifier are chosen so that they do not fight the
// controls that take the focus: the radio groups use the arrows, the move log the arrows and
// type-ahead on its lines' first letters, the buttons Space.
#include "ui/key_table.h"

#include <algorithm>

const std::vector<TKeyBinding>& MainWindowKeys() {
    static const std::vector<TKeyBinding> keys = {
        {TKeyCommand::MarkRow,
         {"1", "2", "3", "4", "5"},
         "1 to 5",
         "Mark one more token of that row: the rightmost one not yet marked."},
        {TKeyCommand::UnmarkLast, {"Backspace"}, "Backspace", "Unmark the token marked last."},
        {TKeyCommand::UnmarkAll, {"Esc"}, "Escape", "Unmark every token."},
        {TKeyCommand::PressFocusedButton,
         {"Return", "Enter"},
         "Return, Enter",
         "Press the button that has the keyboard focus (Take, New Game or Restore game)."},
        {TKeyCommand::Take,
         {"T", "Ctrl+Return", "Ctrl+Enter"},
         "T, Ctrl+Return, Ctrl+Enter",
         "Take the marked tokens, wherever the keyboard focus is."},
        {TKeyCommand::Hint,
         {"H", "Ctrl+H"},
         "H, Ctrl+H",
         "Hint: mark the perfect move, and say whether it wins."},
        {TKeyCommand::Undo,
         {"Ctrl+Z"},
         "Ctrl+Z",
         "Take back the last move; against the computer, its reply and your move before it."},
        {TKeyCommand::Redo,
         {"Ctrl+Shift+Z", "Ctrl+Y"},
         "Ctrl+Shift+Z, Ctrl+Y",
         "Make again the moves taken back, in order."},
        {TKeyCommand::NewGame, {"Ctrl+N"}, "Ctrl+N", "New Game: set up a board and start on it."},
        {TKeyCommand::RestoreGame,
         {"Ctrl+R", "F5"},
         "Ctrl+R, F5",
         "Restore game: start again on the board last set up."},
        {TKeyCommand::Coach,
         {"C"},
         "C",
         "Open or close the coach: why the position is won or lost, and which moves win."},
        {TKeyCommand::ContextMenu,
         {"Menu", "Shift+F10"},
         "Menu, Shift+F10",
         "Open the board's context menu: Hint, Undo, Redo, Coach, Computer strength, Statistics, "
         "Help and Quit."},
        {TKeyCommand::Help, {"F1"}, "F1", "Open the help window."},
        {TKeyCommand::NextStrength,
         {"L"},
         "L",
         "Computer strength: the next level (Perfect, Strong, Fair, Beginner, then Perfect "
         "again); a new game starts."},
        {TKeyCommand::PreviousStrength,
         {"Shift+L"},
         "Shift+L",
         "Computer strength: the level before; a new game starts."},
        {TKeyCommand::Statistics, {"S"}, "S", "Open the statistics of the games played."},
        {TKeyCommand::CloseWindow, {"Ctrl+Q", "Ctrl+W"}, "Ctrl+Q, Ctrl+W", "Quit NIM."},
    };
    return keys;
}

// The window shows each text through its translation in the context "TBoardMenu"
// (ui/board_menu.cpp); the marks let lupdate collect them, though this file builds without Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// The strength keys (L, Shift+L) have no items of their own: the levels' submenu serves them.
const std::vector<TMenuItem>& BoardMenuItems() {
    static const std::vector<TMenuItem> items = {
        {TKeyCommand::Hint, QT_TRANSLATE_NOOP("TBoardMenu", "Hint")},
        {TKeyCommand::Undo, QT_TRANSLATE_NOOP("TBoardMenu", "Undo")},
        {TKeyCommand::Redo, QT_TRANSLATE_NOOP("TBoardMenu", "Redo")},
        {TKeyCommand::Coach, QT_TRANSLATE_NOOP("TBoardMenu", "Coach"), TMenuItemKind::Checkable},
        {TKeyCommand::NextStrength, QT_TRANSLATE_NOOP("TBoardMenu", "Computer strength"),
         TMenuItemKind::StrengthLevels},
        {TKeyCommand::Statistics, QT_TRANSLATE_NOOP("TBoardMenu", "Statistics")},
        {TKeyCommand::Help, QT_TRANSLATE_NOOP("TBoardMenu", "Help")},
        {TKeyCommand::CloseWindow, QT_TRANSLATE_NOOP("TBoardMenu", "Quit")},
    };
    return items;
}

const TKeyBinding& KeyBindingOf(TKeyCommand command) {
    const auto& keys = MainWindowKeys();
    return *std::find_if(keys.begin(), keys.end(), [command](const TKeyBinding& binding) {
        return binding.Command == command;
    });
}

std::string KeysSummary() {
    std::string summary;
    for (const TKeyBinding& binding : MainWindowKeys()) {
        summary.append(summary.empty() ? "" : " ").append(binding.KeysLabel).append(": ");
        summary.append(binding.Help);
    }
    return summary;
}
