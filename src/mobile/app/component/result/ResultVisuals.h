#pragma once

#include "mobile/core/component/BasicComponent.h"

/// The picture that goes with the one product of a country with candidate products.
/// Its origin is the middle of its top edge.
class ResultVisual : public BasicComponent
{
public:
    /// Shows the newest proposal.
    virtual void refresh() = 0;

protected:
    /// Puts the picture of `key` in the place of the one before.
    void showPicture(const QString &key, qreal scale = 1);

private:
    void onShow() final { refresh(); }

    Bitmap *m_picture = nullptr;
};

/// What the glazing does to the sun on a house.
class HouseVisual : public ResultVisual
{
public:
    void refresh() override;
};

/// The glazing's build-up, over the conditions under which the figures hold.
class KoreanVisual : public ResultVisual
{
public:
    KoreanVisual(qreal disclaimerSize, qreal disclaimerWidth);

    void refresh() override;
};

/// Egypt's three summer-comfort levels, the highest on top. A tap on a tier chooses its level.
class ComfortPyramid : public ResultVisual
{
public:
    ComfortPyramid();

    void refresh() override;
};
