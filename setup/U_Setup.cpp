// The board setup dialog: its controls and their places, the grid's first filling and the random
// board.
#include "setup/U_Setup.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTextDocument>

#include "game/board.h"
#include "platform/colors.h"
#include "platform/fit_font.h"
#include "platform/modal_result.h"
#include "platform/owned_window.h"
#include "platform/qt_look.h"
#include "platform/str_convert.h"
#include "platform/window_placement.h"

namespace {

constexpr int ClientWidth = 361;
constexpr int ClientHeight = 349;
constexpr int BoardLines = NbrRows + 1;  // the headings, then one line a row

const char* const MemoText = QT_TRANSLATE_NOOP("TSetupDlg",
                                               "Enter new token counts \n"
                                               "for each row (0 to skip a \n"
                                               "row). \n"
                                               "\n"
                                               "Or click \"Random Board\" \n"
                                               "button below.");

}  // namespace

TSetupDlg::TSetupDlg(QWidget* parent, std::optional<std::uint32_t> randomSeed)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      randomSource_(randomSeed) {
    setObjectName("SetupDlg");
    setWindowTitle(tr("Make a new NIM board"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(MsSansSerif(11));
    QPalette dialogPalette = palette();
    dialogPalette.setColor(QPalette::Window, dialogPalette.color(QPalette::Button));
    setPalette(dialogPalette);

    OKBtn = new QPushButton(tr("OK"), this);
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
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    RandomBoardBtn = new QPushButton(tr("Random Board"), this);
    RandomBoardBtn->setObjectName("RandomBoardBtn");
    RandomBoardBtn->setGeometry(120, 240, 121, 25);
    connect(RandomBoardBtn, &QPushButton::clicked, this, &TSetupDlg::RandomBoardBtnClick);

    OKBtn->setAccessibleName(tr("OK"));
    OKBtn->setAccessibleDescription(tr("Close the dialog and keep these counts"));
    Boardgrid->setAccessibleName(tr("Token counts"));
    Boardgrid->setAccessibleDescription(tr("The number of tokens of each row; 0 skips the row"));
    Memo1->setAccessibleName(tr("Instructions"));
    RandomBoardBtn->setAccessibleName(tr("Random Board"));
    RandomBoardBtn->setAccessibleDescription(tr("Fill in random token counts"));

    // Ctrl+Return is the main window's Take key; here it would press the focused button as
    // Return does. It does nothing in the dialog, keypad Enter included.
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        new QShortcut(keys, this);
    }

    setTabOrder(OKBtn, Boardgrid);
    setTabOrder(Boardgrid, Memo1);
    setTabOrder(Memo1, RandomBoardBtn);
    OKBtn->setFocus();
}

void TSetupDlg::SetOwnerWindow(QWidget* owner) {
    owner_ = owner;
}

// However the dialog was closed, the keyboard focus goes back to its owner: without a window
// manager nothing else would give it any.
int TSetupDlg::ShowModal() {
    const int result = exec() == QDialog::Accepted ? mrOk : mrCancel;
    ReturnFocusToOwner(owner_);
    return result;
}

// The owner becomes the transient parent of the dialog's window before it is mapped, so window
// managers keep the dialog with it. Centred on the screen the first time (top-left inside the
// screen where it does not fit), frame included where the platform knows it by now; afterwards
// the dialog opens wherever it was left.
void TSetupDlg::showEvent(QShowEvent* event) {
    if (Memo1->document()->isEmpty()) {
        WriteNote();
    }
    if (owner_) {
        AttachToOwner(*this, *owner_);
    }
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        const QWidget* anchor = owner_ ? owner_.data() : parentWidget();
        const QScreen* target = anchor ? anchor->screen() : screen();
        if (target) {
            move(PlaceWindow(frameGeometry().size(), target->availableGeometry()));
        }
    }
    QDialog::showEvent(event);
}

// The note is laid out only for the dialog's first showing: start-up does not show it. Its lines
// were set for a narrow design font, and the memo has no scroll bars.
void TSetupDlg::WriteNote() {
    Memo1->setPlainText(tr(MemoText));
    ShrinkFontToFit(*Memo1, 11);
}

// Hidden, the dialog lets go of its owner, which ShowModal then activates.
void TSetupDlg::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    DetachFromOwner(*this);
}

void TSetupDlg::InitializeGrid() {
    randomSource_.Randomize();
    Boardgrid->SetRowCount(BoardLines);
    Boardgrid->SetCells(0, 0, tr("Pile Nbr").toStdString());
    Boardgrid->SetCells(1, 0, tr("# of tokens").toStdString());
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

void TSetupDlg::SetCountText(int row, const std::string& text) {
    Boardgrid->SetCells(1, row + 1, text);
}
