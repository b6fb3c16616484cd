#pragma once

#include "form/boxgirderform.h"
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

// `showform`, the result window, a view over the check step of the form: the section with its
// dimensions, the section properties, the deflection line and the verdict, and the calculation
// sheet of the check in its file menu. Built for every check, and shown by whoever builds it.
class ResultWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultWindow(BoxGirderForm &form);
    ~ResultWindow() override;

    runtime::CaseController &cases() const { return *cases_; }

    // Writes the drawing sheet (section with dimensions, properties, deflection and verdict)
    // as a one-page PDF. An existing file is replaced only when the new one is complete; a
    // failure is told in a message that names its cause.
    bool SaveDrawing(const QString &fileName) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createWidgets();
    void createConnections();
    void showResults();
    void exportDrawing();
    void paintSheet(QPainter &painter, const QRectF &page) const;

    BoxGirderForm &form_;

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
