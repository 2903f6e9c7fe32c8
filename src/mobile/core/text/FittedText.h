#pragma once

#include "mobile/core/text/MobileText.h"

/// Type fitted below this share of the size that was asked for no longer reads as what it was meant to be: a title,
/// the lead figure of a table.
inline constexpr qreal LegibleShare = 0.7;

/// The largest type, from `size` down to half of it, in which `text` takes at most `lines` lines of `width`
/// and no word, nor a number grouped by blanks, is broken.
qreal sizeToFit(const QString &text, const QString &fontFamily, qreal size, qreal width, int lines = 1);

/// `text` as it shows in at most `lines` lines of `width`: whole, or cut with an ellipsis at the end of the last.
QString cutToLines(const QString &text, const QString &fontFamily, qreal size, qreal width, int lines);
/// `text` with each word that is wider than a line of `width` cut in its middle, with an ellipsis, to fit on one:
/// a path keeps its start and its file name, and leaves room for the words after it.
QString shortenLongWords(const QString &text, const QString &fontFamily, qreal size, qreal width);

/// A label in that type.
MobileText *fittedText(const QString &text, const QString &fontFamily, qreal size, QRgb color, qreal width,
                       TextAlign align = TextAlign::Left, int lines = 1);
/// The same in the bold house face.
MobileText *boldLabel(const QString &text, qreal size, QRgb color, qreal width, int lines = 1,
                      TextAlign align = TextAlign::Left);

/// Places `label` with its box's left edge at `point` and the middle of its lines level with it.
MobileText *withMiddleAt(MobileText *label, QPointF point);
