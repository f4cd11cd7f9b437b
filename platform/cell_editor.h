// TCellEditor: the string grid's cell editor, a line editor whose cost does not grow with its text.
// A text of up to LongText characters (code points) is edited as in any line editor. A longer one
// is held here whole and the line editor shows only a window of it, whole characters up to
// ShownAround UTF-16 units either side of the caret, with "…" where text is hidden; in that window
// the caret moves (arrows, Home, End, a click), typing and pasting insert at the caret, and the
// arrows, Backspace and Delete step over one character as a reader sees it (a letter with its
// accents, a whole emoji: text_boundaries.h); Select All selects the whole text, which typing,
// pasting, Backspace, Delete, Copy and Cut then act on. Every way text comes in (keys, the
// clipboard by key, menu or middle click, drops, input methods) goes through here, so a long text
// never reaches the line editor's layout and undo history, which grow with the text.
#pragma once

#include <QLineEdit>
#include <QString>

class TCellEditor : public QLineEdit {
    Q_OBJECT

  public:
    static constexpr qsizetype LongText = 1000;
    static constexpr qsizetype ShownAround = 100;

    explicit TCellEditor(QWidget* parent = nullptr);

    QString FullText() const { return windowed_ ? full_ : text(); }
    // Replaces the whole text, selected, as an editor opening on a cell shows it.
    void SetFullText(const QString& text);
    // True while the text is longer than LongText code points and only a window of it is shown.
    bool Windowed() const { return windowed_; }

  signals:
    // The player changed the text.
    void TextTyped();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void NativeTextEdited();
    // Replaces the selection (or inserts at the caret) with text, of any length.
    void Insert(const QString& text);
    void Replace(qsizetype from, qsizetype length, const QString& text);
    // True while the text is short and stays short with `added` put in.
    bool StaysShort(const QString& added) const;
    void ShowWindow();
    bool WindowedKey(QKeyEvent* event);
    void MoveCaret(qsizetype to);
    void PlaceCaretAt(QPoint point);
    void Remove(bool before);
    void CopyAll() const;
    void CutAll();
    void SelectAllWindowed();
    void PasteFrom(bool selectionClipboard);
    qsizetype FullIndexAt(QPoint pos);

    bool windowed_ = false;
    QString full_;
    qsizetype caret_ = 0;
    bool allSelected_ = false;
    qsizetype shownFrom_ = 0;
    qsizetype shownTo_ = 0;
    qsizetype mark_ = 0;
};
