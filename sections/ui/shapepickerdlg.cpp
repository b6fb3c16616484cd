/*
 * Builds the shape chooser as eight picture buttons in two rows of four, each painted from a
 * raised and a sunken picture made at the dialog's pixel ratio. A click opens that shape's input
 * dialog. After OK the entry is computed into the chooser's own copy of the section, and the
 * chooser ends with 1, or with 0 after Cancel.
 */
#include "ui/shapepickerdlg.h"

#include "runtime/ui/formwidgets.h"
#include "ui/inputdialogs.h"
#include "ui/resourceids.h"
#include "ui/sectionpictures.h"

#include <QPainter>

#include <memory>

namespace fenwold {

PictureButton::PictureButton(int id, const QString &text, QWidget *parent)
    : QAbstractButton(parent) {
    setObjectName(QString::number(id));
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::LoadBitmaps(const QPixmap &up, const QPixmap &down) {
    up_ = up;
    down_ = down;
    // Uses the device-independent size so that pictures made at a higher pixel ratio do not
    // enlarge the button.
    setFixedSize(up_.deviceIndependentSize().toSize());
}

QSize PictureButton::sizeHint() const {
    return up_.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, isDown() ? down_ : up_);
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // A stroked rectangle covers one pixel past its right and bottom edges, so −5 leaves the
        // same 4-pixel margin on every side.
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

CShapePickerDlg::CShapePickerDlg(const sections::SectionRecord &start)
    : QDialog(nullptr), section_(start) {
    setObjectName(QStringLiteral("CShapePickerDlg"));
    setWindowTitle(QStringLiteral("fenwold计算程序"));
    setFont(runtime::FormFont(QStringLiteral("宋体"), 9));
    setModal(true);
    OnInitDialog();
}

void CShapePickerDlg::OnInitDialog() {
    constexpr int gap = 8;
    const qreal ratio = devicePixelRatioF();
    for (int index = 0; index < 8; ++index) {
        const int shape = index + 1;
        auto *button =
            new PictureButton(ChooserButtonIds[index], QStringLiteral("Button%1").arg(shape), this);
        button->LoadBitmaps(ButtonPicture(shape, false, ratio), ButtonPicture(shape, true, ratio));
        // Index 5, for example, gives column 1 and row 1: x = y = 8 + 121 = 129.
        button->move(gap + (index % 4) * (ButtonPictureSize + gap),
                     gap + (index / 4) * (ButtonPictureSize + gap));
        connect(button, &QAbstractButton::clicked, this, [this, shape] { OnShapeButton(shape); });
    }
    // 8 + 4·121 = 492 wide and 8 + 2·121 = 250 high: one gap beyond the last button on each side.
    setFixedSize(gap + 4 * (ButtonPictureSize + gap), gap + 2 * (ButtonPictureSize + gap));
}

void CShapePickerDlg::OnShapeButton(int shape) {
    // Each click makes a fresh dialog, which is deleted when this method returns.
    std::unique_ptr<SectionInputDialog> dialog(CreateInputDialog(shape));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (accepted)
        dialog->entry().computeInto(section_);
    done(accepted ? 1 : 0);
}

// Closing the chooser itself, by its close box or Esc, is the engineer's way out of the program.
void CShapePickerDlg::reject() {
    done(IDCANCEL);
}

} // namespace fenwold
