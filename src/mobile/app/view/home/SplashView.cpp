/*
 * Lays out the tablet's home from one of two tables of places, one for landscape and one for
 * portrait. build() picks the table and passes it to the titles and the entries, which add their
 * children to one centred sprite, while the footer and the guide button keep to the screen's
 * edges. Packs and installers decide which texts, buttons and pictures appear. A resize moves
 * nothing: it asks for a new home, which picks its table again.
 */
#include "mobile/app/view/home/SplashView.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/home/HomeButtons.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/Installers.h"
#include "mobile/app/view/Destinations.h"
#include "mobile/core/text/MobileText.h"
#include "platform/device/Device.h"

/// Top-left corners, from the centre of the display.
struct SplashView::Layout
{
    QPointF brand;
    // Ends the tagline before the location button: in landscape -710 + 880 = 170, and the button
    // starts at 182. In portrait the figures are -10 and 56.
    qreal taglineWidth;
    QPointF location;
    QPointF wizardHint;
    QPointF or_;
    QPointF packsHint;
    // Stands in for both the wizard and the packs where the country has no packs.
    QRectF soleCalculator;
    QRectF wizard;
    // A corner is enough, as this button takes the wizard's size. In landscape the wizard ends at
    // -730 + 680 = -50, which leaves 40 before the packs at -10.
    QPointF packs;
    QPointF benefits;
    QPointF installers;
    QPointF certification;
};

namespace {

/// On iOS the reseller settings are made in the system settings.
bool showsSettingsButton()
{
    // The same test picks the Android picture in backgroundKey(), so that picture and this button
    // go together.
    return Device::canListNetworkInterfaces();
}

constexpr qreal FooterHeight = 86;

} // namespace

// A landscape home with packs but no installers gives SplashLandscapePacksBGNO. In portrait the
// same country gives SplashPortraitPacksBG, as only landscape adds a variant.
QString SplashView::backgroundKey()
{
    const QString art = isPackCountry() ? "PacksBG" : "BG";
    if (!Globals::isLandscape())
        return "SplashPortrait" + art;
    // The installers are tested first, so NO wins over Android where both would apply.
    const char *variant = !offersInstallers() ? "NO" : Device::canListNetworkInterfaces() ? "Android" : "";
    return "SplashLandscape" + art + variant;
}

namespace {

MobileText *text(const QString &words, const char *face, qreal size, qreal width, TextAlign align = TextAlign::Left)
{
    return new MobileText(words, face, size, Palette::Blue, width, align);
}

QStringList locationNames()
{
    // Generic, since country, region and city are records of different types. A missing record
    // gives an empty string, so the list keeps its three places and their order.
    const auto nameOf = [](const auto &record) { return record ? record->name : QString(); };
    return {nameOf(ApplicationModel::currentCountry()), nameOf(ApplicationModel::currentRegion()),
            nameOf(ApplicationModel::currentCity())};
}

} // namespace

void SplashView::build()
{
    static constexpr Layout Landscape{
        .brand = {-710, -367},
        .taglineWidth = 880,
        .location = {182, -398},
        .wizardHint = {-620, -190},
        .or_ = {-10, -190},
        .packsHint = {40, -190},
        .soleCalculator = {-630, -168, 1200, 350},
        .wizard = {-730, -78, 680, 350},
        .packs = {-10, -78},
        .benefits = {-778, 358},
        .installers = {-340, 358},
        .certification = {588, 378},
    };
    static constexpr Layout Portrait{
        .brand = {-600, -594},
        .taglineWidth = 590,
        .location = {56, -638},
        .wizardHint = {-588, -376},
        .or_ = {-20, -376},
        .packsHint = {10, -376},
        .soleCalculator = {-548, -264, 1040, 410},
        .wizard = {-504, -240, 460, 546},
        .packs = {58, -240},
        .benefits = {-666, 488},
        .installers = {-208, 488},
        .certification = {366, 526},
    };
    const Layout &layout = Globals::isLandscape() ? Landscape : Portrait;

    // Its origin is the centre of the display, from which the tables measure. What is added to it
    // needs no further conversion.
    Sprite &centred = *addChild(new Sprite, Globals::appCentre());
    buildTitles(centred, layout);
    buildEntries(centred, layout);
    buildFooter();
    // Under everything, and last: at a start its picture may still be decoding, and the texts need not wait.
    Bitmap *background = poolBmp(backgroundKey());
    centred.addChildAt(background, 0);
    background->centreOn();

    auto *guide = new GuideHomeButton;
    assign(Entry::Guide, addChild(guide, {Globals::appWidth() - guide->width(), 0}));
}

