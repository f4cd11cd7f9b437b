// The main window's commands: one action per key of the key table, all of them shortcuts of the
// main window and of the side windows beside it (none while the setup dialog is open); the
// board's context menu, whose items come from the same table; the one dispatcher both run
// through with the buttons, RunKeyCommand, which gives no command while the setup dialog is open;
// and the side windows the commands open. Every command goes through the same handlers and engine
// calls as the mouse and the buttons, so the rules, and the input ignored while the computer moves,
// are the same.
//
// The context menu: a right click on the board panel (off the tokens, whose presses keep their
// meaning) or on the window's free background, the Menu key and Shift+F10 open it. Its items stand
// in the table's groups, parted by separators; each is named by its command and shows its first key
// as its shortcut, which is how assistive technology hears the two. An item that cannot act now is
// disabled, and follows the game while the menu is open (the computer's move ending, say). The
// submenu "Computer strength" holds one radio item per level, the level in play checked; choosing
// another starts a new game against the computer.
//
// The coach is made the first time it is shown, so that start-up does not pay for it, unless it
// was open when the last run ended: then it opens with the first game. Whether it is open, its
// check box and its size and place are kept in the user's settings; it opens at the place the
// player left it, or else beside the main window, like every side window. The lessons window too
// is made the first time it is shown, and opens beside the game; its Start lesson starts the
// lesson's game here (TForm1::StartLesson).
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <optional>

#include "store/user_data.h"
#include "ui/U_Main.h"
#include "ui/announcer.h"
#include "ui/board_panel.h"
#include "ui/coach_window.h"
#include "ui/game_texts.h"
#include "ui/help_window.h"
#include "ui/key_table.h"
#include "ui/key_texts.h"
#include "ui/lessons_window.h"
#include "ui/statistics_window.h"
#include "ui/strength_names.h"
#include "ui/table_text.h"
#include "ui/window_place_keeper.h"

namespace {

// How long a hint's message stays in the status bar, unless a move comes first.
constexpr std::chrono::milliseconds HintMessageTime{6000};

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
        // What the keys marked is spoken; not while no human may act (the computer moving, no
        // game), when the keys leave the marks alone.
        case TKeyCommand::MarkRow:
            if (game_.HumanMayAct()) {
                game_.MarkNextInRow(key);
                AnnounceMarks();
            }
            break;
        case TKeyCommand::UnmarkLast:
            if (game_.HumanMayAct()) {
                game_.UnmarkLast();
                AnnounceMarks();
            }
            break;
        case TKeyCommand::UnmarkAll:
            if (game_.HumanMayAct()) {
                game_.UnmarkAll();
                AnnounceMarks();
            }
            break;
        case TKeyCommand::PressFocusedButton:
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
            }
            break;
        case TKeyCommand::Take:
            game_.TakeBtnClick();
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
            SetUpNewGame();
            break;
        case TKeyCommand::RestoreGame:
            StartGame();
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
        case TKeyCommand::Lessons:
            ToggleLessons();
            break;
        case TKeyCommand::ContextMenu:
            ShowBoardMenu(Panel1->mapToGlobal(Panel1->rect().center()));
            break;
    }
}

// The hint's message stands in the status bar, in place of the about line, and is spoken.
void TForm1::ShowHint() {
    if (const std::optional<THint> hint = game_.Hint()) {
        const QString message = TGameTexts::HintMessage(*hint);
        ShowStatusMessage(message, HintMessageTime);
        announcer_->Announce(message);
    }
}

void TForm1::ShowHelp() {
    ShowHelpWindow(*this, userData_ != nullptr ? &userData_->Settings() : nullptr);
}

void TForm1::ShowStatistics() {
    if (userData_ != nullptr) {
        ShowStatisticsWindow(*this, userData_->Record(), userData_->Settings());
    }
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        QWidget* under = childAt(event->pos());
        const bool onBoard =
            under == Panel1 && Panel1->TokenAt(Panel1->mapFrom(this, event->pos())) == nullptr;
        if (under != nullptr && !onBoard) {
            event->ignore();
            return;
        }
    }
    if (!SetupDialogOpen()) {
        ShowBoardMenu(event->globalPos());
    }
}

void TForm1::ShowBoardMenu(QPoint globalPos) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("BoardMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    std::optional<TMenuGroup> group;
    for (const TMenuItem& item : BoardMenuItems()) {
        if (group && *group != item.Group) {
            menu->addSeparator();
        }
        group = item.Group;
        const QString text = TableText("TBoardMenu", item.Text);
        QAction* action = item.Kind == TMenuItemKind::StrengthLevels ? AddStrengthMenu(*menu, text)
                                                                     : menu->addAction(text);
        action->setShortcut(KeySequences(KeyBindingOf(item.Command)).front());
        action->setShortcutVisibleInContextMenu(true);
        action->setData(static_cast<int>(item.Command));
        if (item.Kind == TMenuItemKind::StrengthLevels) {
            continue;
        }
        action->setCheckable(item.Kind == TMenuItemKind::Checkable);
        connect(action, &QAction::triggered, this,
                [this, command = item.Command] { RunKeyCommand(command, 0); });
    }
    boardMenu_ = menu;
    RefreshBoardMenu();
    menu->popup(globalPos);
}

