#include "ui/inputdialogs.h"

#include "runtime/ui/formwidgets.h"
#include "runtime/ui/message.h"
#include "ui/resourceids.h"
#include "ui/sectionpictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace fenwold {
namespace {

// The control id of a dimension's field: one id keeps one letter in every dialog.
int fieldId(const QString &letter) {
    static const QList<QPair<QString, int>> ids{
        {"B1", FieldB1},      {"t5", FieldT5}, {"H", FieldH},   {"t3", FieldT3}, {"t4", FieldT4},
        {"B", FieldB},        {"B2", FieldB2}, {"t6", FieldT6}, {"d1", FieldD1}, {"d2", FieldD2},
        {"b1", FieldSmallB1}, {"t1", FieldT1}, {"t2", FieldT2}, {"h1", FieldH1}, {"R", FieldR},
        {"t", FieldT},        {"l", FieldL},   {"d3", FieldD3}, {"d4", FieldD4}};
    for (const auto &[name, id] : ids)
        if (name == letter)
            return id;
    qFatal("no field for dimension %s", qPrintable(letter));
}

// Fixed positions of the dialogs: the 200 x 200 picture at the left with the note under it,
// the fields in one or two columns to its right, OK and Cancel at the right edge.
constexpr int Margin = 12;
constexpr int FieldsLeft = Margin + ShapePictureSize + 14;
constexpr int RowTop = 14;
constexpr int RowStep = 32;
constexpr int LabelWidth = 36;
constexpr int EditWidth = 90;
constexpr int EditHeight = 22;
constexpr int ColumnStep = LabelWidth + EditWidth + 14;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 26;

} // namespace

SectionInputDialog::SectionInputDialog(const ShapeDescription &shape, const Screen &screen)
    : QDialog(nullptr), entry_(shape), note_(screen.note) {
    setObjectName(QString::fromLatin1(screen.className));
    setWindowTitle(screen.caption);
    setFont(runtime::FormFont(QStringLiteral("宋体"), 9));
    setModal(true);
    createWidgets(screen.arrangement, screen.buttonsFirst);
}

void SectionInputDialog::createWidgets(Arrangement arrangement, bool buttonsFirst) {
    auto *picture = new ShapePicture(shape(), this);
    picture->move(Margin, Margin);
    if (!note_.isEmpty())
        runtime::AddLabel(this, QString(), note_,
                          QRect(Margin, Margin + ShapePictureSize + 8, ShapePictureSize, 20));

    const int columns = arrangement == Arrangement::OneColumn ? 1 : 2;
    const int buttonsLeft = FieldsLeft + columns * ColumnStep + 6;
    auto addButtons = [&] {
        auto *ok = runtime::AddButton(this, QStringLiteral("IDOK"), QStringLiteral("确定"),
                                      QRect(buttonsLeft, RowTop, ButtonWidth, ButtonHeight));
        auto *cancel = runtime::AddButton(
            this, QStringLiteral("IDCANCEL"), QStringLiteral("取消"),
            QRect(buttonsLeft, RowTop + ButtonHeight + 8, ButtonWidth, ButtonHeight));
        // Enter takes OK in every dialog, also in the I-beam dialog whose fields lead.
        ok->setAutoDefault(buttonsFirst);
        ok->setDefault(true);
        cancel->setAutoDefault(false);
        connect(ok, &QPushButton::clicked, this, &SectionInputDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &SectionInputDialog::reject);
    };
    if (buttonsFirst)
        addButtons();

    int rows = 0;
    const QList<SectionDimension> &dimensions = entry_.shape().dimensions;
    for (int index = 0; index < dimensions.size(); ++index) {
        int row = index, column = 0;
        if (arrangement == Arrangement::TwoColumns ||
            (arrangement == Arrangement::TrapezoidColumns && index < 10)) {
            row = index / 2;
            column = index % 2;
        } else if (arrangement == Arrangement::TrapezoidColumns) {
            row = 5 + (index - 10); // d3 and d4 stand alone under the left column
        }
        rows = std::max(rows, row + 1);
        const int left = FieldsLeft + column * ColumnStep;
        const int top = RowTop + row * RowStep;
        const QString &letter = dimensions[index].letter;
        runtime::AddLabel(this, QString(), letter + QLatin1Char('='),
                          QRect(left, top + 2, LabelWidth, EditHeight - 2))
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edits_.append(runtime::AddField(this, QString::number(fieldId(letter)),
                                        QRect(left + LabelWidth + 2, top, EditWidth, EditHeight)));
    }
    if (!buttonsFirst)
        addButtons();

    const int noteBottom = Margin + ShapePictureSize + (note_.isEmpty() ? 0 : 30);
    const int height = std::max({noteBottom, RowTop + rows * RowStep, 80}) + Margin;
    setFixedSize(buttonsLeft + ButtonWidth + Margin, height);
    UpdateData(false);
}

bool SectionInputDialog::UpdateData(bool saveAndValidate) {
    for (int index = 0; index < edits_.size(); ++index) {
        QLineEdit *edit = edits_[index];
        if (!saveAndValidate) {
            edit->setText(entry_.text(index));
            continue;
        }
        if (!entry_.read(index, edit->text())) {
            runtime::ShowMessage(QStringLiteral("请输入一个数字。"));
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    return true;
}

// The dialog opens in its first field with the text selected, so that typing replaces the 0.
void SectionInputDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || edits_.isEmpty())
        return;
    edits_.first()->setFocus(Qt::OtherFocusReason);
    edits_.first()->selectAll();
}

void SectionInputDialog::accept() {
    if (UpdateData(true))
        QDialog::accept();
}

SectionInputDialog *CreateInputDialog(int shape) {
    using Arrangement = SectionInputDialog::Arrangement;
    const QString boxNote = QStringLiteral("o点为形心,e点为弯心.");
    const QString pointNote = QStringLiteral("注:O点为形心.");
    // By shape code; each dialog keeps the class name it has always had as its object name.
    const SectionInputDialog::Screen screens[] = {
        // 163: box with a split top flange and a stepped right web.
        {"CStepBoxDlg", QStringLiteral("输入截面尺寸"), boxNote, Arrangement::TwoColumns, true},
        // 167: box.
        {"CBoxDlg", QStringLiteral("输入截面尺寸"), boxNote, Arrangement::TwoColumns, true},
        // 191: I-beam, its fields before OK and Cancel in the tab order.
        {"CIBeamDlg", QStringLiteral("工字钢fenwold计算程序"), QStringLiteral("注:O为形心点."),
         Arrangement::OneColumn, false},
        // 193: channel.
        {"CChannelDlg", QStringLiteral("槽钢fenwold计算"), pointNote, Arrangement::OneColumn, true},
        // 195: angle.
        {"CAngleDlg", QStringLiteral("角钢特性计算"), pointNote, Arrangement::OneColumn, true},
        // 197: tee.
        {"CTeeDlg", QStringLiteral("T型钢fenwold计算"), pointNote, Arrangement::OneColumn, true},
        // 199: ring.
        {"CRingDlg", QStringLiteral("圆环fenwold计算"), QString(), Arrangement::OneColumn, true},
        // 200: trapezoidal box.
        {"CTrapezoidDlg", QStringLiteral("梯形fenwold计算"), QString(),
         Arrangement::TrapezoidColumns, true},
    };
    const ShapeDescription *description = ShapeOf(shape);
    if (!description)
        return nullptr;
    return new SectionInputDialog(*description, screens[description->code - 1]);
}

} // namespace fenwold
