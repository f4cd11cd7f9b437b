// The board's context menu: a right click on the board panel (off the tokens, whose presses keep
// their meaning) or on the window's free background, the Menu key and Shift+F10 open it. Its items
// come from BoardMenuItems() in the key table, each showing its first key, and give the same
// commands as the keys; an item that cannot act now is disabled. The submenu "Computer strength"
// holds one radio item per level, the level in play checked; choosing another starts a new game.
// No menu while the setup dialog is open.
#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>

#include "ui/U_Main.h"
#include "ui/board_panel.h"
#include "ui/coach_window.h"
#include "ui/key_table.h"
#include "ui/key_texts.h"
#include "ui/strength_names.h"
#include "ui/table_text.h"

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
    ShowBoardMenu(event->globalPos());
}

void TForm1::ShowBoardMenu(QPoint globalPos) {
    if (SetupDialogOpen()) {
        return;
    }
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("BoardMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const TMenuItem& item : BoardMenuItems()) {
        const TKeyBinding& binding = KeyBindingOf(item.Command);
        const QString key = KeySequences(binding).front().toString(QKeySequence::NativeText);
        const QString text = TableText("TBoardMenu", item.Text);
        if (item.Kind == TMenuItemKind::StrengthLevels) {
            AddStrengthMenu(*menu, text)->setText(text + u'\t' + key);
            continue;
        }
        QAction* action = menu->addAction(text + u'\t' + key);
        action->setCheckable(item.Kind == TMenuItemKind::Checkable);
        switch (item.Command) {
            case TKeyCommand::Hint:
                action->setEnabled(game_.HumanMayAct());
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
            case TKeyCommand::Statistics:
                action->setEnabled(userData_ != nullptr);
                break;
            default:
                break;
        }
        connect(action, &QAction::triggered, this,
                [this, command = item.Command] { RunKeyCommand(command, 0); });
    }
    menu->popup(globalPos);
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
