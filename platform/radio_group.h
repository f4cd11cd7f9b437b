// TRadioGroup: a captioned group of radio buttons, one per item, with ItemIndex for the selected
// item. Click is emitted when the selected item changes, after ItemIndex holds the new value;
// selecting the item that is already selected emits nothing. PutBackPreviousItem selects again,
// without a Click, the item selected before the last change, for an owner that refuses a change.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

class TRadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

    int ItemIndex() const { return buttons_.checkedId(); }
    void SetItemIndex(int index);
    void PutBackPreviousItem();

  signals:
    void Click();

  private:
    QButtonGroup buttons_;
    int previousIndex_ = -1;
};
