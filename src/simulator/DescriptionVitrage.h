#pragma once

#include "mobile/app/vo/lang/Solution.h"
#include "simulator/SimulatorPart.h"

/// The panel that describes one glazing: a title, a few words, its thickness and its sound reduction.
/// It is one item. A text too long for its place is set smaller.
class DescriptionVitrage : public SimulatorPart
{
public:
    DescriptionVitrage(const QString &panelPictureUrl, const LangVO::Description &texts, const ScreenRef &screen);

    /// Moves the picture and the labels.
    void AddPos(qreal dx, qreal dy);

private:
    void addProse(const LangVO::Description &texts, const QRectF &box, qreal gap);
    void addFigure(const QString &text, const QRectF &box);

    qreal m_unit;
};
