#pragma once

#include <QList>
#include <QString>

class Stage;

/// A fault of the shown texts that a reader would see on the screen.
struct TextFault
{
    QString text;
    QString key; ///< the key of the text table that gives the text; empty when it is composed
    QString fault;
};

/// Every fault of the labels on `stage`, as it is now: a line that ends inside a word; a label cut by the stage's
/// edge or by a window that clips it while the rest of it shows; two labels of one layer whose ink overlaps; a label
/// that runs past the card that the art under its button paints, or onto a picture on that card; one that lies in
/// part on a picture of its own row, or over a divider; and type fitted below 70 % of the size that it was asked for.
/// A scroller excuses a cut only where it can still move its content far enough to show the glyph whole. Text on a
/// carousel or the simulator's scene may be cut, and so may the tablet home's location names; a popup is a layer
/// over its screen.
QList<TextFault> textFaults(const Stage &stage);

/// "key "text": fault", or without the key when it is not known.
QString describe(const TextFault &fault);
