#pragma once

#include "mobile/core/view/BasicSprite.h"

/// What the two result screens share. They start no calculation: they show the last one's figures and
/// follow every later one. The heading sensor runs for as long as one is shown.
class ResultScreen : public BasicSprite
{
protected:
    ResultScreen();

    virtual void build() = 0;

    /// Runs `refresh` of `part` at the end of every calculation, and returns the part.
    template<class Part, class Owner>
    Part *refreshed(Part *part, void (Owner::*refresh)())
    {
        whenCalculated(part, [part, refresh] { (part->*refresh)(); });
        return part;
    }
    template<class Part>
    Part *refreshed(Part *part)
    {
        return refreshed(part, &Part::refresh);
    }

private:
    void onShow() final;
    void onRemove() final;
    static void whenCalculated(const DisplayObject *part, std::function<void()> action);
};
