#pragma once

#include <QRgb>

/// The colours that several screens draw with. The art's own are in content/art/shared/palette.tsv.
namespace Palette {

inline constexpr QRgb Blue = 0x325CB2;      ///< titles
inline constexpr QRgb LabelBlue = 0x325CB3; ///< the labels of lists and framed buttons
inline constexpr QRgb DarkBlue = 0x2D4E92;
inline constexpr QRgb MutedBlue = 0x94AEE4; ///< second-rank text on dark
inline constexpr QRgb PaleBlue = 0xBBCEE5;
inline constexpr QRgb Tint = 0xE6EEF9;
inline constexpr QRgb Body = 0x5D5D5D;
inline constexpr QRgb Warning = 0xB03A2E; ///< a failure told in words: 5.7 : 1 on the light sheets
inline constexpr QRgb White = 0xFFFFFF;
inline constexpr QRgb Black = 0x000000;
inline constexpr QRgb SkyTop = 0xC9E0F7;
inline constexpr QRgb SkyBottom = 0xF4F8FD;

} // namespace Palette
