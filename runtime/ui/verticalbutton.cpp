/*
 * Draws a push button whose caption runs top to bottom, one character per line. The style paints
 * the frame with the text removed, then each character is centred horizontally in its own
 * line-high box; a blank advances half a line.
 */
#include "runtime/ui/verticalbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace runtime {

VerticalTextButton::VerticalTextButton(const QString &name, const QString &text,
                                       const QRect &geometry, QWidget *parent)
    : QPushButton(text, parent) {
    setObjectName(name);
    setGeometry(geometry);
}

void VerticalTextButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Without clearing the text the style would also paint the caption across the button, over the
    // stacked characters.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QFontMetricsF metrics(font());
    const double lineHeight = metrics.height();
    const double blankHeight = lineHeight / 2;
    double captionHeight = 0;
    // For "︻求  解︼" four characters and two blanks give 4 + 2·½ = 5 line heights.
    for (const QChar character : text())
        captionHeight += character.isSpace() ? blankHeight : lineHeight;

    // A pressed button moves its caption by the style's shift, as a plain push button does.
    const QPoint shift =
        isDown() ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
                 : QPoint();
    // Centres the stacked caption vertically; with a caption taller than the button the start goes
    // above the top.
    double y = (height() - captionHeight) / 2 + shift.y();
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    for (const QChar character : text()) {
        if (character.isSpace()) {
            y += blankHeight;
            continue;
        }
        painter.drawText(QRectF(shift.x(), y, width(), lineHeight), Qt::AlignCenter,
                         QString(character));
        y += lineHeight;
    }
}

} // namespace runtime
