/*
 * Builds the per-field editor of a sweep's values and the captions the sweep dialog and table
 * show. A combo box picks one of the offered ways: range, list, plate-thickness series, every
 * item, or the window's value as shown. A stacked widget shows that way's controls, with pages
 * kept in the same order as the combo items. valuesText turns the current choice into the text
 * form ReadSweepAxis parses after "field=". readAxis first checks the typed range or list and
 * returns a Chinese cause when the input is missing or wrong.
 */
#include "runtime/ui/sweepvalues.h"

#include "runtime/core/fieldreading.h"
#include "runtime/core/numbers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStackedWidget>

namespace runtime {
namespace {

QString wayCaption(SweepValues way) {
    switch (way) {
    case SweepValues::Range:
        return QStringLiteral("范围");
    case SweepValues::List:
        return QStringLiteral("列表");
    case SweepValues::PlateSeries:
        return QStringLiteral("板厚系列");
    case SweepValues::EveryItem:
        return QStringLiteral("全部选项");
    case SweepValues::AsShown:
        return QStringLiteral("按窗口中的值");
    }
    return {};
}

QString countText(qsizetype count) {
    return QString::fromStdString(NumberText(double(count)));
}

// The series as the engineer recognises it: its first sizes, its last and how many.
QString seriesText() {
    const QStringList &series = PlateThicknessSeries();
    return QStringLiteral("%1, %2, %3 … %4 mm，共 %5 种")
        .arg(series[0], series[1], series[2], series.last(), countText(series.size()));
}

QLineEdit *numberField(const QString &name, QWidget *parent) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(32);
    // Wide enough for about nine digits, plus room for the frame and margins.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 9 + 12);
    return field;
}

// Wraps one widget, stretched, in a margin-free page so it lines up with the range page's
// controls.
QWidget *labelPage(QWidget *shown) {
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(shown, 1);
    return page;
}

// A list as typed with Chinese punctuation reads as one with commas.
QString listText(QString typed) {
    // Replaces the Chinese comma, the enumeration comma and both semicolons with ASCII commas. So
    // "8，10、12" becomes "8,10,12".
    for (const QChar separator : {QChar(u'，'), QChar(u'、'), QChar(u'；'), QChar(u';')})
        typed.replace(separator, u',');
    return typed.trimmed();
}

} // namespace

// Turns caret exponents 2 to 4 into superscript digits, so that "mm^4" becomes "mm⁴".
QString UnitText(const QString &unit) {
    QString text = unit;
    text.replace(QStringLiteral("^2"), QStringLiteral("²"));
    text.replace(QStringLiteral("^3"), QStringLiteral("³"));
    text.replace(QStringLiteral("^4"), QStringLiteral("⁴"));
    return text;
}

// Falls back to the field's symbol, then to its name, when the caption reduces to nothing after
// trimming.
QString FieldCaption(const FormField &field) {
    const QString caption =
        QString::fromStdString(FieldName(field.caption.toStdString())).trimmed();
    if (!caption.isEmpty())
        return caption;
    return field.symbol.isEmpty() ? field.name : field.symbol;
}

// A caption that names its unit already ("H（m）", "钢丝绳受力(单位:吨力)") is not given it twice.
QString CaptionWithUnit(const FormField &field) {
    const QString caption = FieldCaption(field);
    const QString &unit = field.unit;
    // A unit longer than one character counts as named if it appears anywhere in the caption. A
    // one-character unit counts only inside full-width or ASCII brackets, so a stray letter in the
    // caption does not match. For example, caption "长度" with unit "m^2" becomes "长度（m²）".
    const bool named = unit.size() > 1 ? caption.contains(unit)
                                       : caption.contains(u'（' + unit + u'）') ||
                                             caption.contains(u'(' + unit + u')');
    return unit.isEmpty() || named ? caption
                                   : QStringLiteral("%1（%2）").arg(caption, UnitText(unit));
}

SweepValuesEditor::SweepValuesEditor(const QString &name, const QList<SweepValues> &ways,
                                     QWidget *parent)
    : QWidget(parent) {
    setObjectName(name);
    ways_ = new QComboBox(this);
    ways_->setObjectName(QStringLiteral("mode"));
    ways_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Each item carries its way as int data, which way() and setWay() read back.
    for (const SweepValues way : ways)
        ways_->addItem(wayCaption(way), int(way));
    // The longest way's name stays clear of the list's arrow.
    ways_->setMinimumWidth(ways_->sizeHint().width() +
                           ways_->fontMetrics().horizontalAdvance(QStringLiteral("值")));
    pages_ = new QStackedWidget(this);

    // Pages are added in the same order as the combo items, so a combo index is also the page
    // index used by the handler below.
    for (const SweepValues way : ways)
        pages_->addWidget(page(way));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ways_);
    layout->addWidget(pages_, 1);

    connect(ways_, &QComboBox::currentIndexChanged, this, [this](int index) {
        pages_->setCurrentIndex(index);
        emit changed();
    });
    // These connections come after page() has run, because page() sets the field pointers. A field
    // whose way is not offered stays null and is skipped.
    for (QLineEdit *field : {from_, to_, step_, list_})
        if (field)
            connect(field, &QLineEdit::textChanged, this, &SweepValuesEditor::changed);
}

