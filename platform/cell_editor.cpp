// The cell editor: short texts in the line editor itself, long ones in a window around the caret.
#include "platform/cell_editor.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <memory>

#include "platform/text_boundaries.h"

namespace {

const QString HiddenMark = QStringLiteral("\u2026");

// Whatever a key types, any Unicode, unless it is a command (Ctrl, Ctrl+Shift) or a control
// character (Backspace's, Return's, Escape's).
bool IsTyping(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) {
        return false;
    }
    // Keypad digits carry a modifier of their own, which must not hide a Ctrl beside it. Only
    // exactly Ctrl or Ctrl+Shift make a command, so Ctrl+Alt, which AltGr can report, still types.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return false;
    }
    // Judged by whole code point, since a character beyond the 16-bit range fills two QChars.
    const QChar::Category first = QChar::category(text.toUcs4().front());
    return first != QChar::Other_Control && first != QChar::Other_Surrogate;
}

}  // namespace

TCellEditor::TCellEditor(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    // textEdited comes from the user's edits and not from setText, so ShowWindow can refill the
    // line without its contents being taken for typing.
    connect(this, &QLineEdit::textEdited, this, &TCellEditor::NativeTextEdited);
}

// Loads a text without emitting TextTyped. A short text lives in the line editor and full_ stays
// empty; a long one lives in full_, and the line shows just a part of it.
void TCellEditor::SetFullText(const QString& text) {
    if (!LongerThan(text, LongText)) {
        windowed_ = false;
        full_.clear();
        setText(text);
        selectAll();
        return;
    }
    windowed_ = true;
    full_ = text;
    caret_ = full_.size();
    allSelected_ = true;
    ShowWindow();
}

// A keystroke in the line editor itself; the one that makes the text long hands it over to the
// window.
void TCellEditor::NativeTextEdited() {
    if (!windowed_ && LongerThan(text(), LongText)) {
        windowed_ = true;
        // Text and caret are read before ShowWindow replaces what the line holds.
        full_ = text();
        caret_ = cursorPosition();
        allSelected_ = false;
        ShowWindow();
    }
    emit TextTyped();
}

void TCellEditor::Insert(const QString& text) {
    if (windowed_) {
        if (allSelected_) {
            Replace(0, full_.size(), text);
        } else {
            Replace(caret_, 0, text);
        }
        return;
    }
    const qsizetype selected = selectedText().size();
    // With no selection, selected is 0 and the text goes in at the cursor.
    const qsizetype at = hasSelectedText() ? selectionStart() : cursorPosition();
    if (!LongerThan(text, LongText) &&
        !LongerThan(QString(this->text()).replace(at, selected, text), LongText)) {
        // The line's own insert keeps its undo history, which setText would clear.
        insert(text);
        return;
    }
    full_ = this->text();
    Replace(at, selected, text);
}

// Positions count in the full text, not in the shown part. Replace(1, 2, "X") on "abcd" gives
// "aXd" with the caret at 2. The mode is decided anew after each change, so a deletion can bring a
// long text back into the line editor.
void TCellEditor::Replace(qsizetype from, qsizetype length, const QString& text) {
    if (!windowed_) {
        full_ = this->text();
    }
    full_.replace(from, length, text);
    caret_ = from + text.size();
    allSelected_ = false;
    windowed_ = LongerThan(full_, LongText);
    if (windowed_) {
        ShowWindow();
    } else {
        setText(full_);
        setCursorPosition(static_cast<int>(caret_));
        full_.clear();
    }
    emit TextTyped();
}

// Ignores that a selection would be replaced, so it may say no to a text that would still fit;
// Insert then works out the exact result.
bool TCellEditor::StaysShort(const QString& added) const {
    return !windowed_ && !LongerThan(added, LongText) && !LongerThan(text() + added, LongText);
}

