// The help window's controls, its size, its tables laid out as lines, its link and its
// one-per-owner rule.
#include "ui/help_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/help_text.h"
#include "ui/window_place_keeper.h"

namespace {

// Builds one help window for an owner and answers its links. The HTML is loaded first, then its
// tables are rewritten as paragraphs in the same document, so the text is final before the window
// is shown. A pressed link goes to the opener given to the constructor; when that returns false,
// the address appears in a field that is created then and reused later. The owner's children are
// the only record of the window, so a later request finds it there.
constexpr QSize DefaultSize{600, 640};
constexpr QSize SmallestSize{240, 160};
// Above and below each line of a table, as the cells' padding was.
constexpr qreal TableLineMargin = 3;

// An empty cell has equal first and last positions and so gives an empty fragment; otherwise the
// fragment carries the cell's formatting along with its text.
QTextDocumentFragment CellContent(const QTextTableCell& cell) {
    QTextCursor content = cell.firstCursorPosition();
    content.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return content.selection();
}

// The width a cell's text takes in the font of its first character.
qreal CellWidth(const QTextDocument& document, const QTextTableCell& cell) {
    QTextCursor first = cell.firstCursorPosition();
    first.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const QFont font = first.charFormat().font().resolve(document.defaultFont());
    return QFontMetricsF(font).horizontalAdvance(CellContent(cell).toPlainText());
}

// Each table of the document becomes one line a row, in its place: the cells parted by a tab,
// each line indented below its first cell, which is as wide as the widest first cell and a blank
// line's height more, so the lines still stand as the table's columns did.
void LayTablesOutAsLines(QTextDocument& document) {
    // The list is a copy, as the loop deletes tables while it goes through it.
    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    for (QTextFrame* frame : frames) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) {
            continue;
        }
        qreal firstColumn = 0;
        for (int row = 0; row < table->rows(); ++row) {
            firstColumn = std::max(firstColumn, CellWidth(document, table->cellAt(row, 0)));
        }
        // With a widest first cell of 80 and a line height of 16, the margin is 96 and the indent
        // -96: a row starts at 0, its tab reaches 96, and its wrapped lines start at 96 too.
        firstColumn += QFontMetricsF(document.defaultFont()).height();
        QTextBlockFormat line;
        line.setLeftMargin(firstColumn);
        line.setTextIndent(-firstColumn);
        line.setTabPositions({QTextOption::Tab(firstColumn, QTextOption::LeftTab)});
        line.setTopMargin(TableLineMargin);
        line.setBottomMargin(TableLineMargin);

        // The cursor leaves the table for the end of the paragraph before it, so the new lines
        // land between that paragraph and the table.
        QTextCursor lines = table->firstCursorPosition();
        lines.movePosition(QTextCursor::PreviousBlock);
        lines.movePosition(QTextCursor::EndOfBlock);
        for (int row = 0; row < table->rows(); ++row) {
            // Both formats are given because a plain insertBlock() would carry on those of the
            // paragraph before.
            lines.insertBlock(line, QTextCharFormat());
            for (int column = 0; column < table->columns(); ++column) {
                if (column > 0) {
                    lines.insertText(QStringLiteral("\t"), QTextCharFormat());
                }
                lines.insertFragment(CellContent(table->cellAt(row, column)));
            }
        }
        // Rows go only after their cells are copied. Removing all of them deletes the table
        // itself, so the pointer must not be used past this point.
        table->removeRows(0, table->rows());
    }
}

}  // namespace

bool OpenInWebBrowser(const QUrl& address) {
    QString named = qEnvironmentVariable("DEFAULT_BROWSER");
    if (named.isEmpty()) {
        named = qEnvironmentVariable("BROWSER");
    }
    // A variable may hold a command with arguments: "firefox --new-window" is looked up as
    // "firefox".
    const QString programs[] = {
        QStringLiteral("xdg-open"),      named.section(QLatin1Char(' '), 0, 0),
        QStringLiteral("google-chrome"), QStringLiteral("firefox"),
        QStringLiteral("mozilla"),       QStringLiteral("opera")};
    const bool found = std::any_of(std::begin(programs), std::end(programs), [](const QString& p) {
        return !p.isEmpty() && !QStandardPaths::findExecutable(p).isEmpty();
    });
    // openUrl() runs only when a program was found; its true means the request was passed on, not
    // that a page appeared.
    return found && QDesktopServices::openUrl(address);
}

THelpWindow::THelpWindow(QWidget* owner, TLinkOpener openLink)
    : TSideWindow(owner), openLink_(std::move(openLink)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("NIM Help"));

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    // Otherwise the text browser would load a pressed link in place of the help.
    text_->setOpenLinks(false);
    text_->setHtml(HelpHtml(QCoreApplication::applicationVersion()));
    LayTablesOutAsLines(*text_->document());
    text_->setAccessibleName(tr("Help"));
    text_->setAccessibleDescription(
        tr("How to win, the rules of NIM, how to play by mouse and keyboard, every key, and "
           "about NIM"));
    connect(text_, &QTextBrowser::anchorClicked, this, &THelpWindow::OpenLink);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("HelpButtons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addWidget(buttons);

    SetFirstSize(DefaultSize, SmallestSize);
    text_->setFocus();
}

void THelpWindow::OpenLink(const QUrl& address) {
    if (!openLink_(address)) {
        ShowAddress(address);
    }
}

// The note and the address go between the text and the Close button, made the first time.
void THelpWindow::ShowAddress(const QUrl& address) {
    if (shownAddress_ == nullptr) {
        auto* note = new QLabel(
            tr("No web browser could be opened. To report a problem, copy this address into one:"),
            this);
        note->setObjectName(QStringLiteral("HelpAddressNote"));
        note->setWordWrap(true);
        shownAddress_ = new QLineEdit(this);
        shownAddress_->setObjectName(QStringLiteral("HelpAddress"));
        shownAddress_->setReadOnly(true);
        shownAddress_->setAccessibleName(tr("Address for reports"));
        shownAddress_->setAccessibleDescription(note->text());
        note->setBuddy(shownAddress_);
        // Relies on the constructor's QVBoxLayout, where the text is item 0 and the buttons item
        // 1; inserting at 1 and 2 moves the buttons to 3.
        auto* box = static_cast<QVBoxLayout*>(layout());
        box->insertWidget(1, note);
        box->insertWidget(2, shownAddress_);
        // Shown here so that the field is already visible when it is given the focus below.
        note->show();
        shownAddress_->show();
    }
    shownAddress_->setText(address.toString());
    shownAddress_->selectAll();
    shownAddress_->setFocus();
}

THelpWindow& ShowHelpWindow(QWidget& owner, TUserSettings* settings) {
    auto* window = owner.findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new THelpWindow(&owner);
        // Settings count only when the window is made; those passed on a later call are ignored.
        if (settings != nullptr) {
            KeepWindowPlace(*window, *settings, TKeptWindow::Help);
        }
    }
    window->ShowAndRaise();
    return *window;
}