// The controls of one way of giving the values; those of ways not offered are never made.
QWidget *SweepValuesEditor::page(SweepValues way) {
    switch (way) {
    case SweepValues::Range: {
        auto *range = new QWidget;
        auto *layout = new QHBoxLayout(range);
        layout->setContentsMargins(0, 0, 0, 0);
        from_ = numberField(QStringLiteral("from"), range);
        to_ = numberField(QStringLiteral("to"), range);
        step_ = numberField(QStringLiteral("step"), range);
        layout->addWidget(new QLabel(QStringLiteral("从"), range));
        layout->addWidget(from_);
        layout->addWidget(new QLabel(QStringLiteral("到"), range));
        layout->addWidget(to_);
        layout->addWidget(new QLabel(QStringLiteral("步长"), range));
        layout->addWidget(step_);
        layout->addStretch(1);
        return range;
    }
    case SweepValues::List:
        list_ = new QLineEdit;
        list_->setObjectName(QStringLiteral("list"));
        list_->setPlaceholderText(QStringLiteral("各值用逗号分开，如 8, 10, 12"));
        return labelPage(list_);
    case SweepValues::PlateSeries:
        return labelPage(new QLabel(seriesText()));
    case SweepValues::EveryItem:
        items_ = new QLabel;
        return labelPage(items_);
    case SweepValues::AsShown:
        // AsShown falls out of the switch and builds its page below.
        break;
    }
    // The window's text as it stands, in a field of its own that cannot be typed into.
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    shown_ = numberField(QStringLiteral("shown"), page);
    shown_->setReadOnly(true);
    shown_->setFocusPolicy(Qt::NoFocus);
    shown_->setFrame(false);
    QPalette plain = shown_->palette();
    plain.setColor(QPalette::Base, Qt::transparent);
    shown_->setPalette(plain);
    layout->addWidget(new QLabel(QStringLiteral("窗口中的值"), page));
    layout->addWidget(shown_);
    layout->addStretch(1);
    return page;
}

// Valid only while the combo has a current item, i.e. when at least one way was offered.
SweepValues SweepValuesEditor::way() const {
    return SweepValues(ways_->currentData().toInt());
}

void SweepValuesEditor::setWay(SweepValues way) {
    // A way that was not offered is not found, and the current choice stays as it was.
    const int index = ways_->findData(int(way));
    if (index >= 0)
        ways_->setCurrentIndex(index);
}

void SweepValuesEditor::setShownValue(const QString &text) {
    // Pre-fills the range's start only while it is empty, so a typed start is never overwritten.
    if (from_ && from_->text().isEmpty())
        from_->setText(text);
    if (shown_)
        shown_->setText(text);
}

void SweepValuesEditor::setItemCount(qsizetype count) {
    if (!items_)
        return;
    items_->setText(QStringLiteral("列表中的全部 %1 项").arg(countText(count)));
}

// Range yields "from:to:step", a list yields the comma-joined values, and the series and
// every-item ways yield the markers "@板厚" and "@列表". AsShown yields an empty text.
QString SweepValuesEditor::valuesText() const {
    switch (way()) {
    case SweepValues::Range:
        return QStringLiteral("%1:%2:%3")
            .arg(from_->text().trimmed(), to_->text().trimmed(), step_->text().trimmed());
    case SweepValues::List:
        return listText(list_->text());
    case SweepValues::PlateSeries:
        return QStringLiteral("@板厚");
    case SweepValues::EveryItem:
        return QStringLiteral("@列表");
    case SweepValues::AsShown:
        break;
    }
    return {};
}

QString SweepValuesEditor::readAxis(const FormSchema &schema, const QString &field, SweepAxis &axis,
                                    bool &swept) const {
    // For AsShown the field is not swept: axis is left untouched and an empty cause is returned.
    swept = way() != SweepValues::AsShown;
    if (!swept)
        return {};
    const QString name = CaptionWithUnit(schema.field(field));
    if (way() == SweepValues::Range) {
        // Each of from, to and step must be present and must parse with TextToNumber, which
        // signals bad text by throwing RuntimeError.
        for (const QLineEdit *bound : {from_, to_, step_}) {
            const QString text = bound->text().trimmed();
            if (text.isEmpty())
                return QStringLiteral("请输入“%1”的范围：从、到和步长。").arg(name);
            try {
                TextToNumber(text.toStdString());
            } catch (const RuntimeError &) {
                return QStringLiteral("“%1”的范围须为数字：从、到和步长。").arg(name);
            }
        }
    }
    if (way() == SweepValues::List && listText(list_->text()).isEmpty())
        return QStringLiteral("请输入“%1”的取值，各值用逗号分开。").arg(name);
    // The final parse goes through the same path as a command-line "field=values" argument. Only
    // the text before the first " / " is returned.
    const QString cause = ReadSweepAxis(field + u'=' + valuesText(), schema, axis);
    // The command line's causes carry their English after " / "; the engineer reads Chinese.
    return cause.section(QStringLiteral(" / "), 0, 0);
}

} // namespace runtime