void TCellEditor::ShowWindow() {
    // Both ends are moved inwards to character boundaries so no character is shown in part, then
    // held to the caret so it stays inside the shown part.
    const TCharacterBoundaries boundaries(full_, caret_);
    shownFrom_ =
        std::min(boundaries.AtOrAfter(std::max<qsizetype>(0, caret_ - ShownAround)), caret_);
    shownTo_ =
        std::max(boundaries.AtOrBefore(std::min(full_.size(), caret_ + ShownAround)), caret_);
    mark_ = shownFrom_ > 0 ? HiddenMark.size() : 0;
    QString shown = full_.mid(shownFrom_, shownTo_ - shownFrom_);
    if (shownFrom_ > 0) {
        shown.prepend(HiddenMark);
    }
    if (shownTo_ < full_.size()) {
        shown.append(HiddenMark);
    }
    setText(shown);
    if (allSelected_) {
        // The negative length selects backwards from the end, which leaves the cursor at the
        // start. The marks are selected too, but copying reads full_ and never includes them.
        setSelection(static_cast<int>(shown.size()), -static_cast<int>(shown.size()));
    } else {
        // From full text to line: with the shown part starting at 400, a mark of 1 and the caret
        // at 500, the cursor goes to 1 + 500 - 400 = 101.
        setCursorPosition(static_cast<int>(mark_ + caret_ - shownFrom_));
    }
}

void TCellEditor::MoveCaret(qsizetype to) {
    caret_ = std::clamp<qsizetype>(to, 0, full_.size());
    allSelected_ = false;
    ShowWindow();
}

// Removes one whole character on the side asked for, or everything when all is selected. At either
// end of the text nothing changes and TextTyped is not emitted.
void TCellEditor::Remove(bool before) {
    if (allSelected_) {
        Replace(0, full_.size(), {});
    } else if (before && caret_ > 0) {
        const qsizetype from = TCharacterBoundaries(full_, caret_).Before(caret_);
        Replace(from, caret_ - from, {});
    } else if (!before && caret_ < full_.size()) {
        Replace(caret_, TCharacterBoundaries(full_, caret_).After(caret_) - caret_, {});
    }
}

void TCellEditor::CopyAll() const {
    // A windowed text is selected whole or not at all; without a selection the clipboard is left
    // as it was.
    if (allSelected_) {
        QGuiApplication::clipboard()->setText(full_);
    }
}

void TCellEditor::CutAll() {
    if (allSelected_) {
        // Copied first, because Remove empties full_ and clears allSelected_.
        CopyAll();
        Remove(true);
    }
}

void TCellEditor::SelectAllWindowed() {
    allSelected_ = true;
    ShowWindow();
}

void TCellEditor::PasteFrom(bool selectionClipboard) {
    const QString text = QGuiApplication::clipboard()->text(
        selectionClipboard ? QClipboard::Selection : QClipboard::Clipboard);
    // An empty clipboard still replaces a selection, which deletes it; with nothing selected it
    // does nothing, so no TextTyped is emitted.
    if (!text.isEmpty() || (windowed_ ? allSelected_ : hasSelectedText())) {
        Insert(text);
    }
}

// Keys that close the editor or leave the cell are left to the grid.
bool TCellEditor::WindowedKey(QKeyEvent* event) {
    const auto is = [event](QKeySequence::StandardKey key) { return event->matches(key); };
    if (is(QKeySequence::Paste)) {
        PasteFrom(false);
    } else if (is(QKeySequence::Copy)) {
        CopyAll();
    } else if (is(QKeySequence::Cut)) {
        CutAll();
    } else if (is(QKeySequence::SelectAll)) {
        SelectAllWindowed();
    } else if (is(QKeySequence::MoveToStartOfLine) || is(QKeySequence::MoveToStartOfDocument) ||
               event->key() == Qt::Key_Home) {
        MoveCaret(0);
    } else if (is(QKeySequence::MoveToEndOfLine) || is(QKeySequence::MoveToEndOfDocument) ||
               event->key() == Qt::Key_End) {
        MoveCaret(full_.size());
    } else if (event->key() == Qt::Key_Left) {
        // With all selected, Left goes to the start and Right to the end, instead of one character
        // from a caret that is not shown.
        MoveCaret(allSelected_ ? 0 : TCharacterBoundaries(full_, caret_).Before(caret_));
    } else if (event->key() == Qt::Key_Right) {
        MoveCaret(allSelected_ ? full_.size() : TCharacterBoundaries(full_, caret_).After(caret_));
    } else if (event->key() == Qt::Key_Backspace) {
        Remove(true);
    } else if (event->key() == Qt::Key_Delete) {
        Remove(false);
    } else if (IsTyping(*event)) {
        Insert(event->text());
    } else {
        switch (event->key()) {
            case Qt::Key_Escape:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // These go back unhandled. Any other key without a meaning here counts as handled,
                // so that it does not reach the grid.
                return false;
            default:
                break;
        }
    }
    return true;
}

