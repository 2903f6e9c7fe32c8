/*
 * Shows the current pack with its texts, benefits and result button, on a tablet as a sheet and on
 * a phone as a scrolling page. PackDetails::onShow leads: it checks that there is a pack, lets the
 * subclass build its layout, then adds the arrows to the neighbours. The tablet's layout is filled
 * in by onResize, which serves both the first showing and each turn. The phone's page is put
 * together once and then handed to the scroller.
 */
#include "mobile/app/view/pack/PackInfoViews.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/pack/PackBenefits.h"
#include "mobile/app/component/pack/PackFrame.h"
#include "mobile/app/component/pack/PackParts.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"

namespace {

constexpr qreal TextWidth = 480;

/// From the centre of the display.
struct TabletLayout
{
    QPointF texts;
    QPointF drawing;
    QPointF heading;
    QPointF tiles;
    // The number of tiles side by side, handed to PackBenefits; tileScale then shrinks the
    // finished block, as with four columns at 0.92 in portrait.
    int columns;
    qreal tileScale;
    QPointF result;
};

constexpr TabletLayout Landscape{{-852, -374}, {-872, 180}, {-140, -370}, {-144, -306}, 3, 1, {452, 552}};
constexpr TabletLayout Portrait{{-610, -570}, {40, -540}, {-610, 40}, {-614, 110}, 4, 0.92, {214, 796}};

// The order of the checks matters: a description in the current language wins, then on a tablet
// the second one if the language rules accept it, and the plain description is the fallback.
QString descriptionOf(const Pack &pack)
{
    if (idOf(ApplicationModel::currentLanguage()) == pack.lang_id)
        return pack.description_lang;
    if (Globals::isTablet() && languageRules().readsSecondDescriptionOf(pack.lang_id))
        return pack.description_lang2;
    return pack.description;
}

} // namespace

PackDetails::PackDetails()
{
    Globals::trackPage("PACK INFO");
}

void PackDetails::onShow()
{
    ApplicationModel::app()->viaPackInfo = true;
    // Without a pack only the frame appears. build() is skipped, so newTexts() may dereference the
    // current pack unchecked, and m_sheet stays null.
    if (!PacksModel::currentPack()) {
        addChild(newPackFrame(SubStep::Info));
        return;
    }
    build();
    // Added after build(), so the arrows lie over the page.
    addArrows(PacksModel::prevPack(), PacksModel::nextPack(),
              [this](const Ref<Pack> &pack) { choosePackAndShow(this, pack, Screen::PackInfo); });
}

Sprite *PackDetails::newTexts()
{
    // Needs a current pack, which onShow has made sure of before build() runs.
    const Pack &pack = *PacksModel::currentPack();
    // Names get 68 on either device unless the country has long ones, which get 48 on a tablet and
    // 44 on a phone.
    const qreal nameSize = !countryRules().hasLongPackNames() ? 68 : Globals::isTablet() ? 48 : 44;
    auto *texts = new Sprite;
    texts->addChild(boldLabel(BrandLine, 30, Palette::Body, TextWidth), {2, 0});
    texts->addChild(boldLabel(pack.name.toUpper(), nameSize, Palette::Blue, TextWidth, 2), {0, 30});
    // A phone's description always starts in one place; a tablet's follows the name.
    const qreal top = Globals::isTablet() ? texts->height() + 36 : 180;
    texts->addChild(new MobileText(descriptionOf(pack), Typeface::GillSans, Globals::isTablet() ? 32 : 26,
                                   Palette::Body, TextWidth, TextAlign::Left, 10),
                    {0, top});
    return texts;
}

void PackDetails::showResults(DisplayObject *button)
{
    choosePackAndShow(button, PacksModel::currentPack(), Screen::Results);
}

// A turn lays out the sheet anew, but keeps the result button and any wait that it has started.
void PackInfoView::build()
{
    addChild(newPackFrame(SubStep::Info));
    m_sheet = addChild(new Sprite);
    m_result = addChild(new OverflowBottomButton(400, 90, lang().result));
    onTap(m_result, [this] { showResults(m_result); });
    resized();
}

void PackInfoView::onResize()
{
    // A resize can arrive with no pack shown, when neither the sheet nor the button exists.
    if (!m_sheet)
        return;
    const TabletLayout &layout = Globals::isLandscape() ? Landscape : Portrait;
    // The old children must go first, or each turn would lay another copy over them. The button is
    // a child of the view, not of the sheet, so it survives and is merely moved.
    m_sheet->removeChildren();
    m_sheet->setPos(Globals::appCentre());
    m_sheet->addChild(poolBmp("CompareBG"), layout.drawing);
    m_sheet->addChild(newTexts(), layout.texts);
    m_sheet->addChild(boldLabel(lang().packbenefits, 36, Palette::Blue, 980), layout.heading);
    m_sheet->addChild(new PackBenefits(layout.columns), layout.tiles)->setScale(layout.tileScale);
    m_result->setPos(Globals::appCentre() + layout.result);
}

void Smart_PackInfoView::build()
{
    addChild(new ScreenFrame({.step = Step::Packs, .subStep = SubStep::Info, .guideAction = "PACKINFO - GUIDE"}));

    auto *page = new Sprite;
    page->addChild(newTexts(), {0, 30});
    auto *tiles = new PackBenefits(3);
    tiles->setScale(0.5);
    // The bounds are read before the tiles join the page, so they start 40 below the end of the
    // description, however long it is.
    page->addChild(tiles, {0, page->bounds().bottom() + 40});
    auto *result = new ToggleButton(470, ToggleButton::PlateHeight, lang().result);
    page->addChild(result, {14, tiles->y() + tiles->height()});
    onTap(result, [result] {
        Globals::trackEvent(ButtonClick, "PACKINFO - RESULT");
        showResults(result);
    });
    // Comes last because addPhonePage measures the page for its drag area, and a child added later
    // would not count.
    addPhonePage(page, 528, 608, 40);
}
