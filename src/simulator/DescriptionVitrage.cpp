/*
 * Lays out a panel picture with a title and text above two figures, once the picture has loaded
 * and its size is known. Each text is made as a label, measured, and made again smaller until it
 * fits. Positions are first relative to the panel's own origin; AddPos() then moves everything to
 * its place on the screen.
 */
#include "simulator/DescriptionVitrage.h"

#include "mobile/app/component/Palette.h"
#include "platform/display/Bitmap.h"

namespace {

constexpr QMarginsF Padding(20, 22, 20, 22);
constexpr qreal FiguresTop = 4.35 / 6; // of the panel's height

/// The shares of its full size at which a text is tried, until it fits.
constexpr qreal Reductions[] = {1, 0.92, 0.84, 0.76, 0.68, 0.6};

} // namespace

DescriptionVitrage::DescriptionVitrage(const QString &panelPictureUrl, const LangVO::Description &texts,
                                       const ScreenRef &screen)
    : m_unit(screen.ratioScreenRef)
{
    loadPicture(panelPictureUrl, screen.hScreenRef / 3, [this, texts, screen](Bitmap *picture) {
        addChild(picture);
        // For a picture 240 high, the padding leaves 196; the prose gets 22 to 174, and the
        // figures a band of about 52 from there.
        const QRectF inner = QRectF(0, 0, picture->width(), picture->height()) - Padding;
        const qreal figuresTop = picture->height() * FiguresTop;
        const qreal figuresHeight = inner.height() * 8 / 30;

        addProse(texts, {inner.topLeft(), QPointF(inner.right(), figuresTop)}, inner.height() * 2 / 30);
        addFigure(texts.thickness, {inner.left() + 10, figuresTop, inner.width() / 2.5, figuresHeight});
        addFigure(
            texts.criterion,
            {inner.left() + picture->width() / 2 + 40 * m_unit, figuresTop, inner.width() * 1.4 / 5, figuresHeight});
        // Has to follow the additions, since it moves only the children present at the time.
        AddPos(screen.wScreenRef / 2.5, screen.hScreenRef / 2.4);
        emit itemLoaded();
    });
}

void DescriptionVitrage::AddPos(qreal dx, qreal dy)
{
    // Rounds the sum, not the offset: 10.4 + 100.3 lands on 111.
    for (DisplayObject *child : displayChildren())
        child->setPos((child->pos() + QPointF(dx, dy)).toPoint());
}

void DescriptionVitrage::addProse(const LangVO::Description &texts, const QRectF &box, qreal gap)
{
    TextBlock *title = nullptr;
    TextBlock *content = nullptr;
    // Title and content shrink together, because the content starts below the measured title. With
    // a unit of 2 the title goes from 24 down to 14.4; that last size stays even if it is still
    // too tall.
    for (const qreal share : Reductions) {
        removeChild(title);
        removeChild(content);
        title = addChild(newLabel(texts.title, 12 * m_unit * share, Palette::Blue, box.width(), TextAlign::Center),
                         box.topLeft());
        content = addChild(newLabel(texts.content, 10 * m_unit * share, Palette::Body, box.width(), TextAlign::Left),
                           box.topLeft() + QPointF(0, title->bounds().bottom() + gap));
        if (content->y() + content->bounds().bottom() <= box.bottom())
            return;
    }
}

void DescriptionVitrage::addFigure(const QString &text, const QRectF &box)
{
    TextBlock *line = nullptr;
    // Here fitting means a single line, whatever its height. If even the smallest size wraps, it
    // stays wrapped.
    for (const qreal share : Reductions) {
        removeChild(line);
        line = addChild(newLabel(text, 9 * m_unit * share, Palette::White, box.width(), TextAlign::Center));
        // Centres the measured text, not its origin: with the box centred at 200 and the text's
        // bounds at 9, y becomes 191.
        line->setPos({box.left(), box.center().y() - line->bounds().center().y()});
        if (line->lineTexts().size() <= 1)
            return;
    }
}
