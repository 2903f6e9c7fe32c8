/*
 * Lays out the phone's home from the size of the screen: background, centred panel, corner
 * picture, then the drawer, followed by the two buttons that stand apart. Whether the country has
 * packs and whether installers are offered decide the panel's picture, its buttons and their
 * places. The drawer keeps no flag for open or closed: its vertical position is the state, which
 * toggleBottom() reads before it starts the slide.
 */
#include "mobile/app/view/home/Smart_SplashView.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/home/HomeButtons.h"
#include "mobile/app/model/Installers.h"
#include "mobile/core/text/MobileText.h"
#include "platform/display/Tween.h"

namespace {

// How much of the drawer shows above the bottom edge.
constexpr qreal DrawerClosed = 84;
// Opening lifts the drawer by 374 - 84 = 290. Its last row starts at 270 and is 86 high, so it
// ends at 356 and is uncovered in full.
constexpr qreal DrawerOpen = 374;

} // namespace

void Smart_SplashView::build()
{
    const QPointF corner(Globals::appWidth(), Globals::appHeight());

    Bitmap *background = addChild(poolBmp(BackgroundKey, PictureSet::Phone));
    background->setX((corner.x() - background->width()) / 2);
    buildPanel();

    Bitmap *question = poolBmp("SplashQuestion", PictureSet::Phone);
    addChild(question, corner - QPointF(question->width() - 2, question->height()));
    buildDrawer();
    // Like the picture beneath, it reaches 2 past the right edge: 100 wide, but placed 98 in from
    // the corner.
    assign(Entry::Guide, addChild(new BlankButton(100, 86), corner - QPointF(98, 86)));
    assign(Entry::Certification, addChild(new HomeTUVButton(120, 120), {corner.x() / 2 - 280, 30}));
}

void Smart_SplashView::buildPanel()
{
    Sprite *panel = addChild(new Sprite, Globals::appCentre() - QPointF(280, 316));
    const auto title = [&](const char *word, qreal size, QPointF pos) {
        panel->addChild(new MobileText(word, Typeface::GillSansBold, size, Palette::Blue, 300), pos);
    };
    const auto add = [&](Entry entry, BasicButton *button, QPointF pos) {
        assign(entry, panel->addChild(button, pos));
    };

    // With packs but no installers the key is SplashBGNo, with neither it is SplashBGSimpleNo.
    const QString art = QString("SplashBG") + (isPackCountry() ? "" : "Simple") + (offersInstallers() ? "" : "No");
    panel->addChild(poolBmp(art, PictureSet::Phone));
    title("NRV", 34, {60, 44});
    title("PANE", 50, {146, 30});
    title("PILOT", 50, {58, 76});

    add(Entry::Location, new LocationButton(130, 82), {410, 2});
    // Without packs the calculator stands alone, at 232, between the rows at 158 and 320 that the
    // two buttons take otherwise.
    add(Entry::Calculator, new Smart_HomeMainButton(440, 145, lang().comfortandsavings),
        {58, isPackCountry() ? 158.0 : 232.0});
    if (isPackCountry())
        add(Entry::Packs, new Smart_HomeMainButton(440, 145, lang().discoverpacks), {58, 320});
    // Without installers this button moves towards the middle: its centre is then 170 + 125 = 295,
    // where the screen's centre is at 280 in the panel. The installers button is added all the
    // same, and assign() hides it.
    add(Entry::Benefits, new Smart_HomeSubButton(250, 130, lang().benefits), {offersInstallers() ? 20.0 : 170.0, 528});
    add(Entry::Installers, new Smart_HomeSubButton(250, 130, lang().dealers), {300, 528});
}

void Smart_SplashView::buildDrawer()
{
    const qreal width = Globals::appWidth() - 80;
    m_drawer = addChild(new Sprite, {0, Globals::appHeight() - DrawerClosed});
    m_drawer->addChild(scaledPoolBmp("SplashBottom", {60, 0, 300, 411}, width, 411, PictureSet::Phone), {0, -28});

    Sprite *title = m_drawer->addChild(new Sprite, {60, 20});
    title->setHitArea({-60, -20, width, DrawerClosed}); // the whole strip, with the handle that the art shows
    title->addChild(new MobileText(lang().infoandsettings, Typeface::GillSans, 32, Palette::Black, width));
    onTap(title, [this] { toggleBottom(); });

    const auto add = [&](Entry entry, qreal y, qreal height, const QString &label) {
        assign(entry, m_drawer->addChild(new BlankButton(380, height, label), {50, y}));
    };
    add(Entry::Language, 90, 86, ApplicationModel::currentLanguage()->name);
    add(Entry::Apps, 180, 90, AppsLabel);
    add(Entry::Disclaimer, 270, 86, lang().disclaimer);
    // The lines part the three rows. The one at 270 lies on the top edge of the disclaimer button,
    // so it must not take touches.
    for (const qreal y : {178, 270})
        m_drawer->addChild(new Box({50, y, 400, 2}, rgb(0xCCCCCC)))->setTouchEnabled(false);
}

void Smart_SplashView::toggleBottom()
{
    // buildDrawer() places the drawer with this same expression. Any other position, even one
    // halfway through a slide, counts as open, so a tap then sends the drawer down.
    const bool closed = m_drawer->y() == Globals::appHeight() - DrawerClosed;
    Tween::to(m_drawer, 200ms, {{Tween::Y, Globals::appHeight() - (closed ? DrawerOpen : DrawerClosed)}});
}
