#pragma once

#include "runtime/ui/formfields.h"

// The fields of tolvane's window Form1: the report of balance distances, the ten reeving
// arrangements to choose from, and the dimensions of the hoist.
namespace sheave {

namespace field {
inline const QString Report = QStringLiteral("Text13");
inline const QString LiftHeight = QStringLiteral("Text1");      // H
inline const QString UpperLimit = QStringLiteral("Text2");      // h0
inline const QString FixedSheaveX = QStringLiteral("Text3");    // l0
inline const QString FixedSheaveDrop = QStringLiteral("Text4"); // h
inline const QString DrumRadius = QStringLiteral("Text5");      // R0
inline const QString MovingSheave = QStringLiteral("Text6");    // R1
inline const QString FixedSheave = QStringLiteral("Text7");     // R2
inline const QString SmallSheave = QStringLiteral("Text8");     // R3
inline const QString LargeSheave = QStringLiteral("Text9");     // R4
inline const QString ReevingRatio = QStringLiteral("Text10");   // n
inline const QString BalanceArmDrop = QStringLiteral("Text11"); // h1
inline const QString BalanceArmX = QStringLiteral("Text12");    // l1
// The option buttons of the reeving arrangements 1 to 10, in the arrangements' order.
inline const QStringList ArrangementOptions = {
    QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option3"),
    QStringLiteral("Option4"), QStringLiteral("Option5"), QStringLiteral("Option6"),
    QStringLiteral("Option7"), QStringLiteral("Option8"), QStringLiteral("Option9"),
    QStringLiteral("Option10")};
} // namespace field

// The table of Form1's fields, in reading order. The frames Frame2 (the choice) and Frame1
// (the dimensions) are the window's.
const runtime::FieldTable &SheaveFields();

} // namespace sheave
