#include "runtime/ui/formwidgets.h"

#include "runtime/ui/suitefaces.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>

namespace runtime {
namespace {

// The engineer's windows name the faces of a Chinese desktop. The suite draws the serif ones
// (宋体, 隶书, 楷体) in its serif face and the others (黑体, 幼圆) in its sans.
SuiteFace suiteFace(const QString &face) {
    const bool serif = face == QStringLiteral("宋体") || face == QStringLiteral("隶书") ||
                       face == QStringLiteral("楷体");
    return serif ? SuiteFace::Serif : SuiteFace::Sans;
}

// Draws a frame as the application's style does, but its caption in the colour that the frame
// carries; the controls inside keep the application's style and their own colours. A style
// sheet would do the same at the price of the style sheet machinery for the frame and every
// control in it. The caption sits where the style sheet put it: centred in the style's label
// rectangle, widened to the caption with one blank after it and to the height of a line.
class CaptionColorStyle : public QProxyStyle {
public:
    CaptionColorStyle() : QProxyStyle(QApplication::style()->name()) {}

    static const char *colorProperty() { return "captionColor"; }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override {
        const auto *frame = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !frame || !widget || frame->text.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionGroupBox withoutCaption(*frame);
        withoutCaption.subControls &= ~SC_GroupBoxLabel;
        QProxyStyle::drawComplexControl(control, &withoutCaption, painter, widget);

        QRect caption = subControlRect(CC_GroupBox, frame, SC_GroupBoxLabel, widget);
        const QFontMetrics &metrics = frame->fontMetrics;
        caption.setSize(caption.size().expandedTo(
            QSize(metrics.size(Qt::TextShowMnemonic, frame->text + QLatin1Char(' ')).width(),
                  metrics.height())));
        QPalette palette = frame->palette;
        palette.setColor(QPalette::WindowText, widget->property(colorProperty()).value<QColor>());
        int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!styleHint(SH_UnderlineShortcut, frame, widget))
            alignment |= Qt::TextHideMnemonic;
        drawItemText(painter, caption, alignment, palette, frame->state & State_Enabled,
                     frame->text, QPalette::WindowText);
    }
};

template <typename Control>
Control *placed(Control *control, const QString &name, const QRect &geometry) {
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

} // namespace

QFont FormFont(const QString &face, double pointSize, bool bold) {
    QFont font;
    font.setFamilies(SuiteFamilies(suiteFace(face)));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void SetBackground(QWidget *control, const QColor &color) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Button, color);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void SetForeground(QWidget *control, const QColor &color) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    control->setPalette(palette);
}

void SetCaptionColor(QGroupBox *frame, const QColor &color) {
    static auto *style = new CaptionColorStyle;
    style->setParent(qApp); // ends with the application, after the windows that use it
    frame->setProperty(CaptionColorStyle::colorProperty(), color);
    frame->setStyle(style);
}

QLabel *AddLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry) {
    return placed(new QLabel(text, parent), name, geometry);
}

void ShowResult(QLineEdit *field, const QString &text) {
    field->setText(text);
    field->setCursorPosition(0);
}

QLineEdit *AddField(QWidget *parent, const QString &name, const QRect &geometry,
                    const QString &text) {
    return placed(new QLineEdit(text, parent), name, geometry);
}

QPushButton *AddButton(QWidget *parent, const QString &name, const QString &text,
                       const QRect &geometry) {
    return placed(new QPushButton(text, parent), name, geometry);
}

QGroupBox *AddFrame(QWidget *parent, const QString &name, const QString &caption,
                    const QRect &geometry) {
    return placed(new QGroupBox(caption, parent), name, geometry);
}

QRadioButton *AddOption(QWidget *parent, const QString &name, const QString &text,
                        const QRect &geometry) {
    return placed(new QRadioButton(text, parent), name, geometry);
}

QComboBox *AddCombo(QWidget *parent, const QString &name, const QRect &geometry) {
    return placed(new QComboBox(parent), name, geometry);
}

void KeepPickWithText(QComboBox *list) {
    auto follow = [list](const QString &text) {
        const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0 && index != list->currentIndex())
            list->setCurrentIndex(index);
    };
    QObject::connect(list, &QComboBox::editTextChanged, list, follow);
    follow(list->currentText());
}

} // namespace runtime
