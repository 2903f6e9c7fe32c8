#pragma once

#include <QFont>

/// The typefaces that are compiled into the application, under the names by which labels ask for them.
namespace Typeface {

inline constexpr char GillSans[] = "GillSans"; ///< the house face
inline constexpr char GillSansBold[] = "GillSansBold";
inline constexpr char Arial[] = "Arial";
inline constexpr char ArialBold[] = "ArialBold"; ///< also answers to "Arial Bold"
inline constexpr char NanumGothic[] = "NanumGothic";
inline constexpr char NanumGothicBold[] = "NanumGothicBold";

/// The font in which to set `text`. An unknown name gives the house face, and letters that a face
/// lacks come from the other compiled ones.
QFont font(const QString &name, qreal pixelSize, QStringView text = {});

} // namespace Typeface
