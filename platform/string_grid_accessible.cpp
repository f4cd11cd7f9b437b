// The string grid's cells named by what they show, and its viewport, seen by assistive technology
// inside the grid's current cell.
#include "platform/string_grid_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <algorithm>
#include <climits>

#include "platform/string_grid.h"
#include "platform/text_boundaries.h"

namespace {

// A cell's name where its text is longer than it shows; empty where the text itself names it.
QString CellName(const QString& text) {
    const QString shown = TStringGrid::PaintedText(text);
    if (shown.size() == text.size()) {
        return {};
    }
    const auto more = static_cast<int>(
        std::min<qsizetype>(CodePointCount(QStringView(text).sliced(shown.size())), INT_MAX));
    return QCoreApplication::translate("TStringGrid", "%1… and %Ln more characters", nullptr, more)
        .arg(shown);
}

// Keeps each cell's name as its accessible text while the grid lives. The grid is its parent,
// looked up at each change: partly destroyed, it is no TStringGrid any more.
class TCellNames : public QObject {
  public:
    explicit TCellNames(TStringGrid* grid) : QObject(grid) {
        connect(grid->model(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                    if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) {
                        NameCells(from.row(), to.row(), from.column(), to.column());
                    }
                });
        NameCells(0, grid->rowCount() - 1, 0, grid->columnCount() - 1);
    }

  private:
    void NameCells(int fromRow, int toRow, int fromColumn, int toColumn) {
        auto* grid = dynamic_cast<TStringGrid*>(parent());
        if (grid == nullptr) {
            return;
        }
        for (int row = fromRow; row <= toRow; ++row) {
            for (int column = fromColumn; column <= toColumn; ++column) {
                QTableWidgetItem* cell = grid->item(row, column);
                if (cell == nullptr) {
                    continue;
                }
                const QString name = CellName(cell->text());
                if (cell->data(Qt::AccessibleTextRole).toString() != name) {
                    cell->setData(Qt::AccessibleTextRole, name);
                }
            }
        }
    }
};

void NameCellsOnce(TStringGrid& grid) {
    const QObjectList& children = grid.children();
    if (std::none_of(children.begin(), children.end(),
                     [](const QObject* child) { return dynamic_cast<const TCellNames*>(child); })) {
        new TCellNames(&grid);
    }
}

// The grid is looked up on each question, never kept: it may be partly destroyed by then.
TStringGrid* GridOf(QObject* viewport) {
    auto* grid = dynamic_cast<TStringGrid*>(viewport->parent());
    return grid && grid->viewport() == viewport ? grid : nullptr;
}

class TGridViewportAccessible : public QAccessibleWidget {
  public:
    explicit TGridViewportAccessible(QWidget* viewport)
        : QAccessibleWidget(viewport, QAccessible::Client) {}

    QAccessibleInterface* parent() const override {
        TStringGrid* grid = GridOf(widget());
        const QModelIndex current = grid ? grid->currentIndex() : QModelIndex();
        QAccessibleInterface* table = grid ? QAccessible::queryAccessibleInterface(grid) : nullptr;
        QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
        if (current.isValid() && cells) {
            if (QAccessibleInterface* cell = cells->cellAt(current.row(), current.column())) {
                return cell;
            }
        }
        return QAccessibleWidget::parent();
    }
};

}  // namespace

// The grid itself keeps Qt's interface for a table, asked for once its cells are named.
QAccessibleInterface* StringGridAccessibleFactory(const QString& key, QObject* object) {
    if (auto* grid = dynamic_cast<TStringGrid*>(object)) {
        NameCellsOnce(*grid);
        return nullptr;
    }
    if (key != QLatin1String(QWidget::staticMetaObject.className()) || !GridOf(object)) {
        return nullptr;
    }
    return new TGridViewportAccessible(static_cast<QWidget*>(object));
}
