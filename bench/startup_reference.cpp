// The start-up benchmark's floor: a plain Qt window with NIM's controls, in their places, with
// their texts and in their described fonts, and the same hidden setup dialog, made the plain way
// and nothing more: no icon, no translations, no settings, no keys, no assistive-technology
// interfaces of its own. Its board panel paints a board of 22 tokens (the mean of the game's first
// random board, five rows of 0 to 9) as the game paints its tokens, and its dialog's grid holds
// the headings and five counts, as the game's does once its window is first shown. The focus
// starts on Take with its focus ring, as in the game. What NIM costs to start beyond this is
// what bench/startup_bench.sh shows.
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "platform/qt_look.h"

namespace {

constexpr std::array<int, 5> BoardCounts{4, 5, 4, 5, 4};

// The board: silver, a bevel, and the tokens, blue circles outlined in black, laid out as the game
// lays out a board of these counts.
class TReferenceBoard : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(clSilver));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(ToQColor(clBlue));
        const int size = std::min(height() * 9 / (5 * 10), width() * 9 / (5 * 10));
        for (int row = 0; row < static_cast<int>(BoardCounts.size()); ++row) {
            for (int token = 0; token < BoardCounts[row]; ++token) {
                painter.drawEllipse(QRectF(size / 2 + token * size + 0.5,
                                           size / 2 + row * size + 0.5, size - 5, size - 5));
            }
        }
    }
};

QGroupBox* RadioGroup(const QString& caption, const QStringList& items, QWidget* parent) {
    auto* group = new QGroupBox(caption, parent);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(8, 2, 4, 2);
    column->setSpacing(0);
    for (const QString& item : items) {
        column->addWidget(new QRadioButton(item, group));
    }
    static_cast<QRadioButton*>(column->itemAt(0)->widget())->setChecked(true);
    return group;
}

void MakeSetupDialog(QDialog& dialog) {
    dialog.setWindowTitle(QStringLiteral("Make a new NIM board"));
    dialog.setFixedSize(361, 349);
    dialog.setFont(MsSansSerif(11));
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(151, 300, 75, 25);
    ok->setDefault(true);
    auto* grid = new QTableWidget(6, 2, &dialog);
    grid->setGeometry(216, 32, 137, 153);
    const QStringList cells{QStringLiteral("Pile Nbr"), QStringLiteral("# of tokens")};
    for (int col = 0; col < 2; ++col) {
        grid->setItem(0, col, new QTableWidgetItem(cells[col]));
    }
    for (int line = 1; line < 6; ++line) {
        grid->setItem(line, 0, new QTableWidgetItem(QString::number(line)));
        grid->setItem(line, 1, new QTableWidgetItem(QString::number(BoardCounts[line - 1])));
    }
    auto* memo = new QPlainTextEdit(&dialog);
    memo->setGeometry(16, 32, 185, 153);
    memo->setFont(MsSansSerif(16));
    memo->setReadOnly(true);
    memo->setPlainText(
        QStringLiteral("Enter new token counts \nfor each row (0 to skip a \nrow). "
                       "\n\nOr click \"Random Board\" \nbutton below."));
    (new QPushButton(QStringLiteral("Random Board"), &dialog))->setGeometry(120, 240, 121, 25);
}

void MakeMainWindow(QWidget& window) {
    window.setWindowTitle(QStringLiteral("NIM"));
    window.setFont(MsSansSerif(11));
    window.resize(640, 446);
    window.setMinimumSize(640, 446);

    auto* turn = new QGroupBox(QStringLiteral("Your turn Human #1"), &window);
    turn->setFont(MsSansSerif(13, TFontStyle::Bold));
    turn->setGeometry(8, 184, 217, 137);
    auto* instruction = new QLabel(QStringLiteral("Click ( or click/shift-click) as many tokens as "
                                                  "you desire in any single row.  Press Take "
                                                  "button to finalize your move"),
                                   turn);
    instruction->setFont(MsSansSerif(13));
    instruction->setWordWrap(true);
    instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instruction->setGeometry(8, 24, 176, 80);
    auto* take = new QPushButton(QStringLiteral("Take"), turn);
    take->setGeometry(6, 104, 75, 25);

    (new QPushButton(QStringLiteral("New Game"), &window))->setGeometry(8, 397, 217, 25);
    RadioGroup(QStringLiteral("Play type"),
               {QStringLiteral("Last token taker wins"), QStringLiteral("Last token taker loses")},
               &window)
        ->setGeometry(8, 119, 217, 57);
    (new TReferenceBoard(&window))->setGeometry(248, 16, 385, 278);
    RadioGroup(QStringLiteral("Players (in play order)"),
               {QStringLiteral("Human 1 vs.  Human 2"), QStringLiteral("Computer vs. Human"),
                QStringLiteral("Human vs. Computer")},
               &window)
        ->setGeometry(8, 16, 217, 89);
    (new QListWidget(&window))->setGeometry(248, 308, 385, 117);
    (new QPushButton(QStringLiteral("Restore game"), &window))->setGeometry(8, 342, 217, 25);
    auto* status = new QStatusBar(&window);
    auto* about = new QLabel(QStringLiteral("NIM, made by the NIM developers"), status);
    about->setAlignment(Qt::AlignCenter);
    status->addWidget(about, 1);
    status->setGeometry(0, 427, 640, 19);

    if (const QScreen* screen = window.screen()) {
        QRect place(QPoint(), window.size());
        place.moveCenter(screen->availableGeometry().center());
        window.move(place.topLeft());
    }
    take->setFocus();
    window.setAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    QDialog setupDialog;
    MakeSetupDialog(setupDialog);
    MakeMainWindow(window);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