void SplashView::onResize()
{
    showHome();
}

void SplashView::buildTitles(Sprite &centred, const Layout &layout)
{
    using namespace Typeface;
    centred.addChild(text("NRV", GillSansBold, 38, 880), layout.brand);
    centred.addChild(text("PANE PILOT", GillSansBold, 54, 880), layout.brand + QPointF(100, -13));
    centred.addChild(text(lang().homeLine1 + ' ' + lang().homeLine2, GillSans, 30, layout.taglineWidth),
                     layout.brand + QPointF(0, 43));
    // The remaining texts set the wizard against the packs, with the word between them. With a
    // single way in there is nothing to choose, so they are left out.
    if (!isPackCountry())
        return;

    centred.addChild(text(lang().definemostsuitablepack, GillSansBold, 28, 680), layout.wizardHint);
    centred.addChild(text(lang().selectdirectaccess, GillSansBold, 28, 580, TextAlign::Right), layout.packsHint);
    constexpr qreal OrWidth = 120;
    constexpr qreal OrShiftAfterLongHint = -60; // where the wizard's hint runs long in the language
    const qreal orShift = languageRules().runsLongBeforeHomeOr() ? OrShiftAfterLongHint : 0;
    centred.addChild(text(lang().or_, GillSans, 28, OrWidth, TextAlign::Center), layout.or_ + QPointF(orShift, 0));
}

void SplashView::buildEntries(Sprite &centred, const Layout &layout)
{
    const auto add = [&](Entry entry, BasicButton *button, QPointF pos) {
        assign(entry, centred.addChild(button, pos));
    };

    // Alone, the calculator gets the wide box, 1200 instead of 680 in landscape, and another
    // title. The packs button below reuses this size, which is the wizard's whenever there are
    // packs.
    const QRectF calculator = isPackCountry() ? layout.wizard : layout.soleCalculator;
    const QString title = isPackCountry() ? lang().wizard : lang().pilot;
    add(Entry::Calculator, new HomeMainButton(calculator.size(), title, lang().comfortandsavings),
        calculator.topLeft());
    if (isPackCountry())
        add(Entry::Packs, new HomeMainButton(calculator.size(), lang().packs, lang().discoverpacks), layout.packs);

    // The portrait art has no variant without the installers, so their box is a picture of its own there.
    if (!Globals::isLandscape() && offersInstallers())
        centred.addChild(poolBmp("HomeDealersVisual"), layout.installers - QPointF(0, 20));
    add(Entry::Benefits, new HomeSubButton(420, 262, lang().benefits), layout.benefits);
    // Added in either case, as assign() hides it where no installers are offered. The benefits
    // button keeps its place then, unlike on the phone.
    add(Entry::Installers, new HomeSubButton(420, 262, lang().dealers), layout.installers);
    add(Entry::Location, new LocationButton(562, 128, locationNames()), layout.location);
    add(Entry::Certification, new HomeTUVButton(158, 158), layout.certification);
}

void SplashView::buildFooter()
{
    Sprite *footer = addChild(new Sprite, {0, Globals::appHeight() - FooterHeight});
    footer->addChild(poolBmp("HomeFooterBig"))->setSize({Globals::appWidth(), FooterHeight});

    // The left edge of the next entry. The three start at 0, 380 and 780, and the last ends at
    // 1100, so a new width shifts all that follow it.
    qreal x = 0;
    const auto add = [&](Entry entry, qreal width, const QString &label) {
        assign(entry, footer->addChild(new BlankButton(width, FooterHeight, label), {x, 0}));
        x += width;
    };
    add(Entry::Language, 380, ApplicationModel::currentLanguage()->name);
    add(Entry::Apps, 400, AppsLabel);
    add(Entry::Disclaimer, 320, lang().disclaimer);

    if (showsSettingsButton()) {
        auto *settings = new SettingsHomeButton;
        footer->addChild(settings, {Globals::appWidth() - settings->width(), 0});
        // This button is no Entry, so it does not pass through assign() and open(), and its tap
        // sends no usage event from here.
        onTap(settings, [] { showScreen(Screen::DealerSettings); });
    }
}
