// TSetupDlg: the dialog in which the player sets up a new board. A grid holds one count text per
// row, typed in by the player or drawn at random ("Random Board"); a read-only yellow note beside
// it says how. The dialog closes only with OK or the window's close box (or Escape), never with
// Ctrl+Return (the main window's Take key), and the grid keeps its texts either way; ShowModal
// tells the caller which it was. Its owner window, when given, is its transient parent and gets the
// keyboard focus back when it closes. InitializeGrid seeds the program's random source and writes
// the headings, the row numbers and a first random board. The note and the fitting of its font wait
// for the dialog's first showing.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/random_source.h"
#include "platform/string_grid.h"

class QPlainTextEdit;
class QPushButton;

class TSetupDlg : public QDialog {
    Q_OBJECT

  public:
    explicit TSetupDlg(QWidget* parent = nullptr,
                       std::optional<std::uint32_t> randomSeed = std::nullopt);

    QPushButton* OKBtn = nullptr;
    TStringGrid* Boardgrid = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* RandomBoardBtn = nullptr;

    // The window the dialog belongs to: its transient parent, and where the keyboard focus goes
    // when the dialog closes. Not a QObject parent: both windows live side by side.
    void SetOwnerWindow(QWidget* owner);

    // mrOk when closed by OK, mrCancel when closed any other way.
    int ShowModal();

    void InitializeGrid();

    // The count text of a board row, 0 the top one, as the grid holds it; SetCountText types one
    // in.
    std::string CountText(int row) const;
    void SetCountText(int row, const std::string& text);

  public slots:
    void RandomBoardBtnClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void WriteNote();

    TRandomSource randomSource_;
    QPointer<QWidget> owner_;
    bool shownBefore_ = false;
};
