/*
 * Lists the proposed glazing of the given façades as cards, one below the other in the order of
 * the list. refresh() throws the rows away and builds them anew from the current proposals, in the
 * look that suits the orientation at that moment. A ResultPart only draws its card and keeps its
 * url; the list attaches the tap that opens the page.
 */
#include "mobile/app/component/result/GlazingRows.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/pack/PackParts.h"
#include "mobile/app/component/result/Proposals.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/view/popup/WebviewPopup.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"

namespace {

constexpr qreal DirectionWidth = 92;
// A name of 19 characters is still set at 26; from 20 on it takes longNameSize, which makes a
// difference only in the tall look.
constexpr qsizetype LongName = 20;

struct RowMetrics
{
    QSizeF card;
    qreal pitch;
    qreal middle;
    qreal swatchHeight;
    qreal nameWidth;
    qreal longNameSize;
};

const RowMetrics &metricsOf(ResultPart::Look look)
{
    // The wide cards are 110 high at a pitch of 104, so neighbouring frames overlap by 6; the tall
    // ones just touch.
    static constexpr RowMetrics Wide{{669, 110}, 104, 50, 54, 400, 26};
    static constexpr RowMetrics Tall{{484, 140}, 140, 65, 88, 240, 22};
    return look == ResultPart::Look::Wide ? Wide : Tall;
}

void addProduct(Sprite &card, const Result &result, const RowMetrics &metrics)
{
    const qreal size = result.name.size() < LongName ? 26 : metrics.longNameSize;
    auto *name = new MobileText(result.name, Typeface::GillSansBold, size, Palette::Blue, metrics.nameWidth);
    withMiddleAt(name, {126, metrics.middle});
    // The name has to be placed before this, because the brand line takes its height from it.
    card.addChild(new MobileText(BrandLine, Typeface::GillSansBold, 18, Palette::Blue), {78, name->y() + 8});
    card.addChild(name);

    static const QStringList WindowTypePictures{{}, "SingleImage", "DoubleImage", "TripleImage"};
    // The list is indexed by the type id. value() gives an empty string for an id beyond its end,
    // so an unknown type, like type 0, simply has no picture.
    if (const QString key = WindowTypePictures.value(result.window_type_id); !key.isEmpty())
        card.addChild(poolBmp(key))->centreOn({metrics.card.width() - 64, metrics.middle});
}

} // namespace

ResultPart::ResultPart(const Result &result, Look look, Facade::Index facade)
    : m_url(result.url)
{
    const RowMetrics &metrics = metricsOf(look);
    // Without a direction the card moves to the left edge, into the room that the arrow would
    // take.
    const bool hasDirection = ApplicationModel::currentCountry()->type != CountryType::Candidates;
    if (hasDirection)
        addDirection(facade, metrics.middle);

    Sprite &card = *addChild(new Sprite, {hasDirection ? DirectionWidth : 0, 0});
    card.addChild(scaledPoolBmp("ResultBG", {76, 24, 482, 60}, metrics.card.width(), metrics.card.height()));
    // Centred on the middle line: in the wide look it runs from 23 to 77. It is drawn for a façade
    // without a product too.
    card.addChild(new Shape)->drawRect({24, metrics.middle - metrics.swatchHeight / 2, 34, metrics.swatchHeight},
                                       colorOf(result), 8);
    if (result.id != 0)
        addProduct(card, result, metrics);
    else
        card.addChild(withMiddleAt(new MobileText("/", Typeface::GillSansBold, 26, 0x111111), {78, metrics.middle}));
    // The card's parts take no touches of their own, so that a tap on one of them counts for the
    // whole row.
    setTouchChildren(false);
}

// The picture points the way; the letter on it follows the language.
void ResultPart::addDirection(Facade::Index facade, qreal middle)
{
    constexpr qreal LetterWidth = 48;
    const QPointF centre(DirectionWidth / 2, middle);
    // The pictures are numbered from 1 and the façades from 0, so north uses Result1.
    addChild(poolBmp("Result" + QString::number(facade + 1)))->centreOn(centre);
    // The text is placed by its left edge, hence half the letter's width is taken off the centre.
    addChild(withMiddleAt(
        fittedText(facadeLetter(facade), Typeface::GillSansBold, 30, Palette::White, LetterWidth, TextAlign::Center),
        centre - QPointF(LetterWidth / 2, 0)));
}

GlazingRows::GlazingRows(QList<Facade::Index> facades)
    : m_facades(std::move(facades))
{
    refresh();
}

void GlazingRows::refresh()
{
    // Without proposals the present rows stay, which is why this comes before removeChildren().
    const auto proposals = currentProposals();
    if (!proposals)
        return;
    removeChildren();
    const auto look = Globals::isLandscape() ? ResultPart::Look::Wide : ResultPart::Look::Tall;
    qreal y = 0;
    for (const Facade::Index facade : std::as_const(m_facades)) {
        const auto *row = addChild(new ResultPart((*proposals)[facade], look, facade), {0, y});
        // A row without a url gets no tap handler. The url is copied into the handler, which
        // therefore does not depend on the row.
        if (!row->url().isEmpty())
            onTap(row, [url = row->url()] { showPage(url); });
        y += metricsOf(look).pitch;
    }
}
