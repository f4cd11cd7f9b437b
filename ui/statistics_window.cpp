// The statistics window's controls, its table's rows and cells, and Reset's question.
#include "ui/statistics_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <limits>

#include "ui/game_texts.h"
#include "ui/strength_names.h"
#include "ui/window_place_keeper.h"

namespace {

// Shows the record of finished games as a table, with a row for each key that has games played.
// ShowStatisticsWindow finds or makes the owner's window, has Refresh fill it, then shows it.
// Refresh reads the record and rebuilds all rows, with RowName and Cells turning a key and its
// counts into shown and spoken texts. Reset clears the record after a question and goes through
// Refresh as well, so the table, summary, notice and Reset button change together.
constexpr QSize DefaultSize{780, 360};
constexpr QSize SmallestSize{320, 200};

// The pairing and the play type as the game window's items name them (the pairing's blanks
// single), then the level.
QString RowName(const TRecordKey& key) {
    // The parts of a row's name, in a list as the language writes one.
    const auto listed = [](const QString& first, const QString& then) {
        return TStatisticsWindow::tr("%1, %2").arg(first, then);
    };
    QString name = listed(TGameTexts::PairingItem(key.Pairing).simplified(),
                          TGameTexts::PlayTypeItem(key.LastTakerLoses));
    if (AgainstComputer(key.Pairing)) {
        name = listed(name, StrengthName(key.Strength));
    }
    return name;
}

// The cell's text and what a screen reader hears of it.
struct TCell {
    QString Text;
    QString Spoken;
};

// The counted texts are plural forms (%n); English reads them from its translation
// (translations/nimgame_en.ts), like every other language.
std::array<TCell, 4> Cells(const TRecordKey& key, const TRecordCounts& counts) {
    // What is heard of a cell: its row's name, then what the cell counts.
    const auto row = [name = RowName(key)](const QString& counted) {
        return TStatisticsWindow::tr("%1: %2").arg(name, counted);
    };
    const int played = counts.Played;
    const int won = counts.Won;
    const int lost = counts.Lost;
    const int assisted = counts.Assisted;
    const TCell playedCell{QString::number(played),
                           row(TStatisticsWindow::tr("%n game(s) played", nullptr, played))};
    const TCell assistedCell{QString::number(assisted),
                             row(TStatisticsWindow::tr("%n assisted game(s)", nullptr, assisted))};
    if (!AgainstComputer(key.Pairing)) {
        return {playedCell,
                {TStatisticsWindow::tr("Human #1: %1").arg(won),
                 row(TStatisticsWindow::tr("Human #1 won %n game(s)", nullptr, won))},
                {TStatisticsWindow::tr("Human #2: %1").arg(lost),
                 row(TStatisticsWindow::tr("Human #2 won %n game(s)", nullptr, lost))},
                assistedCell};
    }
    return {playedCell,
            {QString::number(won), row(TStatisticsWindow::tr("won %n game(s)", nullptr, won))},
            {QString::number(lost), row(TStatisticsWindow::tr("lost %n game(s)", nullptr, lost))},
            assistedCell};
}

// The line above the table. A total beyond what %n takes (each row counts up to 999,999,999) has
// its plural form chosen by a stand-in with the same last two digits, all that the plural rules
// of NIM's languages read of a count that large, and the total written in its place.
QString FinishedText(qint64 games) {
    if (games == 0) {
        return TStatisticsWindow::tr("No games finished yet.");
    }
    const int counted = games <= std::numeric_limits<int>::max()
                            ? static_cast<int>(games)
                            : 1'000'000'000 + static_cast<int>(games % 100);
    QString text = TStatisticsWindow::tr("%n game(s) finished.", nullptr, counted);
    if (counted != games) {
        text.replace(QString::number(counted), QString::number(games));
    }
    return text;
}

}  // namespace

TStatisticsWindow::TStatisticsWindow(TGameRecord& record, QWidget* owner)
    : TSideWindow(owner), record_(record) {
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(tr("Statistics"));

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("StatisticsSummary"));
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("StatisticsNotice"));
    notice_->setWordWrap(true);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName(QStringLiteral("StatisticsTable"));
    table_->setHorizontalHeaderLabels({tr("Played"), tr("Won"), tr("Lost"), tr("Assisted")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setMinimumSectionSize(64);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setAccessibleName(tr("Games played"));
    table_->setAccessibleDescription(
        tr("A row for each pairing, play type and computer strength. Assisted games, in which a "
           "hint, undo or redo was used, are counted apart from the wins and losses."));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("StatisticsButtons"));
    reset_ = buttons->addButton(tr("Reset"), QDialogButtonBox::ResetRole);
    reset_->setObjectName(QStringLiteral("ResetBtn"));
    reset_->setAccessibleDescription(tr("Clear the record of games, after asking"));
    connect(reset_, &QPushButton::clicked, this, &TStatisticsWindow::AskAndReset);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(notice_);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);

    SetFirstSize(DefaultSize, SmallestSize);
    table_->setFocus();
    connect(&record_, &TGameRecord::Changed, this, [this] {
        if (isVisible()) {
            Refresh();
        }
    });
}

void TStatisticsWindow::Refresh() {
    const TRecordTable record = record_.Read();
    table_->setRowCount(0);
    qint64 games = 0;
    for (const auto& [key, counts] : record) {
        if (counts.Played == 0) {
            continue;
        }
        games += counts.Played;
        const int row = table_->rowCount();
        table_->insertRow(row);
        table_->setVerticalHeaderItem(row, new QTableWidgetItem(RowName(key)));
        const std::array<TCell, 4> cells = Cells(key, counts);
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            auto* item = new QTableWidgetItem(cells[column].Text);
            item->setData(Qt::AccessibleTextRole, cells[column].Spoken);
            item->setTextAlignment(Qt::AlignCenter);
            table_->setItem(row, column, item);
        }
    }
    summary_->setText(FinishedText(games));
    notice_->setText(record_.Notice());
    notice_->setVisible(!record_.Notice().isEmpty());
    reset_->setEnabled(games > 0);
}

// Waits in exec for the answer; anything but Yes leaves the record and the table as they were. No
// is the default button, so a hasty Enter clears nothing.
void TStatisticsWindow::AskAndReset() {
    QMessageBox question(QMessageBox::Question, tr("Reset statistics"),
                         tr("Clear the record of every game played? This cannot be undone."),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("ResetQuestion"));
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() == QMessageBox::Yes) {
        record_.Reset();
        Refresh();
    }
}

TStatisticsWindow& ShowStatisticsWindow(QWidget& owner, TGameRecord& record,
                                        TUserSettings& settings) {
    // Closing only hides the window, so a later call finds it again among the owner's direct
    // children. The record and settings passed are then used only when the window is made.
    auto* window = owner.findChild<TStatisticsWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new TStatisticsWindow(record, &owner);
        // Comes before the first show, because showEvent puts a window without a place of its own
        // beside the game.
        KeepWindowPlace(*window, settings, TKeptWindow::Statistics);
    }
    window->Refresh();
    window->ShowAndRaise();
    return *window;
}
