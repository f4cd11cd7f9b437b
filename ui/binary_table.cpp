// The binary table's cells, headings, marks and size.
#include "ui/binary_table.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>

namespace {

// Shows a position as a read-only grid whose headings, row names and nim-sum label are set once by
// the constructor and whose numbers ShowPosition rewrites. Both write through SetCell, which makes
// a cell the first time it is written and afterwards changes just its text. ShowPosition fills the
// board rows before it styles the digit columns, because the styling touches cells that must
// already exist. It ends with FitToContents, since new text and bold digits can change the column
// widths.
constexpr int RowColumn = 0;

// The system's fixed-width font, or the first monospace family fontconfig knows where the platform
// names none.
QFont DigitFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // QFontInfo describes the font that was really matched, not the one asked for, so this catches
    // a platform whose "fixed" font is proportional.
    if (!QFontInfo(font).fixedPitch()) {
        font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"),
                          QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    return font;
}
constexpr int TokensColumn = 1;
constexpr int FirstDigitColumn = 2;
// Board rows take the table rows 0 to NbrRows - 1, so the nim-sum lands directly below the last of
// them.
constexpr int NimSumRow = NbrRows;

}  // namespace

TBinaryTable::TBinaryTable(QWidget* parent)
    : QTableWidget(NbrRows + 1, 2 + BinaryDigits, parent), digitFont_(DigitFont()) {
    setObjectName(QStringLiteral("CoachTable"));
    setAccessibleName(tr("The rows in binary"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::TabFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);

    QStringList headings{tr("Row"), tr("Tokens")};
    for (int digit = 0; digit < BinaryDigits; ++digit) {
        // Highest place value first: with five digits, digit 0 gives 1 << 4 = 16 and digit 4 gives
        // 1 << 0 = 1.
        headings << QString::number(1 << (BinaryDigits - 1 - digit));
    }
    setHorizontalHeaderLabels(headings);
    // The heading items exist only once setHorizontalHeaderLabels has made them, so the alignment
    // must come after it.
    for (int column = 0; column < columnCount(); ++column) {
        horizontalHeaderItem(column)->setTextAlignment(column == RowColumn
                                                           ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int row = 0; row < NbrRows; ++row) {
        SetCell(row, RowColumn, tr("Row %1").arg(row + 1), false);
    }
    SetCell(NimSumRow, RowColumn, tr("Nim-sum"), false);
    SetCell(NimSumRow, TokensColumn, QString(), true);
}

QColor TBinaryTable::OddColumnColor() {
    return {0xFF, 0xF0, 0xB0};
}

// The table owns the cell after setItem. Font, flags and alignment are set at creation only, so a
// later call with another alignRight has no effect on an existing cell.
void TBinaryTable::SetCell(int row, int column, const QString& text, bool alignRight) {
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled);
        cell->setTextAlignment(alignRight ? Qt::AlignRight | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
        if (column >= TokensColumn) {
            cell->setFont(digitFont_);
        }
        setItem(row, column, cell);
    }
    cell->setText(text);
}

// The nim-sum string must hold at least BinaryDigits characters, highest place value first,
// because it is indexed directly below.
void TBinaryTable::ShowPosition(const std::array<int, NbrRows>& sizes,
                                const TPositionAnalysis& analysis) {
    for (int row = 0; row < NbrRows; ++row) {
        SetCell(row, TokensColumn, QString::number(sizes[row]), true);
        const QString digits = QString::fromStdString(analysis.RowsInBinary[row]);
        for (int digit = 0; digit < BinaryDigits; ++digit) {
            SetCell(row, FirstDigitColumn + digit, digits.mid(digit, 1), true);
        }
    }
    const QString nimSum = QString::fromStdString(analysis.NimSumInBinary);
    for (int digit = 0; digit < BinaryDigits; ++digit) {
        SetCell(NimSumRow, FirstDigitColumn + digit, nimSum.mid(digit, 1), true);
        // A 1 in the nim-sum means an odd number of ones above it: rows of 3, 4 and 5 tokens (011,
        // 100, 101) give 010, so only the column for 2 is odd.
        oddColumns_[digit] = nimSum[digit] == u'1';
        const int column = FirstDigitColumn + digit;
        const QString description = oddColumns_[digit] ? tr("odd column") : QString();
        for (int row = 0; row <= NimSumRow; ++row) {
            QTableWidgetItem* cell = item(row, column);
            cell->setData(Qt::AccessibleDescriptionRole, description);
            // An even column gets an empty brush, which returns it to the palette's colours and so
            // wipes the tint of an earlier position.
            cell->setBackground(oddColumns_[digit] ? QBrush(OddColumnColor()) : QBrush());
            cell->setForeground(oddColumns_[digit] ? QBrush(Qt::black) : QBrush());
        }
        QFont nimSumFont = item(NimSumRow, column)->font();
        nimSumFont.setBold(oddColumns_[digit]);
        item(NimSumRow, column)->setFont(nimSumFont);
        QTableWidgetItem* heading = horizontalHeaderItem(column);
        QFont headingFont = heading->font();
        headingFont.setBold(oddColumns_[digit]);
        heading->setFont(headingFont);
        heading->setData(Qt::AccessibleDescriptionRole, description);
    }
    FitToContents();
}

// The whole table shows, without scroll bars: the window beside it takes its size.
void TBinaryTable::FitToContents() {
    resizeColumnsToContents();
    resizeRowsToContents();
    int width = 2 * frameWidth();
    for (int column = 0; column < columnCount(); ++column) {
        width += columnWidth(column);
    }
    // The header's size hint is used because its actual height may not be settled before the table
    // is first laid out.
    int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
    for (int row = 0; row < rowCount(); ++row) {
        height += rowHeight(row);
    }
    setFixedSize(width, height);
}
