#include "mobile/app/component/result/ResultHover.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/result/ResultActions.h"
#include "mobile/app/model/Installers.h"
#include "mobile/app/view/Destinations.h"
#include "mobile/core/text/FittedText.h"

namespace {

constexpr QSizeF EntrySize(400, 90);
constexpr qreal EntryX = 34;
constexpr qreal EntryPitch = 80;
constexpr qreal FirstEntryY = 104;
constexpr qreal LastTabToDepartures = 190;

void addEntryLabel(ButtonLooks &looks, const QString &text, qreal x, qreal buttonWidth)
{
    auto *label = new MobileText(text, Typeface::GillSansBold, 26, Palette::White, buttonWidth - 100);
    looks.add(label, {x, 16 - label->extraHeight() / 2}, Opacity::FadesWithState);
}

void leaveFor(Screen screen, const QString &action)
{
    Globals::trackEvent(ButtonClick, action);
    showScreen(screen);
}

} // namespace

ResultHandleButton::ResultHandleButton(qreal width, qreal height)
    : PictureButton(width, height, "ResultHandle", PictureSet::Phone)
{
}

HoverContentButton::HoverContentButton(qreal width, qreal height, const QString &label)
    : BasicButton(width, height, {label})
{
}

void HoverContentButton::buildAll(ButtonLooks &looks) const
{
    addEntryLabel(looks, label(), 20, size().width());
}

HoverSubButton::HoverSubButton(qreal width, qreal height, int number, const QString &label)
    : BasicButton(width, height, {label})
    , m_number(number)
{
}

void HoverSubButton::buildAll(ButtonLooks &looks) const
{
    Bitmap *icon = poolBmp("ResultSub" + QString::number(m_number), PictureSet::Phone);
    icon->setScale(0.8);
    looks.add(icon, {10, 4}, Opacity::FadesWithState);
    addEntryLabel(looks, label(), 90, size().width());
}

ResultHover::ResultHover(Action firstTab, Action glazingTab, Action savingsTab)
    : m_firstTab(std::move(firstTab))
    , m_glazingTab(std::move(glazingTab))
    , m_savingsTab(std::move(savingsTab))
{
    refresh();
}

void ResultHover::refresh()
{
    removeChildren();
    addChild(fittedText(lang().chooseResult + ':', Typeface::GillSans, 26, Palette::PaleBlue, 370), {EntryX + 20, 40});
    addTabs();
    addDepartures();
    addChildAt(scaledPoolBmp("ResultHover", {0, 400, 490, 300}, 490, bounds().bottom() + 44, PictureSet::Phone), 0);
}

void ResultHover::addTabs()
{
    qreal y = FirstEntryY;
    const auto add = [&](const QString &label, const Action &action) {
        onTap(addChild(new HoverContentButton(EntrySize.width(), EntrySize.height(), label), {EntryX, y}), action);
        y += EntryPitch;
    };

    const Ref<Country> country = ApplicationModel::currentCountry();
    add(FirstTabTitle, m_firstTab);
    if (proposesPerFacade())
        add(lang().proposedglazing, m_glazingTab);
    else if (country->id == CountryId::Korea || country->id == CountryId::Egypt)
        add(lang().visual, m_glazingTab);
    if (country->type != CountryType::Candidates)
        add(savingsTabTitle(inPhrase(lang().comfort)), m_savingsTab);
}

void ResultHover::addDepartures()
{
    qreal y = FirstEntryY + (proposesPerFacade() ? 2 : 1) * EntryPitch + LastTabToDepartures;
    const auto add = [&](int number, const QString &label, const Action &action) {
        onTap(addChild(new HoverSubButton(EntrySize.width(), EntrySize.height(), number, label), {EntryX, y}), action);
        y += EntryPitch;
    };

    const Ref<Country> country = ApplicationModel::currentCountry();
    add(1, lang().parameters, [] { leaveFor(Screen::Settings, "RESULT - SETTINGS"); });
    if (country->hasPacks())
        add(2, lang().packs, [] { leaveFor(Screen::PackChoice, "RESULT - CHOOSE PACKS"); });
    add(3, lang().share, mailResult);
    // In Egypt this is the one way to the locator.
    if (offersInstallers() || (country->id == CountryId::Egypt && Globals::dealerSettings().showDealerLocator))
        add(4, lang().dealers, findInstaller);
}

QString savingsTabTitle(const QString &comfort)
{
    return ApplicationModel::countryId() == CountryId::Russia ? lang().savings : lang().savings + " & " + comfort;
}
