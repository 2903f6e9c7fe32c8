/*
 * Chooses which editors stand in a column, and at which offsets, from the country's options and
 * the device, and turns such a column into sprites. The functions that return an EditorColumn only
 * work out data; newEditors is the one that creates display objects from it. In the chains of
 * conditions the first match wins, so the order of the tests is part of the rules.
 */
#include "mobile/app/component/parameter/EditorSlots.h"

#include "mobile/app/component/parameter/Editors.h"
#include "mobile/app/model/CountryRules.h"

namespace {

constexpr EditorKind Sizes = EditorKind::WindowSize;
constexpr EditorKind Comfort = EditorKind::Comfort;
constexpr EditorKind Windows = EditorKind::Windows;
constexpr EditorKind Heat = EditorKind::Heating;
constexpr EditorKind Area = EditorKind::Groundfloor;

constexpr qreal ColumnWidth = 584;

editor::Editor *newEditor(EditorKind kind, bool isParams)
{
    switch (kind) {
    case Sizes:
        return new editor::WindowSize(isParams);
    case Comfort:
        return new editor::Comfort;
    case Windows:
        return new editor::Windows(isParams);
    case Heat:
        return new editor::Heating;
    case Area:
        return new editor::Groundfloor;
    }
    Q_UNREACHABLE();
}

} // namespace

EditorColumn parameterEditors(const Country &country, AppType device)
{
    // A tablet column is made of its slots alone, so its height stays 0; a phone column brings its
    // own.
    const auto either = [device](const QList<EditorSlot> &tablet, const EditorColumn &phone) {
        return device == AppType::Tablet ? EditorColumn{tablet} : phone;
    };
    const CountryRules rules(country);
    if (rules.choosesFutureSash())
        return either({{Windows, -340}, {Comfort, 80}, {Area, 360}},
                      {{{Windows, 0}, {Comfort, 420}, {Area, 700}}, 680});
    if (rules.takesProductFromAnswers())
        return either({{Area, -350}, {Sizes, -135}}, {{{Area, 0}, {Sizes, 215}}, 680});
    if (country.type == CountryType::Candidates)
        return either({{Heat, -340}, {Comfort, -80}, {Area, 220}}, {{{Comfort, 0}, {Heat, 260}, {Area, 480}}, 680});
    // Where there is an airco option the heating editor gets a second block, for cooling, so
    // whatever stands below it moves down by 180, and the scroll height grows as much: on a phone
    // the area goes from 520 to 700 and the height from 720 to 900.
    const qreal airco = country.hasAircoOption ? 180 : 0;
    return either({{Windows, -340}, {Heat, -80}, {Area, 180 + airco}},
                  {{{Windows, 0}, {Heat, 260}, {Area, 520 + airco}}, 720 + airco});
}

EditorColumn phoneSettingsEditors(const Country &country)
{
    const bool hasWishes = country.hasTripleDoubleOption || country.hasAllGlassEqualOption;
    const qreal airco = country.hasAircoOption ? 180 : 0;
    const CountryRules rules(country);

    // Has to come before the next test, which would match as well and leave the windows editor
    // out.
    if (rules.choosesFutureSash() && hasWishes)
        return {{{Sizes, 0}, {Windows, 760}, {Comfort, 1200}, {Area, 1460}}, 1680};
    if (rules.choosesFutureSash())
        return {{{Sizes, 0}, {Comfort, 1200}, {Area, 1460}}, 1680};
    if (rules.takesProductFromAnswers())
        return {{{Sizes, 0}, {Comfort, 760}, {Area, 1000}}, 1280};
    // A country with packs gets this column even if it has wishes too, and so no comfort editor,
    // just as in panelEditors.
    if (country.hasPacks())
        return {{{Sizes, 0}, {Windows, 760}, {Heat, 1000}, {Area, 1280 + airco}}, 1480 + airco};
    if (hasWishes)
        return {{{Sizes, 0}, {Windows, 760}, {Comfort, 1320}, {Heat, 1580}, {Area, 2020}}, 2220};
    if (country.type == CountryType::Candidates)
        return {{{Sizes, 0}, {Comfort, 760}, {Heat, 1020}, {Area, 1240}}, 1440};
    return {{{Sizes, 0}, {Windows, 760}, {Comfort, 1000}, {Heat, 1260}, {Area, 1520 + airco}}, 1720 + airco};
}

EditorColumn panelEditors(const Country &country)
{
    const CountryRules rules(country);
    const std::pair<EditorKind, bool> wanted[] = {
        {Sizes, true},
        {Comfort, !country.hasPacks()},
        {Windows, country.type != CountryType::Candidates || rules.choosesFutureSash()},
        {Heat, rules.asksHeating()},
        {Area, true},
    };
    EditorColumn pages;
    for (const auto &[kind, isWanted] : wanted) {
        // The offset comes from the number of pages added so far, so an unwanted editor leaves no
        // gap: without comfort, the windows page stands at 900 and not at 1800.
        if (isWanted)
            pages.editors.append({kind, PanelPageHeight * qreal(pages.editors.size())});
    }
    return pages;
}

Sprite *newEditors(const EditorColumn &column, bool isParams)
{
    auto *editors = new Sprite;
    editors->setHitArea({0, 0, ColumnWidth, column.height});
    if (std::ranges::count(column.editors, Windows, &EditorSlot::kind) == 0)
        editors->addChild(newEditor(Windows, isParams))->setVisible(false);

    // An editor that a country's options make taller than its slot pushes the next one down. The pictures of an
    // editor's lowest row, and of the next one's top, leave this much unpainted within their frames.
    constexpr qreal UnpaintedFrame = 10;
    // The column must hold at least one slot, since first() needs one.
    qreal bottom = column.editors.first().y;
    for (const EditorSlot &slot : column.editors) {
        // With a slot at 760, a bottom of 765 leaves the editor at 760, overlapping by 5; a bottom
        // of 790 moves it to 790, and its own bottom may then push the next.
        const qreal y = bottom > slot.y + UnpaintedFrame ? bottom : slot.y;
        const Sprite *added = editors->addChild(newEditor(slot.kind, isParams), {0, y});
        bottom = added->y() + added->bounds().bottom();
    }
    return editors;
}
