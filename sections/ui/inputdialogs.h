#pragma once

#include "form/sectionentry.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLineEdit;

// The eight dimension dialogs of fenwold, one per shape. A dialog shows its shape's entry
// (form/sectionentry.h): one field per dimension of the shape, in the order of the shape's
// dimensions, each opening on its value (0). OK reads every field in turn into the entry and
// stays open on the first one that is not a number, so a wrong entry never reaches the
// calculation.
namespace fenwold {

class SectionInputDialog : public QDialog {
    Q_OBJECT
public:
    int shape() const { return entry_.shape().code; }
    // The values taken with OK, and the dimensions as the calculation takes them.
    const SectionEntry &entry() const { return entry_; }
    sections::SectionDimensions dimensions() const { return entry_.dimensions(); }

    // Writes the entry's values into the fields (false) or reads the fields into the entry
    // (true); reading stops at a field that is not a number, tells the engineer and focuses it.
    bool UpdateData(bool saveAndValidate);

    void accept() override;

    // How a dialog stands on the screen: its class name (the dialog's object name), caption and
    // note, how its fields are arranged, and whether OK and Cancel lead the tab order.
    enum class Arrangement { OneColumn, TwoColumns, TrapezoidColumns };
    struct Screen {
        const char *className;
        QString caption;
        QString note;
        Arrangement arrangement;
        bool buttonsFirst;
    };
    SectionInputDialog(const ShapeDescription &shape, const Screen &screen);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Builds the picture, the note, the labelled fields in tab order and 确定 / 取消.
    void createWidgets(Arrangement arrangement, bool buttonsFirst);

    SectionEntry entry_;
    QString note_;
    QList<QLineEdit *> edits_;
};

// The input dialog of a shape code (1 to 8), or nullptr.
SectionInputDialog *CreateInputDialog(int shape);

} // namespace fenwold
