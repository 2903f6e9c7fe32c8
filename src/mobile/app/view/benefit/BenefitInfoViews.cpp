/*
 * Shows one benefit with its texts, its picture, its buttons and, in a pack country, its packs.
 * BenefitDetails settles the current benefit first, then calls the build of the tablet or phone
 * class, and adds the arrows last. An arrow changes the current benefit in PacksModel and shows
 * the screen again, so a view serves one benefit for its whole life. The tablet view keeps its
 * parts in members and places them in onResize, while the phone view stacks them once on a page.
 */
#include "mobile/app/view/benefit/BenefitInfoViews.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/benefit/BenefitButtons.h"
#include "mobile/app/component/benefit/BenefitInfo.h"
#include "mobile/app/component/pack/PackFrame.h"
#include "mobile/app/component/pack/PackParts.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/app/view/popup/AppsPopup.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"
#include "platform/device/Device.h"

namespace {

constexpr qreal Gap = 20;

/// From the centre of the display.
struct TabletLayout
{
    QPointF heading;
    QPointF texts;
    QPointF packs;
    QRectF side; ///< the visual stands at its top, the buttons at its bottom right
};

// Without packs the place for them stays at its default, which onResize does not read. In portrait
// the side area is the same in both cases.
TabletLayout tabletLayout(bool withPacks)
{
    if (Globals::isLandscape()) {
        return withPacks ? TabletLayout{{-852, -386}, {-852, -266}, {-244, -266}, {140, -296, 750, 954}}
                         : TabletLayout{{-852, -590}, {-852, -324}, {}, {-40, -356, 800, 1014}};
    }
    return withPacks ? TabletLayout{{-600, -540}, {-600, -374}, {10, -374}, {-22, 60, 640, 852}}
                     : TabletLayout{{-600, -790}, {-600, -524}, {}, {-22, 60, 640, 852}};
}

// The picture depends on the orientation, so the key has to be asked for again after a turn.
// Decorative glass has its own picture for the design benefit: "ben_12_vis_land" in landscape.
QString visualKey(const Benefit &benefit)
{
    const bool decorative = benefit.id == BenefitId::Design && countryRules().sellsDecorativeGlass();
    return (decorative ? "ben_12" : benefit.key()) + (Globals::isLandscape() ? "_vis_land" : "_vis_port");
}

} // namespace

void BenefitDetails::onShow()
{
    // Without a choice the first benefit is taken. If the country has none, only an empty frame is
    // shown and build is not called, because benefit() may not be used while m_benefit is null.
    if (!PacksModel::currentBenefit() && !PacksModel::benefits().isEmpty())
        PacksModel::setCurrentBenefit(PacksModel::benefits().first());
    m_benefit = PacksModel::currentBenefit();
    if (!m_benefit) {
        addChild(new ScreenFrame({}));
        return;
    }
    Globals::trackPage(Globals::isTablet() ? m_benefit->name() : m_benefit->name().toUpper());
    if (isPackCountry() && !PacksModel::currentPack())
        findAPack();

    build();
    // The neighbour becomes current before the screen is shown, as the new view reads it in
    // onShow. showScreen removes this view at once, so nothing that belongs to it may be used
    // afterwards.
    addArrows(PacksModel::prevBenefit(), PacksModel::nextBenefit(), [](const Ref<Benefit> &neighbour) {
        PacksModel::setCurrentBenefit(neighbour);
        showScreen(Screen::BenefitInfo);
    });
}

// The step bar leads on to screens that need a current pack.
void BenefitDetails::findAPack()
{
    if (Globals::isTablet())
        ApplicationModel::app()->viaWizard = true;
    afterCalculation(this, [] { PacksModel::p()->calculateAnswers(); });
}

bool BenefitDetails::isPackCountry()
{
    return ApplicationModel::currentCountry()->hasPacks();
}

DisplayObject *BenefitDetails::newInstallButton()
{
    // Callers must test for null before they place the button.
    if (m_benefit->app.isEmpty())
        return nullptr;
    auto *button = new AppButton(276, 234, lang().install_db);
    onTap(button, [this] {
        report("INSTALL");
        // Being able to list network interfaces stands for Android here, and decides which store
        // is opened.
        Globals::openLink(Device::canListNetworkInterfaces() ? noiseLabAndroidLink() : Config::NoiseLabIosStore);
    });
    return button;
}

void BenefitDetails::report(const QString &button) const
{
    Globals::trackEvent(ButtonClick, m_benefit->name().toUpper() + " - " + button);
}

