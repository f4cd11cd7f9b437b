// The board setup dialog: its controls and their places, the grid's first filling and the random
// board.
#include "setup/U_Setup.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextDocument>

#include "platform/colors.h"
#include "platform/modal_result.h"
#include "platform/qt_look.h"
#include "platform/str_convert.h"

namespace {

constexpr int ClientWidth = 361;
constexpr int ClientHeight = 349;
constexpr int BoardLines = 6;

const char* const MemoText =
    "Enter new token counts \n"
    "for each row (0 to skip a \n"
    "row). \n"
    "\n"
    "Or click \"Random Board\" \n"
    "button below.";

// The memo's lines were set for a narrow design font, and the memo has no scroll bars: under a
// wider system font its text is drawn a little smaller rather than cut off.
void ShrinkFontToFit(QPlainTextEdit& memo, int smallestPixelSize) {
    const QRect area = memo.contentsRect();
    QFont font = memo.font();
    const auto fits = [&] {
        QTextDocument probe;
        probe.setDocumentMargin(memo.document()->documentMargin());
        probe.setDefaultFont(font);
        probe.setPlainText(memo.toPlainText());
        probe.setTextWidth(area.width());
        return probe.size().height() <= area.height();
    };
    while (font.pixelSize() > smallestPixelSize && !fits()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    memo.setFont(font);
}

}  // namespace

TSetupDlg::TSetupDlg(QWidget* parent, std::optional<std::uint32_t> randomSeed)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      randomSource_(randomSeed) {
    setObjectName("SetupDlg");
    setWindowTitle("Make a new NIM board");
    setFixedSize(ClientWidth, ClientHeight);
    setFont(MsSansSerif(11));
    QPalette dialogPalette = palette();
    dialogPalette.setColor(QPalette::Window, dialogPalette.color(QPalette::Button));
    setPalette(dialogPalette);

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(151, 300, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    Boardgrid = new TStringGrid(2, BoardLines, this);
    Boardgrid->setObjectName("Boardgrid");
    Boardgrid->setGeometry(216, 32, 137, 153);
    Boardgrid->horizontalHeader()->setStretchLastSection(true);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(16, 32, 185, 153);
    Memo1->setFont(MsSansSerif(16));
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, ToQColor(clYellow));
    memoPalette.setColor(QPalette::Text, ToQColor(clBlack));
    Memo1->setPalette(memoPalette);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setPlainText(MemoText);
    ShrinkFontToFit(*Memo1, 11);

    RandomBoardBtn = new QPushButton("Random Board", this);
    RandomBoardBtn->setObjectName("RandomBoardBtn");
    RandomBoardBtn->setGeometry(120, 240, 121, 25);
    connect(RandomBoardBtn, &QPushButton::clicked, this, &TSetupDlg::RandomBoardBtnClick);

    OKBtn->setAccessibleName("OK");
    OKBtn->setAccessibleDescription("Close the dialog and keep these counts");
    Boardgrid->setAccessibleName("Token counts");
    Boardgrid->setAccessibleDescription("The number of tokens of each row; 0 skips the row");
    Memo1->setAccessibleName("Instructions");
    RandomBoardBtn->setAccessibleName("Random Board");
    RandomBoardBtn->setAccessibleDescription("Fill in random token counts");

    setTabOrder(OKBtn, Boardgrid);
    setTabOrder(Boardgrid, Memo1);
    setTabOrder(Memo1, RandomBoardBtn);
    OKBtn->setFocus();
}

int TSetupDlg::ShowModal() {
    return exec() == QDialog::Accepted ? mrOk : mrCancel;
}

// Centred on the screen the first time, frame included where the platform knows it by now;
// afterwards the dialog opens wherever it was left.
void TSetupDlg::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        const QScreen* target = parentWidget() ? parentWidget()->screen() : screen();
        if (target) {
            QRect frame = frameGeometry();
            frame.moveCenter(target->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}

void TSetupDlg::InitializeGrid() {
    randomSource_.Randomize();
    Boardgrid->SetRowCount(BoardLines);
    Boardgrid->SetCells(0, 0, "Pile Nbr");
    Boardgrid->SetCells(1, 0, "# of tokens");
    for (int line = 1; line < BoardLines; ++line) {
        Boardgrid->SetCells(0, line, IntToStr(line));
        Boardgrid->SetCells(1, line, IntToStr(randomSource_.Random(10)));
    }
}

void TSetupDlg::RandomBoardBtnClick() {
    for (int line = 1; line < Boardgrid->RowCount(); ++line) {
        Boardgrid->SetCells(1, line, IntToStr(randomSource_.Random(11)));
    }
}

std::string TSetupDlg::CountText(int row) const {
    return Boardgrid->Cells(1, row + 1);
}
