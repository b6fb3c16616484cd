#pragma once

#include <QMetaType>
#include <QString>

// harnock's verdict texts and its worked example, owned once by its form and window tests.
namespace harnockexample {

inline const QString Safe = "此截面安全";
inline const QString BaseWeak = "此截面强度不足!!!";
inline const QString BesideHoleWeak = "此截面强度不足!!!,可考虑加垫板";
inline const QString HoleWeak = "此截面强度不足!!!,可考虑两侧加垫板重新验算";
inline const QString WeldSafe = "经校核,焊缝安全可靠.";
inline const QString WeldWeak = "焊缝强度不足!!!,请重新设计";
inline const QString LugSafe = "经校核,安全可靠.";
inline const QString LugUnsafe = "不安全!!!,请重新设计";
inline const QString Closing = "吊耳很重要,请慎重设计选用";

// A lug as its fields are typed.
struct Lug {
    QString force, angle, base, hole, top, thickness, allowable;
};

// F 10 t at 90°, L 200, 2r 50, R 60, δ 20, [σ] 170: Fd 107.8 kN, every section safe.
inline const Lug Example{"10", "90", "200", "50", "60", "20", "170"};

inline Lug with(Lug lug, QString Lug::*member, const QString &text) {
    lug.*member = text;
    return lug;
}

} // namespace harnockexample

Q_DECLARE_METATYPE(harnockexample::Lug)
