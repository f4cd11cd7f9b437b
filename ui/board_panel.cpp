// Painting the board, routing presses to its tokens, and the panel's reports to assistive
// technology.
#include "ui/board_panel.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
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

TBoardPanel::TBoardPanel(const TRows& rows, QWidget* parent) : QWidget(parent), rows_(rows) {
    QAccessible::installFactory(&BoardAccessibleFactory);
    setObjectName(QStringLiteral("Panel1"));
    setFont(MsSansSerif(19, TFontStyle::BoldItalic));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The message becomes the panel's accessible description; a new one is also raised as an alert.
void TBoardPanel::SetCaption(const QString& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    update();
    if (AnnouncementsWanted()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        Announce(changed);
        if (!caption_.isEmpty()) {
            QAccessibleEvent alert(this, QAccessible::Alert);
            Announce(alert);
        }
    }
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

bool TBoardPanel::AnnouncementsWanted() const {
    return outlet_ || QAccessible::isActive();
}

void TBoardPanel::Announce(QAccessibleEvent& event) const {
    if (outlet_) {
        outlet_(event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

void TBoardPanel::SetAccessibilityOutlet(TAccessibilityOutlet outlet) {
    outlet_ = std::move(outlet);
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
