// The radio group's buttons stand one under the other, spread over the group's height.
#include "platform/radio_group.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Gives each button its position in items as its id, and turns toggles into state and signal: a
// button losing its check becomes the previous item, and one gaining it emits Click, even when set
// by code.
TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 2, 4, 2);
    column->setSpacing(0);
    int id = 0;
    for (const QString& item : items) {
        auto* button = new QRadioButton(item, this);
        buttons_.addButton(button, id++);
        column->addWidget(button);
    }
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            emit Click();
        } else {
            previousIndex_ = id;
        }
    });
}

void TRadioGroup::PutBackPreviousItem() {
    // Silences Click only; buttons_ still reports toggles, so the item given up becomes the
    // previous one.
    const QSignalBlocker blocker(this);
    SetItemIndex(previousIndex_);
}

void TRadioGroup::SetItemIndex(int index) {
    // An index without a button leaves the choice unchanged.
    if (QAbstractButton* button = buttons_.button(index)) {
        button->setChecked(true);
    }
}
