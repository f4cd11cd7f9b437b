// TStringGrid: a grid of texts addressed as Cells(col, row), column first. Column 0 and line 0 are
// fixed: drawn in the button-face colour, neither selectable nor editable, and they serve as the
// grid's headings (Qt's own header sections stay hidden); neither keys nor clicks make one the
// current cell. Every other cell takes any text of any length; what is typed into a cell is stored
// with each keystroke, so a cell still open for editing already holds what was typed. Enter opens
// the current cell for editing and closes it again, and is never passed on to the window. A fixed
// cell's text too wide for its column under the system's font is drawn smaller rather than cut,
// fitted while the grid is shown (a hidden grid's texts wait for its showing).
// Cells are drawn as active while the window is, whether or not the grid has the focus. Texts are
// UTF-8 at this interface.
#pragma once

#include <QTableWidget>
#include <string>

class TStringGrid : public QTableWidget {
  public:
    static constexpr int DefaultColWidth = 64;
    static constexpr int DefaultRowHeight = 24;

    TStringGrid(int colCount, int rowCount, QWidget* parent = nullptr);

    // As much of a cell's text as the cell paints: its beginning, never splitting a surrogate pair.
    static QString PaintedText(const QString& text);

    // The text of a cell; empty outside the grid.
    std::string Cells(int col, int row) const;
    // Writes a cell; a cell outside the grid is left alone.
    void SetCells(int col, int row, const std::string& text);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }
    // Lines added come empty; lines removed lose their texts.
    void SetRowCount(int count);

    // True while a cell is open for editing.
    bool EditorMode() const { return state() == QAbstractItemView::EditingState; }

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;

  private:
    void FillMissingCells();
    void FitFixedTexts();
    void FitFixedText(int col, int row);

    bool fixedTextsDue_ = false;  // a fixed text changed while hidden: fitted when shown
};