// Only creates the parts; their places come from onResize, through the closing resized(). The
// buttons must exist by then, since onResize uses them without a test.
void BenefitInfoView::build()
{
    addChild(isPackCountry() ? newPackFrame(SubStep::Benefits) : newPlainPackFrame());
    m_sheet = addChild(new Sprite);
    m_visual = m_sheet->addChild(new Sprite);

    const qreal iconSide = isPackCountry() ? 90 : 240;
    m_heading = m_sheet->addChild(new Sprite);
    m_heading->addChild(benefitIcon(benefit().id, iconSide));
    m_heading->addChild(boldLabel(benefit().name(), 64, Palette::Blue, 880),
                        {iconSide + 24, isPackCountry() ? 0.0 : 40.0});
    m_texts = m_sheet->addChild(new BenefitInfo(benefit()));

    // There is either a list of packs or a close button, never both, so onResize tests each
    // pointer. Closing leads back to the pack's details if the user came from there.
    if (isPackCountry()) {
        m_packs = m_sheet->addChild(new BenefitPacks);
    } else {
        m_close = m_sheet->addChild(new CloseButton(86, 86));
        onTap(m_close, [] { showScreen(ApplicationModel::app()->viaPackInfo ? Screen::PackInfo : Screen::Benefits); });
    }
    addButtons();
    resized();
}

// Side by side, leftwards from the origin.
void BenefitInfoView::addButtons()
{
    m_buttons = m_sheet->addChild(new Sprite);
    // Starting at one gap makes the first button end exactly at the origin: 20 - (276 + 20) =
    // -276. A second one of that width starts at -572, which leaves 20 between them.
    qreal left = Gap;
    const auto add = [&](DisplayObject *button) {
        left -= button->width() + Gap;
        m_buttons->addChild(button, {left, 0});
    };
    if (DisplayObject *install = newInstallButton())
        add(install);
    if (!benefit().experience.isEmpty() && ApplicationModel::langDB()) {
        auto *experience = new ExperienceButton(276, 234, lang().experience_db);
        add(experience);
        onTap(experience, [this] {
            report("EXPERIENCE");
            showScreen(Screen::NoiseLab);
        });
    }
}

void BenefitInfoView::onResize()
{
    // The sheet is missing as long as build has not run, which is for good when there is no
    // benefit.
    if (!m_sheet)
        return;
    const TabletLayout layout = tabletLayout(m_packs);
    m_sheet->setPos(Globals::appCentre());
    m_heading->setPos(layout.heading);
    m_texts->setPos(layout.texts);
    if (m_packs)
        m_packs->setPos(layout.packs);
    if (m_close)
        m_close->setPos(packGuidePlace() - QPointF(m_close->width() + Gap, 0));

    // A visual has a twentieth of its width as a margin on each side, for its shadow.
    QRectF room = layout.side;
    // The margin keeps the buttons in line with the visible edge of the picture: 37.5 in an area
    // 750 wide. The picture's room then ends just above the buttons.
    m_buttons->setPos(room.bottomRight() - QPointF(room.width() / 20, m_buttons->height() + Gap));
    room.setBottom(m_buttons->y() + Gap / 2);
    // In portrait the packs stand above the picture and may reach into its area. If they end at
    // 126 and the area starts at 60, the picture starts at 126.
    if (m_packs && !Globals::isLandscape())
        room.setTop(std::max(room.top(), m_packs->y() + m_packs->filledHeight()));
    placeVisual(room);
}

// The visual shrinks to the room that the list of packs leaves it.
void BenefitInfoView::placeVisual(const QRectF &room)
{
    // The old picture has to go first, or each turn would add another on top.
    m_visual->removeChildren();
    Bitmap *picture = m_visual->addChild(poolBmp(visualKey(benefit())), room.topLeft());
    // The smaller ratio wins, so the whole picture fits. A picture of 800 by 600 in a room of 640
    // by 300 gets min(0.8, 0.5) = 0.5. If the packs leave no height, the ratio is negative and the
    // scale becomes 0.
    picture->setScale(std::clamp(room.height() / picture->height(), 0.0, room.width() / picture->width()));
}

void Smart_BenefitInfoView::build()
{
    addChild(isPackCountry() ? new ScreenFrame({.step = Step::Packs, .subStep = SubStep::Benefits})
                             : new ScreenFrame({}));

    // Each lower part is placed by the bounds of what the page already holds, so the order of
    // these steps is the order on the page.
    auto *page = new Sprite;
    page->addChild(benefitIcon(benefit().id, 90), {0, 20});
    page->addChild(boldLabel(benefit().name().toUpper(), 34, Palette::Blue, 400, 2), {100, 40});
    page->addChild(new BenefitInfo(benefit()), {0, 120});
    if (isPackCountry())
        page->addChild(new BenefitPacks, {4, page->bounds().bottom() + 10});
    if (DisplayObject *install = newInstallButton())
        page->addChild(install, {110, page->bounds().bottom() + 100});
    addPhonePage(page, 588, 588, 30);
}
