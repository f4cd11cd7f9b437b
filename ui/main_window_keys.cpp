// The main window's keys: one action per key of the key table, all of them shortcuts of the main
// window alone (none while the setup dialog or the help window is the active window), and what
// each command does. Every command goes through the same handlers and engine calls as the mouse
// and the buttons, so the rules, and the input ignored while the computer moves, are the same.
#include <QAction>
#include <QPushButton>
#include <QStatusBar>

#include "ui/U_Main.h"
#include "ui/board_panel.h"
#include "ui/key_table.h"
#include "ui/key_texts.h"

namespace {

// How long a hint's message stays in the status bar, unless a move comes first.
constexpr int HintMessageMs = 6000;

}  // namespace

// One action for each row's key, which tells the row; one for all the keys of any other command.
void TForm1::CreateKeyActions() {
    for (const TKeyBinding& binding : MainWindowKeys()) {
        const QList<QKeySequence> shortcuts = KeySequences(binding);
        if (binding.Command == TKeyCommand::MarkRow) {
            for (int row = 0; row < static_cast<int>(shortcuts.size()); ++row) {
                AddKeyAction(binding, {shortcuts[row]}, row);
            }
        } else {
            AddKeyAction(binding, shortcuts, 0);
        }
    }
}

void TForm1::AddKeyAction(const TKeyBinding& binding, const QList<QKeySequence>& shortcuts,
                          int key) {
    auto* action = new QAction(KeyHelpText(binding), this);
    action->setShortcuts(shortcuts);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this,
            [this, command = binding.Command, key] { RunKeyCommand(command, key); });
    addAction(action);
}

void TForm1::RunKeyCommand(TKeyCommand command, int key) {
    if (SetupDialogOpen()) {
        return;
    }
    switch (command) {
        case TKeyCommand::MarkRow:
            game_.MarkNextInRow(key);
            AnnounceMarks();
            break;
        case TKeyCommand::UnmarkLast:
            game_.UnmarkLast();
            AnnounceMarks();
            break;
        case TKeyCommand::UnmarkAll:
            game_.UnmarkAll();
            AnnounceMarks();
            break;
        case TKeyCommand::PressFocusedButton:
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
            }
            break;
        case TKeyCommand::Take:
            TakeBtnClick();
            break;
        case TKeyCommand::Hint:
            ShowHint();
            break;
        case TKeyCommand::Undo:
            game_.Undo();
            break;
        case TKeyCommand::Redo:
            game_.Redo();
            break;
        case TKeyCommand::NewGame:
            NewGameBtnClick();
            break;
        case TKeyCommand::RestoreGame:
            RestoreBtnClick();
            break;
        case TKeyCommand::Help:
            ShowHelp();
            break;
        case TKeyCommand::NextStrength:
            SetComputerStrength(StrengthAfter(ComputerStrength(), 1));
            break;
        case TKeyCommand::PreviousStrength:
            SetComputerStrength(StrengthAfter(ComputerStrength(), -1));
            break;
        case TKeyCommand::Statistics:
            ShowStatistics();
            break;
        case TKeyCommand::CloseWindow:
            close();
            break;
        case TKeyCommand::Coach:
            ToggleCoach();
            break;
        case TKeyCommand::ContextMenu:
            ShowBoardMenu(Panel1->mapToGlobal(Panel1->rect().center()));
            break;
    }
}

// What the keys marked is spoken; not while no human may act (the computer moving, no game),
// when the keys leave the marks alone.
void TForm1::AnnounceMarks() {
    if (game_.HumanMayAct()) {
        Panel1->AnnounceMarks();
    }
}

// The hint's message stands in the status bar, in place of the about line, and is spoken.
void TForm1::ShowHint() {
    if (const std::optional<THint> hint = game_.Hint()) {
        const QString message =
            QString::fromStdString(gameTexts_.HintMessage(hint->Count, hint->Row + 1, hint->Wins));
        StatusBar1->showMessage(message, HintMessageMs);
        Panel1->Announce(message);
    }
}
