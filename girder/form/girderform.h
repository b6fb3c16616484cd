#pragma once

#include "core/sectionsolve.h"
#include "runtime/form/formcases.h"
#include "runtime/form/formmodel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// corvell's form: the tab shown, the welded box girder's plates and results, the I-beam
// girder's plates, table values and results, and the crane's basic parameters with the
// required moments of inertia shared by both girders.
namespace girder {

namespace field {
// Which girder kind is shown, by the caption of its tab.
inline const QString Tabs = QStringLiteral("SSTab1");

// Welded box girder, mm.
inline const QString BoxTopFlangeThickness = QStringLiteral("Text1");    // t1
inline const QString BoxBottomFlangeThickness = QStringLiteral("Text2"); // t2
inline const QString BoxWebThickness = QStringLiteral("Text3");          // t3
inline const QString BoxTopFlangeWidth = QStringLiteral("Text4");        // B1
inline const QString BoxBottomFlangeWidth = QStringLiteral("Text5");     // B2
inline const QString BoxWebSpacing = QStringLiteral("Text6");            // B3
inline const QString BoxWebHeight = QStringLiteral("Text7");             // H
inline const QString BoxWeight = QStringLiteral("Text8");                // G, kg/m
inline const QString BoxArea = QStringLiteral("Text9");                  // S, cm^2
inline const QString BoxCentroidHeight = QStringLiteral("Text10");       // Yc, cm
inline const QString BoxMomentX = QStringLiteral("Text11");              // Ix, cm^4
inline const QString BoxModulusX = QStringLiteral("Text12");             // Wx, cm^3
inline const QString BoxMomentY = QStringLiteral("Text13");              // Iy, cm^4
inline const QString BoxModulusY = QStringLiteral("Text14");             // Wy, cm^3
inline const QString BoxTotalWeight = QStringLiteral("Text19");          // kg
inline const QString BoxStiffness = QStringLiteral("Text20");            // verdict
inline const QString BoxStrength = QStringLiteral("Text21");             // verdict

// The crane's basic parameters.
inline const QString Load = QStringLiteral("Text15");            // P, t
inline const QString Span = QStringLiteral("Text16");            // L, m
inline const QString RequiredMomentX = QStringLiteral("Text17"); // cm^4, estimated or typed
inline const QString RequiredMomentY = QStringLiteral("Text18"); // cm^4, estimated or typed

// Plate box on a rolled I-beam: plates in mm, the I-beam's table values in cm^2 and cm^4.
inline const QString BeamGirderWidth = QStringLiteral("Text22");               // L1
inline const QString BeamInclinedPlateLength = QStringLiteral("Text23");       // L2
inline const QString BeamReinforcingPlateWidth = QStringLiteral("Text24");     // L3
inline const QString BeamSidePlateHeight = QStringLiteral("Text25");           // h1
inline const QString BeamHeight = QStringLiteral("Text26");                    // h2
inline const QString BeamExposedHeight = QStringLiteral("Text27");             // h3
inline const QString BeamSidePlateThickness = QStringLiteral("Text28");        // t1
inline const QString BeamInclinedPlateThickness = QStringLiteral("Text29");    // t2
inline const QString BeamReinforcingPlateThickness = QStringLiteral("Text30"); // t3
inline const QString BeamGirderHeight = QStringLiteral("Text31");              // H
inline const QString BeamWidth = QStringLiteral("Text32");                     // B
inline const QString BeamArea = QStringLiteral("Text33");                      // Si
inline const QString BeamMomentX = QStringLiteral("Text34");                   // Ixi
inline const QString BeamMomentY = QStringLiteral("Text35");                   // Iyi
inline const QString BeamGirderWeight = QStringLiteral("Text36");              // G, kg/m
inline const QString BeamGirderArea = QStringLiteral("Text37");                // S, cm^2
inline const QString BeamCentroidHeight = QStringLiteral("Text38");            // C, cm
inline const QString BeamGirderMomentX = QStringLiteral("Text39");             // Ix, cm^4
inline const QString BeamModulusX = QStringLiteral("Text40");                  // Wx, cm^3
inline const QString BeamGirderMomentY = QStringLiteral("Text41");             // Iy, cm^4
inline const QString BeamModulusY = QStringLiteral("Text42");                  // Wy, cm^3
inline const QString BeamTotalWeight = QStringLiteral("Text43");               // kg
inline const QString BeamStiffness = QStringLiteral("Text44");                 // verdict
inline const QString BeamStrength = QStringLiteral("Text45");                  // verdict
} // namespace field

// The buttons of the form: each girder tab's solve and clear, and the estimate of the required
// moments of inertia among the basic parameters.
inline const QString SolveBoxAction = QStringLiteral("Command1");
inline const QString ClearBoxAction = QStringLiteral("Command2");
inline const QString EstimateAction = QStringLiteral("Command3");
inline const QString SolveBeamAction = QStringLiteral("Command4");
inline const QString ClearBeamAction = QStringLiteral("Command5");

enum class GirderKind { Box, IBeam };

// The captions of the two tabs, in their order: the box girder, the I-beam girder.
const QStringList &GirderTabCaptions();

// The fields of a girder kind's tab, frame by frame: its inputs ("已知参数录入"), its section
// results ("截面参数求解"), then its total weight and verdicts ("结果"). Clearing the tab
// and solving it touch these and no other field.
const QStringList &TabFields(GirderKind kind);
// The inputs of a girder kind's tab alone.
const QStringList &TabInputs(GirderKind kind);

// The field each quantity of a girder kind is shown in, in the order of the frames.
const QList<std::pair<Result, QString>> &ResultFields(GirderKind kind);
// The fields of the stiffness and strength verdicts of a girder kind.
QString StiffnessField(GirderKind kind);
QString StrengthField(GirderKind kind);

// The text a field shows for a quantity.
QString ResultText(Result result, double value);
// "刚度合格" or "刚度不合格"; "强度合格" or "强度不合格".
QString StiffnessText(bool holds);
QString StrengthText(bool holds);

// The verdicts as the sheet records them, with the rule they follow.
QString StiffnessRecordText(bool holds);
QString StrengthRecordText(bool holds);

// The estimate came to nothing (load and span too small to give a requirement):
// "请输入起重机基本参数！", titled "出错啦！".
QString NoParametersMessage();
QString NoParametersTitle();

// The words of a stop of a solve: as the window tells the engineer, and as the sheet records
// the cause.
QString StopText(GirderStop stop);
QString StopRecordText(GirderStop stop);

class GirderForm : public runtime::FormModel {
public:
    GirderForm();

    // The girder kind of the tab shown.
    GirderKind shownKind() const;

    BoxSection boxSection() const;
    IBeamSection beamSection() const;
    // The basic parameters; a required moment left empty is the estimate from load and span.
    CraneParameters crane() const;
    // The solve of a girder kind from the fields: its section read before the basic
    // parameters, as the engineer fills them in.
    GirderSolve solve(GirderKind kind, Working working = Working::Formulas) const;

    QString stopText(const runtime::RuntimeError &stop) const override;

private:
    void solveTab(GirderKind kind);
    // The basic parameters with every required moment of inertia the solve checks against.
    CraneParameters fillRequirements();
    // The results and verdicts of a solve into the fields of the girder's tab.
    void showSolve(GirderKind kind, const GirderSolve &solved);
    // The estimate button: both requirements proposed from load and span.
    void estimate();
    // The estimate of the required moments of inertia from load and span into their fields:
    // those asked for.
    void propose(double load, double span, bool proposeX, bool proposeY);
    // The fields of a tab back to their initial texts: what it shows, or its inputs too.
    void resetTab(GirderKind kind, bool inputsToo);
};

// corvell as its cases see it: a girder form for each case, solved on the tab the case shows.
runtime::FormDescription CorvellForm();

} // namespace girder
