// The string grid: cell storage in QTableWidgetItems, the look of the fixed column and line, and a
// cell editor that stores each change as it is typed.
#include "platform/string_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/cell_editor.h"
#include "platform/fit_font.h"
#include "platform/text_boundaries.h"

namespace {

// Edits a cell in a TCellEditor and writes the cell on every change typed, not only when editing
// ends; paints only the beginning of a long text.
class TTypedTextDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new TCellEditor(parent);
        connect(editor, &TCellEditor::TextTyped, this, &TTypedTextDelegate::StoreTypedText);
        return editor;
    }

    // The cell changes under the editor with every keystroke; writing the same text back would
    // move the caret to the end.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* cellEditor = static_cast<TCellEditor*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (cellEditor->FullText() != text) {
            cellEditor->SetFullText(text);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<TCellEditor*>(editor)->FullText(), Qt::EditRole);
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = TStringGrid::PaintedText(option->text);
    }

  private:
    void StoreTypedText() {
        if (auto* editor = qobject_cast<QWidget*>(sender())) {
            emit commitData(editor);
        }
    }
};

bool IsFixed(int col, int row) {
    return col == 0 || row == 0;
}

// The smallest pixel size a fixed cell's text is shrunk to.
constexpr int SmallestFixedTextPixelSize = 8;

}  // namespace

// The longest part of a cell's text that is laid out for painting: more than any cell shows, so a
// cell paints as fast with a text of megabytes as with a short one.
QString TStringGrid::PaintedText(const QString& text) {
    constexpr qsizetype PaintedLength = 256;
    return LeadingPart(text, PaintedLength);
}

TStringGrid::TStringGrid(int colCount, int rowCount, QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(DefaultColWidth);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setItemDelegate(new TTypedTextDelegate(this));
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TStringGrid::FitFixedTexts);

    setColumnCount(colCount);
    setRowCount(rowCount);
    FillMissingCells();
    setCurrentCell(1, 1);
}

std::string TStringGrid::Cells(int col, int row) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text().toStdString() : std::string();
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
    if (QTableWidgetItem* cell = item(row, col)) {
        cell->setText(QString::fromStdString(text));
        if (!IsFixed(col, row)) {
            return;
        }
        if (isVisible()) {
            FitFixedText(col, row);
        } else {
            fixedTextsDue_ = true;
        }
    }
}

void TStringGrid::FitFixedTexts() {
    fixedTextsDue_ = !isVisible();
    if (fixedTextsDue_) {
        return;
    }
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            if (IsFixed(col, row)) {
                FitFixedText(col, row);
            }
        }
    }
}

// A heading wider than its column under a wide system font is drawn smaller rather than elided.
void TStringGrid::FitFixedText(int col, int row) {
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        return;
    }
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int gridLine = showGrid() ? 1 : 0;
    const int width = columnWidth(col) - gridLine - 2 * textMargin;
    const QFont fitted = ShrinkFontToFit(font(), SmallestFixedTextPixelSize, cell->text(), width);
    if (cell->font() != fitted) {
        cell->setFont(fitted);
    }
}

void TStringGrid::SetRowCount(int count) {
    setRowCount(count);
    FillMissingCells();
}

void TStringGrid::FillMissingCells() {
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            if (item(row, col)) {
                continue;
            }
            auto* cell = new QTableWidgetItem;
            if (IsFixed(col, row)) {
                cell->setFlags(Qt::ItemIsEnabled);
                cell->setBackground(palette().button());
                cell->setForeground(palette().buttonText());
            } else {
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            }
            setItem(row, col, cell);
        }
    }
}

// Qt draws a view's items as in an inactive window whenever the view itself lacks the focus, and
// dark palettes dim an inactive window's texts: the counts would fade beside their row numbers as
// soon as the focus left the grid. The cells follow the window's activation instead.
void TStringGrid::initViewItemOption(QStyleOptionViewItem* option) const {
    QTableWidget::initViewItemOption(option);
    if (isActiveWindow()) {
        option->state |= QStyle::State_Active;
    }
}

void TStringGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        FitFixedTexts();
    }
}

void TStringGrid::showEvent(QShowEvent* event) {
    QTableWidget::showEvent(event);
    if (fixedTextsDue_) {
        FitFixedTexts();
    }
}

// A step that would land on a fixed cell lands on the nearest editable one instead, so Up from the
// first line or Left from the first editable column stays put.
QModelIndex TStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    if (!to.isValid() || !IsFixed(to.column(), to.row())) {
        return to;
    }
    return model()->index(std::max(to.row(), 1), std::max(to.column(), 1));
}

// A press on a heading or a row number leaves the current cell where it is.
void TStringGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && IsFixed(at.column(), at.row())) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

// With a cell editor open, the editor's own handling stores the text and closes it; the key then
// reaches the grid, which keeps it from the window's default button either way.
void TStringGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    if (!EditorMode() && currentIndex().flags().testFlag(Qt::ItemIsEditable)) {
        edit(currentIndex());
    }
    event->accept();
}
