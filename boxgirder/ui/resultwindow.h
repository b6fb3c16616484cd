#pragma once

#include "core/girdercalc.h"
#include "ui/sectionpicture.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QPainter;
class QPushButton;

namespace runtime {
class CaseController;
class FormFields;
} // namespace runtime

namespace elsbrook {

// `showform`, the result window: the section with its dimensions, the section properties, the
// deflection line and the verdict. Built afresh for every check from the values the calculation
// module holds at that moment, and shown by whoever builds it.
class ResultWindow : public QWidget {
    Q_OBJECT
public:
    ResultWindow(const GirderCalculation &calculation, QWidget *geometryWindow);
    ~ResultWindow() override;

    runtime::CaseController &cases() const { return *cases_; }
    // Shows the results it was built from (again after a case put its saved texts in place:
    // what the window shows always belongs to the crane data and section).
    void showResults();

    // Offers the calculation sheet of the check in the file menu, with the crane data and the
    // plates as their windows hold them.
    void offerSheet(const runtime::FormFields &crane, const runtime::FormFields &section);

    // The deflection line, as "挠度=0.86 达到 1/1163".
    static QString DeflectionLine(const GirderCalculation &calculation);

    // Writes the drawing sheet (section with dimensions, properties, deflection and verdict)
    // as a one-page PDF. An existing file is replaced only when the new one is complete; a
    // failure is told in a message that names its cause.
    bool SaveDrawing(const QString &fileName) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createWidgets();
    void createConnections();
    void exportDrawing();
    void paintSheet(QPainter &painter, const QRectF &page) const;

    GirderCalculation results_;
    QWidget *geometryWindow_;

    std::unique_ptr<runtime::FormFields> fields_;
    runtime::CaseController *cases_ = nullptr;
    SectionPicture *picture_ = nullptr;
    std::array<QLabel *, DimensionCount> dimensionLabels_{};
    QLabel *warning_ = nullptr;
    QPushButton *backButton_ = nullptr;
    QPushButton *drawingButton_ = nullptr;
    QPushButton *exitButton_ = nullptr;
};

} // namespace elsbrook
