// The string grid's viewport, seen by assistive technology inside the grid's current cell.
#include "platform/string_grid_accessible.h"

#include <QAccessibleWidget>

#include "platform/string_grid.h"

namespace {

class TGridViewportAccessible : public QAccessibleWidget {
  public:
    TGridViewportAccessible(QWidget* viewport, TStringGrid* grid)
        : QAccessibleWidget(viewport, QAccessible::Client), grid_(grid) {}

    QAccessibleInterface* parent() const override {
        const QModelIndex current = grid_->currentIndex();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid_);
        QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
        if (current.isValid() && cells) {
            if (QAccessibleInterface* cell = cells->cellAt(current.row(), current.column())) {
                return cell;
            }
        }
        return QAccessibleWidget::parent();
    }

  private:
    TStringGrid* grid_;
};

}  // namespace

QAccessibleInterface* StringGridAccessibleFactory(const QString& key, QObject* object) {
    if (key != QLatin1String(QWidget::staticMetaObject.className())) {
        return nullptr;
    }
    auto* grid = dynamic_cast<TStringGrid*>(object->parent());
    if (!grid || grid->viewport() != object) {
        return nullptr;
    }
    return new TGridViewportAccessible(grid->viewport(), grid);
}
