#pragma once

#include "runtime/ui/formfields.h"

// The fields of corvell's window mian: the tab shown, the welded box girder's plates and
// results, the I-beam girder's plates, table values and results, and the crane's basic
// parameters with the required moments of inertia shared by both girders.
namespace girder {

namespace field {
// Which girder kind the window shows, by the caption of its tab.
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

// The captions of the two tabs, in their order: the box girder, the I-beam girder.
const QStringList &GirderTabCaptions();

// The table of mian's fields, in reading order: the tab control (built by the window), then
// the box girder's frames Frame1, Frame2 and Frame4, the I-beam girder's Frame5, Frame6 and
// Frame7, and the basic parameters' Frame3. The frames are the window's.
const runtime::FieldTable &GirderFields();

} // namespace girder
