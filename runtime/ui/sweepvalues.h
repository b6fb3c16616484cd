#pragma once

#include "runtime/form/formfield.h"
#include "runtime/form/sweeprun.h"

#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

// The values one swept input takes, as the engineer gives them in the sweep dialogs: a range
// (从, 到, 步长, both ends included), a list, the standard plate thicknesses, every item of the
// field's list, or the value the window shows. They are read as `--sweep FIELD=VALUES` reads
// them, so that a dialog tries the very candidates the command line would.
namespace runtime {

enum class SweepValues { Range, List, PlateSeries, EveryItem, AsShown };

class SweepValuesEditor : public QWidget {
    Q_OBJECT
public:
    // The ways offered, in the order of the list of ways (objectName "mode"); the controls
    // are "from", "to" and "step" for a range and "list" for a list.
    SweepValuesEditor(const QString &name, const QList<SweepValues> &ways,
                      QWidget *parent = nullptr);

    SweepValues way() const;
    void setWay(SweepValues way);
    // The value the window shows: where a range starts until the engineer types another, and
    // what the input keeps when it is not swept.
    void setShownValue(const QString &text);
    // How many items the field's list has, for the way EveryItem.
    void setItemCount(qsizetype count);

    // The values as `--sweep FIELD=` takes them: "FROM:TO:STEP", "A,B,C", "@板厚" or
    // "@列表"; empty for the value the window shows (the input is not swept).
    QString valuesText() const;
    // Reads the values of the field into axis as the command line does; the cause when they
    // cannot be taken. False in swept when the input keeps the value the window shows.
    QString readAxis(const FormSchema &schema, const QString &field, SweepAxis &axis,
                     bool &swept) const;

signals:
    void changed();

private:
    QWidget *page(SweepValues way);

    QComboBox *ways_ = nullptr;
    QStackedWidget *pages_ = nullptr;
    QLineEdit *from_ = nullptr;
    QLineEdit *to_ = nullptr;
    QLineEdit *step_ = nullptr;
    QLineEdit *list_ = nullptr;
    QLabel *items_ = nullptr;
    QLineEdit *shown_ = nullptr;
};

// A field as a dialog names it: its caption without "&", the colon and a list number, or its
// symbol when it has no caption ("Q1").
QString FieldCaption(const FormField &field);
// The same with its unit in brackets ("上翼缘厚度t1（mm）"), powers written raised ("cm⁴").
QString CaptionWithUnit(const FormField &field);
// A unit as written on screen: "cm^4" as "cm⁴".
QString UnitText(const QString &unit);

} // namespace runtime
