// The board's context menu: a right click on the board panel (off the tokens, whose presses keep
// their meaning) or on the window's free background, the Menu key and Shift+F10 open it. Its items
// come from BoardMenuItems() in the key table, each showing its first key, and give the same
// commands as the keys; an item that cannot act now is disabled. No menu while the setup dialog is
// open.
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

#include "ui/U_Main.h"
#include "ui/board_panel.h"
#include "ui/coach_window.h"
#include "ui/key_table.h"

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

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
    const TGameState& state = game_.State();
    const bool humanMayMove = game_.BoardExists() && !state.GameOver && !game_.ComputerMoving();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("BoardMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const TMenuItem& item : BoardMenuItems()) {
        const TKeyBinding& binding = KeyBindingOf(item.Command);
        const QString key = QKeySequence(FromView(binding.Keys.front()), QKeySequence::PortableText)
                                .toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(
            QCoreApplication::translate("TBoardMenu", item.Text.data()) + u'\t' + key);
        action->setCheckable(item.Checkable);
        switch (item.Command) {
            case TKeyCommand::Hint:
                action->setEnabled(humanMayMove);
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
            default:
                break;
        }
        connect(action, &QAction::triggered, this,
                [this, command = item.Command] { RunKeyCommand(command, 0); });
    }
    menu->popup(globalPos);
}
