// The string grid's viewport, seen by assistive technology inside the grid's current cell.
#include "platform/string_grid_accessible.h"

#include <QAccessibleWidget>

#include "platform/string_grid.h"

namespace {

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

QAccessibleInterface* StringGridAccessibleFactory(const QString& key, QObject* object) {
    if (key != QLatin1String(QWidget::staticMetaObject.className()) || !GridOf(object)) {
        return nullptr;
    }
    return new TGridViewportAccessible(static_cast<QWidget*>(object));
}