void TCellEditor::keyPressEvent(QKeyEvent* event) {
    // While windowed, no key reaches QLineEdit, which would edit the shown part and its marks
    // instead of full_.
    if (windowed_) {
        if (WindowedKey(event)) {
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    // Paste goes through Insert, so a long text switches to the window without first being put
    // whole into the line.
    if (event->matches(QKeySequence::Paste)) {
        PasteFrom(false);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TCellEditor::inputMethodEvent(QInputMethodEvent* event) {
    const QString& commit = event->commitString();
    if (!StaysShort(commit)) {
        // A windowed text always comes this way: composition in progress is not displayed, and
        // only what is committed goes in.
        if (!commit.isEmpty()) {
            Insert(commit);
        }
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

qsizetype TCellEditor::FullIndexAt(QPoint pos) {
    const qsizetype shown = cursorPositionAt(pos);
    // The reverse of the cursor sum in ShowWindow: 400 + 101 - 1 = 500. A click before the leading
    // mark gives 399 and is held to 400, the first shown position.
    return std::clamp(shownFrom_ + shown - mark_, shownFrom_, shownTo_);
}

void TCellEditor::mousePressEvent(QMouseEvent* event) {
    if (!windowed_) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        MoveCaret(FullIndexAt(event->position().toPoint()));
    }
    event->accept();
}

void TCellEditor::mouseMoveEvent(QMouseEvent* event) {
    if (!windowed_) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    // Swallowed, since a drag would select part of the shown text, a state the windowed mode does
    // not have.
    event->accept();
}

void TCellEditor::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!windowed_) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    SelectAllWindowed();
    event->accept();
}

// The caret to the character under the point, nothing selected.
void TCellEditor::PlaceCaretAt(QPoint point) {
    if (windowed_) {
        MoveCaret(FullIndexAt(point));
    } else {
        // The selection goes first; otherwise the Insert that follows would replace it instead of
        // adding at the point.
        deselect();
        setCursorPosition(cursorPositionAt(point));
    }
}

// A middle click pastes the X11 selection at the place clicked.
void TCellEditor::mouseReleaseEvent(QMouseEvent* event) {
    const bool middlePaste =
        event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection();
    if (!middlePaste) {
        if (!windowed_) {
            QLineEdit::mouseReleaseEvent(event);
        }
        return;
    }
    PlaceCaretAt(event->position().toPoint());
    PasteFrom(true);
    event->accept();
}

void TCellEditor::dropEvent(QDropEvent* event) {
    const QString text = event->mimeData()->text();
    // Short results stay with the line editor's own drop handling; a windowed text never does.
    if (StaysShort(text)) {
        QLineEdit::dropEvent(event);
        return;
    }
    PlaceCaretAt(event->position().toPoint());
    Insert(text);
    event->acceptProposedAction();
}

// The line editor's own menu, with Paste (and, for a long text, every entry that acts on the text)
// brought through here.
void TCellEditor::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    const bool clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
    for (QAction* action : menu->actions()) {
        const QString name = action->objectName();
        // Cuts the entry from the line editor's own slot before connecting the new one, otherwise
        // both would run. Enabled is set afresh because the menu judged it by the line's contents,
        // not by full_.
        const auto reroute = [action](auto handler, bool enabled) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            QObject::connect(action, &QAction::triggered, handler);
            action->setEnabled(enabled);
        };
        if (name == QLatin1String("edit-paste")) {
            reroute([this] { PasteFrom(false); }, clipboardHasText);
        } else if (!windowed_) {
            continue;
        } else if (name == QLatin1String("edit-copy")) {
            reroute([this] { CopyAll(); }, allSelected_);
        } else if (name == QLatin1String("edit-cut")) {
            reroute([this] { CutAll(); }, allSelected_);
        } else if (name == QLatin1String("edit-delete")) {
            reroute([this] { Remove(true); }, allSelected_);
        } else if (name == QLatin1String("select-all")) {
            reroute([this] { SelectAllWindowed(); }, true);
        } else if (name == QLatin1String("edit-undo") || name == QLatin1String("edit-redo")) {
            // The line's undo history knows only the shown parts, so stepping through it would not
            // change full_.
            action->setEnabled(false);
        }
    }
    // Runs until the menu closes, so the menu and the handlers holding this outlive the choice
    // made.
    menu->exec(event->globalPos());
}
