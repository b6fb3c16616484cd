#pragma once

#include "core/ropesizing.h"
#include "runtime/form/formcases.h"
#include "runtime/form/formmodel.h"

#include <QString>
#include <QUrl>

#include <functional>

// ibbrin's form: rope force and safety factor, the strength grade and construction picked from
// fixed lists, the standard diameter and its strength margin, and the suite's support page.
namespace ropesize {

namespace field {
inline const QString Force = QStringLiteral("NT(0)");        // tonne-force
inline const QString SafetyFactor = QStringLiteral("NT(1)"); // K
inline const QString Grade = QStringLiteral("ComS");         // σb, kgf/mm²
inline const QString Construction = QStringLiteral("ComT");  // "6×19" …
inline const QString Diameter = QStringLiteral("dia");       // mm
inline const QString Margin = QStringLiteral("mor");         // %
} // namespace field

// The buttons: the one that sizes the rope, and the one that opens the support page.
inline const QString CalculateAction = QStringLiteral("cacu");
inline const QString SupportAction = QStringLiteral("Command1");

// The title of every box ibbrin shows.
inline const QString ProgramTitle = QStringLiteral("ibbrin");

// The diameter as `dia` shows it: one decimal, marked as the computed one when it is beyond
// the standard series.
QString DiameterText(const RopeSizing &sizing);
// The diameter's number alone, one decimal.
QString DiameterNumberText(const RopeSizing &sizing);
// What the engineer is told of a required diameter beyond the standard series of the
// construction; empty for a standard size.
QString BeyondSeriesText(const RopeSizing &sizing, const QString &construction);
// The margin as `mor` shows it: whole per cent, empty for a rope beyond the series.
QString MarginText(const RopeSizing &sizing);
// The words of the stop of a sizing.
QString StopText(const RopeSizing &sizing);

class RopeSizingForm : public runtime::FormModel {
public:
    // What opens the support page in the desktop's browser; false when it could not.
    using PageOpener = std::function<bool(const QUrl &page)>;

    RopeSizingForm();

    // The force, factor, grade and construction as the form reads them.
    RopeInputs rope() const;
    // What the form keeps from one calculation to the next.
    const RopeValues &kept() const { return values_; }

    // Checks a typed grade or construction when the engineer leaves its list: one that is none
    // of the list's items is refused with a message, and the list shows its choice of program
    // start again. True when the list's text is one of its items.
    bool acceptChoice(const QString &list);

    // The support page installed with the suite, found from the program's own folder.
    static QString InstalledSupportPage();
    QString supportPage() const;
    void setSupportPage(const QString &fileName) { supportPage_ = fileName; }
    // The view gives the browser; without one the page cannot be opened.
    void setPageOpener(PageOpener opener) { pageOpener_ = std::move(opener); }

protected:
    void resetState() override { values_ = {}; }

private:
    void calculate();
    void openSupportPage();
    void tell(const QString &text, int kind = runtime::PlainMessage);

    RopeValues values_;
    QString supportPage_; // empty: the installed one
    PageOpener pageOpener_;
};

// ibbrin as its cases see it: a rope sizing form for each case, sized by cacu.
runtime::FormDescription IbbrinForm();

} // namespace ropesize
