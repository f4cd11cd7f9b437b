// Painting the board, routing presses to its tokens, and the panel's reports to assistive
// technology.
#include "ui/board_panel.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/qt_look.h"
#include "ui/board_accessible.h"

namespace {

TMouseButton ToMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return mbRight;
        case Qt::MiddleButton:
            return mbMiddle;
        default:
            return mbLeft;
    }
}

TShiftState ToShiftState(const QMouseEvent& event) {
    return event.modifiers().testFlag(Qt::ShiftModifier) ? TShiftState{ssShift} : TShiftState{};
}

}  // namespace

// The announcer sits beside the panel in its window, where assistive technology finds it among
// the window's children; the board's own children are its tokens only.
TBoardPanel::TBoardPanel(const TRows& rows, QWidget* parent)
    : QWidget(parent), rows_(rows), announcer_(new TAnnouncer(parent ? parent : this)) {
    setObjectName(QStringLiteral("Panel1"));
    setFont(MsSansSerif(19, TFontStyle::BoldItalic));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The message becomes the panel's accessible description, and is spoken each time it is given:
// every start on a board with no tokens says why there is no game, as the first did.
void TBoardPanel::SetCaption(const QString& caption) {
    if (caption != caption_) {
        caption_ = caption;
        update();
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    Announce(caption_, TAnnouncementKind::Result);
}

void TBoardPanel::SetWinningMarks(const TWinningMarks& marks) {
    if (marks != winningMarks_) {
        winningMarks_ = marks;
        update();
    }
}

QColor TBoardPanel::WinningMarkColor() {
    return {0x99, 0x00, 0x00};
}

TShape* TBoardPanel::TokenAt(QPoint point) const {
    for (const TRowRec& row : rows_) {
        for (const auto& token : row.Tokens) {
            if (token->Contains(point.x(), point.y())) {
                return token.get();
            }
        }
    }
    return nullptr;
}

void TBoardPanel::AnnounceBoardChange() {
    AnnounceBoardChanges(*this);
}

void TBoardPanel::AnnounceMove(const QString& line) {
    moveSpoken_ = true;
    Announce(line);
}

void TBoardPanel::MoveTakenBack() {
    moveSpoken_ = false;
}

// The counted texts are plural forms (%n); English reads them from its translation
// (translations/nimgame_en.ts), like every other language.
void TBoardPanel::AnnounceTurn(const QString& caption, bool newGame) {
    const int tokens = TotalTokens(rows_);
    const bool afterMove = std::exchange(moveSpoken_, false) && !newGame;
    QString message = caption;
    if (tokens > 0) {
        const QString count = afterMove ? tr("%n token(s) left", nullptr, tokens)
                                        : tr("%n token(s) on the board", nullptr, tokens);
        message = count + u". "_qs + caption;
    }
    Announce(message, TAnnouncementKind::Turn);
}

void TBoardPanel::Announce(const QString& message, TAnnouncementKind kind) {
    announcer_->Announce(message, kind);
}

void TBoardPanel::AnnounceMarks() {
    Announce(MarksMessage(rows_));
}

QString TBoardPanel::MarksMessage(const TRows& rows) {
    for (size_t row = 0; row < rows.size(); ++row) {
        int marked = 0;
        for (const auto& token : rows[row].Tokens) {
            marked += IsSelected(*token) ? 1 : 0;
        }
        if (marked > 0) {
            return tr("%n token(s) marked in row %1", nullptr, marked).arg(row + 1);
        }
    }
    return tr("No tokens marked");
}

void TBoardPanel::paintEvent(QPaintEvent*) {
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
    for (const TRowRec& row : rows_) {
        for (const auto& token : row.Tokens) {
            if (token->Width > 0 && token->Height > 0) {
                painter.setBrush(ToQColor(token->Brush.Color));
                painter.drawEllipse(QRectF(token->Left + 0.5, token->Top + 0.5, token->Width - 1,
                                           token->Height - 1));
            }
        }
    }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(WinningMarkColor(), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (std::size_t row = 0; row < rows_.size() && row < winningMarks_.size(); ++row) {
        const TTokenList& tokens = rows_[row].Tokens;
        const int marked = std::min(winningMarks_[row], static_cast<int>(tokens.size()));
        for (auto token = tokens.end() - marked; token != tokens.end(); ++token) {
            painter.drawRect(QRectF((*token)->Left - 1.5, (*token)->Top - 1.5, (*token)->Width + 3,
                                    (*token)->Height + 3));
        }
    }

    if (!caption_.isEmpty()) {
        painter.setPen(ToQColor(clRed));
        // One line; a message wider than the panel wraps rather than losing both its ends.
        const bool fits = fontMetrics().horizontalAdvance(caption_) <= width();
        painter.drawText(rect(), Qt::AlignCenter | (fits ? Qt::TextSingleLine : Qt::TextWordWrap),
                         caption_);
    }
}

void TBoardPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (TShape* token = TokenAt(point)) {
        token->MouseDown(ToMouseButton(event->button()), ToShiftState(*event), point.x(),
                         point.y());
    }
}

void TBoardPanel::resizeEvent(QResizeEvent*) {
    emit Resized();
}
