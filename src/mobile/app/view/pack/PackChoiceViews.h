#pragma once

#include "mobile/core/view/BasicSprite.h"

/// The tablet's pack choice: the comparison table. Every choice and every turn builds the screen anew.
class CombinedView : public BasicSprite
{
    Q_OBJECT

public:
    CombinedView();

private:
    void onShow() override;
    void onResize() override;
};

/// The phone's pack choice: a carousel of the packs, and the way to their comparison.
class Smart_CombinedView : public BasicSprite
{
    Q_OBJECT

public:
    Smart_CombinedView();

private:
    void onShow() override;
};

/// The phone's comparison. A tap on a column chooses its pack and returns to the carousel at once.
class Smart_CompareView : public BasicSprite
{
    Q_OBJECT

public:
    Smart_CompareView();

private:
    void onShow() override;
};
