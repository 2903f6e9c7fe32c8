#include "mobile/app/view/pack/DetailView.h"

#include "mobile/app/component/button/Buttons.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/Scroller.h"

void DetailView::addArrow(Qt::Edge edge, std::function<void()> action)
{
    BasicButton *arrow = nullptr;
    if (edge == Qt::LeftEdge)
        arrow = addChild(new ArrowPreviousButton);
    else
        arrow = addChild(new ArrowNextButton);
    onTap(arrow, std::move(action));

    const auto place = [arrow, edge] {
        const qreal showing = Globals::isTablet() ? 100 : 70;
        arrow->setPos({edge == Qt::LeftEdge ? showing - arrow->width() : Globals::appWidth() - showing,
                       Globals::appCentre().y()});
    };
    place();
    listen(Globals::e(), &Globals::resized, place);
}

void DetailView::addPhonePage(Sprite *page, qreal width, qreal backingWidth, qreal margin)
{
    const qreal middle = Globals::appCentre().x();
    constexpr qreal Overhang = 14; // of the picture's shadow: the white must reach as far down as the page
    const qreal height = Globals::appHeight() - 160 + Overhang;
    Bitmap *panel = scaledPoolBmp("ParamBG", {100, 100, 440, 200}, 580, height, PictureSet::Phone);
    addChild(panel, {middle - 290, 160})->setTouchEnabled(false); // it reaches over the step bar
    page->setHitArea({0, 0, backingWidth, page->bounds().bottom() + margin});
    // The window reaches a little left of the texts, whose accents and italics can stand out of a line's start.
    constexpr qreal InkRoom = 4;
    auto *content = new Sprite;
    content->addChild(page, {InkRoom, 0});
    addChild(new Scroller(content, width + InkRoom, Globals::appHeight() - 200), {middle - 244 - InkRoom, 180});
}
