// Painting the board, routing presses to its tokens, and the panel's reports to assistive
// technology.
#include "ui/board_panel.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt_look.h"
#include "ui/board_accessible.h"

namespace {

// Connects the tokens, which are not widgets, to Qt: it paints them from the row lists and turns
// mouse presses into calls of the token under the pointer. The rows are held by reference, so they
// must outlive the panel, and each paint or hit test sees their current state. Nothing here
// notices a change of the rows by itself; ReportBoardChange has to be called for assistive
// technology to hear of it. The setters for caption and marks repaint only when the value differs.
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

// Only Shift is passed on; Ctrl, Alt and the other modifiers are dropped.
TShiftState ToShiftState(const QMouseEvent& event) {
    return event.modifiers().testFlag(Qt::ShiftModifier) ? TShiftState{ssShift} : TShiftState{};
}

}  // namespace

TBoardPanel::TBoardPanel(const TRows& rows, QWidget* parent) : QWidget(parent), rows_(rows) {
    setObjectName(QStringLiteral("Panel1"));
    setFont(MsSansSerif(19, TFontStyle::BoldItalic));
    setFocusPolicy(Qt::NoFocus);
    // This promises Qt that paintEvent covers every pixel, so Qt clears nothing first; the full
    // fillRect there keeps the promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The message becomes the panel's accessible description.
void TBoardPanel::SetCaption(const QString& caption) {
    if (caption != caption_) {
        caption_ = caption;
        update();
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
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

// The first hit in row order wins. The pointer still belongs to the row's list and is good only
// while the token stays there.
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

void TBoardPanel::ReportBoardChange() {
    AnnounceBoardChanges(*this);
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
            // A token without a size is skipped.
            if (token->Width > 0 && token->Height > 0) {
                painter.setBrush(ToQColor(token->Brush.Color));
                // The half-pixel shift centres the one-pixel outline on pixels: with Left 10 and
                // Width 20 it runs from 10.5 to 29.5 and stays within pixels 10 to 29.
                painter.drawEllipse(QRectF(token->Left + 0.5, token->Top + 0.5, token->Width - 1,
                                           token->Height - 1));
            }
        }
    }

    // Without this the frames would be filled with the last token's colour and hide what they
    // mark.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(WinningMarkColor(), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (std::size_t row = 0; row < rows_.size() && row < winningMarks_.size(); ++row) {
        const TTokenList& tokens = rows_[row].Tokens;
        // The marks may be older than the rows. The limit keeps the iterator inside the list: 5
        // marks on a row of 3 tokens frame all 3.
        const int marked = std::min(winningMarks_[row], static_cast<int>(tokens.size()));
        for (auto token = tokens.end() - marked; token != tokens.end(); ++token) {
            // The three-pixel line lies just outside the token: for Left 10 and Width 20 its
            // centre runs from 8.5 to 31.5, so the ink covers 7 to 10 and 30 to 33.
            painter.drawRect(QRectF((*token)->Left - 1.5, (*token)->Top - 1.5, (*token)->Width + 3,
                                    (*token)->Height + 3));
        }
    }

    // The caption is drawn last so that it lies over tokens and frames.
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
        // The position is given in panel coordinates, as for Contains. The handler may change the
        // board, so the token is not used after this call.
        token->MouseDown(ToMouseButton(event->button()), ToShiftState(*event), point.x(),
                         point.y());
    }
}

void TBoardPanel::resizeEvent(QResizeEvent*) {
    emit Resized();
}
