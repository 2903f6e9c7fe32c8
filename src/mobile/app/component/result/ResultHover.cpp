/*
 * Builds the phone's result menu and decides which tabs the current country has. The menu takes
 * its upper entries from resultTabs(), the same list the screen builds its tabs from, so both
 * agree on kinds and order. A tab entry runs one of the three actions given to the constructor,
 * while the entries below it open other screens or the mailing panel. Nothing here listens for
 * changes: refresh() must be called when country or settings change.
 */
#include "mobile/app/component/result/ResultHover.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/result/ResultActions.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/view/Destinations.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"

namespace {

constexpr QSizeF EntrySize(400, 90);
constexpr qreal EntryX = 34;
constexpr qreal EntryPitch = 80;
constexpr qreal FirstEntryY = 104;
constexpr qreal LastTabToDepartures = 190;

void addEntryLabel(ButtonLooks &looks, const QString &text, qreal x, qreal buttonWidth)
{
    // The text is 100 narrower than its button. A label that wraps moves up by half its extra
    // height, so its middle stays where that of a single line would be: with 30 extra it starts at
    // 1, not 16.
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
    // Comes after the actions are stored, because the entries are given them while being built.
    refresh();
}

void ResultHover::refresh()
{
    removeChildren();
    addChild(fittedText(lang().chooseResult + ':', Typeface::GillSans, 26, Palette::PaleBlue, 370), {EntryX + 20, 40});
    const QList<ResultTab> tabs = resultTabs();
    addTabs(tabs);
    addDepartures(tabs.size());
    // Made last because its height follows from the entries' bounds, then put at index 0 so that
    // it lies behind them.
    addChildAt(scaledPoolBmp("ResultHover", {0, 400, 490, 300}, 490, bounds().bottom() + 44, PictureSet::Phone), 0);
}

void ResultHover::addTabs(const QList<ResultTab> &tabs)
{
    qreal y = FirstEntryY;
    for (const ResultTab &tab : tabs) {
        const Action &action = tab.kind == ResultTab::First ? m_firstTab
            : tab.kind == ResultTab::Glazing                ? m_glazingTab
                                                            : m_savingsTab;
        onTap(addChild(new HoverContentButton(EntrySize.width(), EntrySize.height(), tab.entry), {EntryX, y}), action);
        y += EntryPitch;
    }
}

// They begin below the place of the second tab, even where there is only one.
void ResultHover::addDepartures(qsizetype tabCount)
{
    // One tab or two give 104 + 80 + 190 = 374; a third would move the start to 454.
    qreal y = FirstEntryY + qreal(std::max<qsizetype>(tabCount, 2) - 1) * EntryPitch + LastTabToDepartures;
    // Only an entry that is added moves y on. Without packs, sharing takes the second place but
    // keeps icon number 3.
    const auto add = [&](int number, const QString &label, const Action &action) {
        onTap(addChild(new HoverSubButton(EntrySize.width(), EntrySize.height(), number, label), {EntryX, y}), action);
        y += EntryPitch;
    };

    const Ref<Country> country = ApplicationModel::currentCountry();
    add(1, lang().parameters, [] { leaveFor(Screen::Settings, "RESULT - SETTINGS"); });
    if (country->hasPacks())
        add(2, lang().packs, [] { leaveFor(Screen::PackChoice, "RESULT - CHOOSE PACKS"); });
    add(3, lang().share, mailResult);
    // Both the dealer settings and the country's rules must allow the installer entry.
    if (Globals::dealerSettings().showDealerLocator && CountryRules(*country).menuFindsInstallers())
        add(4, lang().dealers, findInstaller);
}

namespace {

constexpr char FirstTabTitle[] = "Pane Pilot";

/// The name of the savings tab, with comfort as its second part where the country has that.
QString savingsTabTitle()
{
    return countryRules().showsComfortTable() ? lang().savings + " & " + inPhrase(lang().comfort) : lang().savings;
}

} // namespace

// The first tab is unconditional. A country that proposes per façade gets the glazing tab; any
// other gets it only if it has pictures of its own. Candidates countries have no savings tab, so
// they end up with one or two tabs.
QList<ResultTab> resultTabs()
{
    const Ref<Country> country = ApplicationModel::currentCountry();
    const CountryRules rules(*country);
    QList<ResultTab> tabs{{ResultTab::First, FirstTabTitle, FirstTabTitle}};
    if (proposesPerFacade()) {
        tabs.append({ResultTab::Glazing, lang().proposedglazing, lang().proposedglazing});
    } else if (rules.hasOwnResultPictures()) {
        // Only the comfort pyramid has a title over it. The other pictures get an empty one, yet
        // keep their menu entry.
        const bool titled = rules.resultPicture() == CountryRules::ResultPicture::ComfortPyramid;
        tabs.append({ResultTab::Glazing, titled ? FirstTabTitle : QString(), lang().visual});
    }
    if (country->type != CountryType::Candidates)
        tabs.append({ResultTab::Savings, savingsTabTitle(), savingsTabTitle()});
    return tabs;
}
