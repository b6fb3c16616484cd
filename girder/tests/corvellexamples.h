#pragma once

#include "form/girderform.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// corvell's worked examples, owned once by its form and window tests.
namespace corvellexamples {

namespace field = girder::field;

using Entries = QList<QPair<QString, QString>>; // field, text
using Texts = QMap<QString, QString>;

// The worked examples: a box girder failing stiffness and strength for P 10 t, L 20 m, and an
// I-beam girder for P 5 t, L 16 m whose Iy falls short (its stiffness fails) and whose
// strength holds, each with the estimated moments of inertia.
inline const Entries BoxExample{
    {field::BoxTopFlangeThickness, "10"}, {field::BoxBottomFlangeThickness, "10"},
    {field::BoxWebThickness, "6"},        {field::BoxTopFlangeWidth, "300"},
    {field::BoxBottomFlangeWidth, "300"}, {field::BoxWebSpacing, "280"},
    {field::BoxWebHeight, "800"}};
inline const Texts BoxResults{
    {field::BoxWeight, "124.2969"},           {field::BoxArea, "156"},
    {field::BoxCentroidHeight, "41"},         {field::BoxMomentX, "149620"},
    {field::BoxModulusX, "3649.26829268293"}, {field::BoxMomentY, "24132.48"},
    {field::BoxModulusY, "1608.832"},         {field::BoxTotalWeight, "2485.938"},
    {field::BoxStiffness, "刚度不合格"},      {field::BoxStrength, "强度不合格"}};
inline const Entries BeamExample{{field::BeamGirderWidth, "400"},
                                 {field::BeamInclinedPlateLength, "300"},
                                 {field::BeamReinforcingPlateWidth, "200"},
                                 {field::BeamSidePlateHeight, "300"},
                                 {field::BeamHeight, "300"},
                                 {field::BeamExposedHeight, "100"},
                                 {field::BeamSidePlateThickness, "8"},
                                 {field::BeamInclinedPlateThickness, "8"},
                                 {field::BeamReinforcingPlateThickness, "10"},
                                 {field::BeamGirderHeight, "900"},
                                 {field::BeamWidth, "100"},
                                 {field::BeamArea, "60"},
                                 {field::BeamMomentX, "9000"},
                                 {field::BeamMomentY, "500"}};
inline const Texts BeamResults{{field::BeamGirderWeight, "165.520704"},
                               {field::BeamGirderArea, "206.72"},
                               {field::BeamCentroidHeight, "43.6654024767802"},
                               {field::BeamGirderMomentX, "220543.100825181"},
                               {field::BeamModulusX, "5050.75158628065"},
                               {field::BeamGirderMomentY, "22178.5002666667"},
                               {field::BeamModulusY, "1108.92501333333"},
                               {field::BeamTotalWeight, "2648.331264"},
                               {field::BeamStiffness, "刚度不合格"},
                               {field::BeamStrength, "强度合格"}};

} // namespace corvellexamples