// What the open menu's items can do now.
void TForm1::RefreshBoardMenu() {
    if (boardMenu_ == nullptr) {
        return;
    }
    for (QAction* action : boardMenu_->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        switch (static_cast<TKeyCommand>(action->data().toInt())) {
            case TKeyCommand::Hint:
                action->setEnabled(HumanMayAct());
                break;
            case TKeyCommand::Undo:
                action->setEnabled(game_.CanUndo());
                break;
            case TKeyCommand::Redo:
                action->setEnabled(game_.CanRedo());
                break;
            case TKeyCommand::Coach:
                action->setChecked(coach_ && coach_->isVisible());
                break;
            case TKeyCommand::Lessons:
                action->setChecked(lessons_ && lessons_->isVisible());
                break;
            case TKeyCommand::Statistics:
                action->setEnabled(userData_ != nullptr);
                break;
            default:
                break;
        }
    }
}

// What is marked now, with the coach's judgment of the marked move while it is open.
void TForm1::AnnounceMarks() {
    const QString marks = TAnnouncer::MarksMessage(game_.State().Rows);
    announcer_->Announce(coach_ != nullptr ? coach_->JudgedMarks(marks) : marks);
}

QAction* TForm1::AddStrengthMenu(QMenu& menu, const QString& title) {
    QMenu* levels = menu.addMenu(title);
    levels->setObjectName(QStringLiteral("StrengthMenu"));
    auto* group = new QActionGroup(levels);
    group->setExclusive(true);
    for (const TComputerStrength level : ComputerStrengths) {
        QAction* action = levels->addAction(StrengthName(level));
        action->setCheckable(true);
        action->setChecked(ComputerStrength() == level);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, level] { SetComputerStrength(level); });
    }
    return levels->menuAction();
}

void TForm1::ToggleCoach() {
    if (coach_ && coach_->isVisible()) {
        coach_->close();
        return;
    }
    if (coach_ == nullptr) {
        coach_ = new TCoachWindow(game_, this);
        coach_->setAttribute(Qt::WA_ShowWithoutActivating);  // the keys keep playing the game
        // The board's marks follow the check box and the coach opening or closing; the game is
        // shown once, below, as the coach opens.
        const auto showMarks = [this] { Panel1->SetWinningMarks(coach_->WinningMarks()); };
        connect(coach_, &TCoachWindow::ShowWinningMovesChanged, this, showMarks);
        connect(coach_, &TCoachWindow::VisibilityChanged, this, showMarks);
        connect(coach_, &TCoachWindow::VisibilityChanged, this, &TForm1::RefreshBoardMenu);
        connect(coach_, &TCoachWindow::TryAgainFrom, this, &TForm1::TryAgainFrom);
        KeepCoachSettings();
    }
    coach_->ShowGame();
    coach_->adjustSize();
    coach_->show();
}

// The coach takes its kept check box, size and place, and keeps them and whether it is open.
void TForm1::KeepCoachSettings() {
    if (userData_ == nullptr) {
        return;
    }
    TUserSettings& settings = userData_->Settings();
    coach_->ShowMovesBox()->setChecked(settings.ShowWinningMoves());
    connect(coach_->ShowMovesBox(), &QCheckBox::toggled, this,
            [&settings](bool checked) { settings.SetShowWinningMoves(checked); });
    // Quitting hides the coach after the main window: that is not the player closing it.
    connect(coach_, &TCoachWindow::VisibilityChanged, this, [this, &settings] {
        if (isVisible()) {
            settings.SetCoachOpen(coach_->isVisible());
        }
    });
    KeepWindowPlace(*coach_, settings, TKeptWindow::Coach);
}

// The review's way back: the position before the first human mistake, as undo reaches it.
void TForm1::TryAgainFrom(int movesDone) {
    if (HumanMayAct(THumanAct::TakeBack)) {
        game_.TakeBackTo(movesDone);
    }
}

// At start-up, with the first game: the coach opens again if it was open when the last run ended.
void TForm1::ReopenCoachIfKeptOpen() {
    if (userData_ != nullptr && userData_->Settings().CoachOpen()) {
        ToggleCoach();
    }
}

// The lessons' progress is read from the settings as the window is first made.
void TForm1::ToggleLessons() {
    if (lessons_ && lessons_->isVisible()) {
        lessons_->close();
        return;
    }
    if (lessons_ == nullptr) {
        lessons_ =
            new TLessonsWindow(userData_ != nullptr ? &userData_->Settings() : nullptr, this);
        lessons_->setAttribute(Qt::WA_ShowWithoutActivating);  // the keys keep playing the game
        connect(lessons_, &TLessonsWindow::StartLessonClicked, this, &TForm1::StartLesson);
    }
    lessons_->show();
}
