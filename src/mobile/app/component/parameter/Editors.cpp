/*
 * Builds the editors with which the user describes the house and its windows. Each constructor
 * asks the current country which rows to make, and the rows read from and write to the static
 * state of ApplicationModel, which the editors share instead of knowing one another. Signals carry
 * the changes across: a changed comfort makes Windows refresh, and a finished calculation renews
 * the label of the comfort grade. What an editor consists of is settled when it is constructed;
 * later only its values, labels and look change.
 */
#include "mobile/app/component/parameter/Editors.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/Slider.h"
#include "mobile/app/component/button/EditorButtons.h"
#include "mobile/app/factory/NameFactory.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CalculatorModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/FittedText.h"

namespace editor {

namespace {

using Model = ApplicationModel;

// Dereferences the pointer unchecked, so a current country has to be set before an editor is
// constructed.
const Country &country()
{
    return *Model::currentCountry();
}

/// The types of country in which glazing is chosen against the heat: they ask about cooling and not about
/// heating, and about the future windows and not about the present ones.
bool isWarm()
{
    return country().type == CountryType::Candidates || country().type == 5 || country().type == 6;
}

// An area that belongs to no house type leaves the current type null and is labelled as custom.
QString houseTypeName()
{
    return Model::currentHouseType() ? Model::currentHouseType()->name : lang().custom;
}

// Basic is left out on purpose of this list: Windows::refresh takes a current value that it does
// not find here to mean that there is no colour to show.
QList<DDPopup::Option> colours()
{
    return {{FuturWindows::AdvancedNeutral, lang().neutral},
            {FuturWindows::AdvancedBlue, lang().blue},
            {FuturWindows::AdvancedGreen, lang().green}};
}

bool isBasic()
{
    return Model::currentFuturWindows() == FuturWindows::Basic;
}

} // namespace

Groundfloor::Groundfloor()
    : Editor(lang().groundfloor, "AREA")
{
    constexpr qreal Side = 82;        // of the minus and the plus
    constexpr qreal TrackInset = 120; // at each end of the row
    constexpr qreal LabelRoom = 20;

    addSubtitle(lang().groundfloorarea);
    qreal top = RowTop + LabelRoom;
    if (country().hasHouseTypeOption) {
        m_houseType = addDropdown(houseTypeName());
        onTap(m_houseType, [this] { pickHouseType(); });
        top += 104;
    }

    // The track keeps 120 free at each end. The buttons take 82 of that, which leaves 38 between a
    // button and the track.
    const qreal width = 2 * columnWidth();
    m_slider = addChild(
        new Slider(Model::currentGroundfloorSize(), 0, countryRules().largestArea(), width - 2 * TrackInset, Side),
        {TrackInset, top});
    listen(m_slider, &Slider::change, [this] { store(m_slider->value()); });
    // The area is unsigned. At 0 the max gives 1 and the result is 0, where a plain 0 - 1 would
    // wrap round to a huge number.
    onTap(addChild(new ScrollerButton(Side, Side, "ScrollerMin"), {0, top}),
          [this] { store(std::max(m_slider->value(), 1u) - 1); });
    // Needs no upper check, because store() reads back the value on which the slider settles.
    onTap(addChild(new ScrollerButton(Side, Side, "ScrollerPlus"), {width - Side, top}),
          [this] { store(m_slider->value() + 1); });
}

void Groundfloor::pickHouseType()
{
    // The found house type is dereferenced at once, so the popup and the lookup must use the same
    // list.
    pick(lang().typeofhouse, Model::houseTypes(), idOf(Model::currentHouseType()),
         [this](quint32 id) { store(findById(Model::houseTypes(), id)->size); });
}

// Where the slider refuses the area, the one that it keeps is stored again.
void Groundfloor::store(quint32 area)
{
    m_slider->setValue(area);
    Model::setCurrentGroundfloorSize(m_slider->value());
    // Read from the model only after the area is stored, so that the label shows the house type
    // that goes with the new area. The button is null in countries without house types.
    if (m_houseType)
        m_houseType->setLabels({houseTypeName()});
}

Heating::Heating()
    : Editor(isWarm() ? lang().cooling : lang().heating, "HEATING")
{
    constexpr qreal CoolingTop = 220;

    // A warm country gets the cooling block alone, at the top and whatever hasAircoOption says.
    // Elsewhere cooling comes second, with a title of its own, since the editor's title then
    // speaks of heating.
    if (isWarm()) {
        addCooling(0);
        return;
    }
    addHeating();
    if (country().hasAircoOption) {
        addTitle(lang().cooling, CoolingTop);
        addCooling(CoolingTop);
    }
}

void Heating::addHeating()
{
    // A function and not a string, so that the label can be read again after a choice. The
    // callbacks copy it and the button pointer, as they run long after this method has returned.
    const auto name = [] { return NameFactory::idToHeatingName(Model::currentHeatingType()); };
    addSubtitle(lang().typeofheating);
    DropdownButton *button = addDropdown(name());
    onTap(button, [this, button, name] {
        pick(lang().typeofheating, Model::heatings(), Model::currentHeatingType(), [button, name](quint32 id) {
            Model::setCurrentHeatingType(id);
            button->setLabels({name()});
        });
    });
}

void Heating::addCooling(qreal blockTop)
{
    addSubtitle(lang().airco, blockTop);
    addToggles({{false, lang().no}, {true, lang().yes}}, Model::currentAirco, Model::setCurrentAirco, blockTop);
}

Comfort::Comfort()
    : Editor(lang().comfort, "TEMPSIZE")
{
    // The same summer value is edited in both branches; only the ids on offer differ, grades from
    // the model's list here and the three SummerLevel values below.
    if (country().type == CountryType::Candidates) {
        addGrades();
        return;
    }
    addSubtitle(lang().importance);
    addToggles({{SummerLevel::Low, lang().low}, {SummerLevel::Medium, lang().medium}, {SummerLevel::High, lang().high}},
               Model::currentSummerValue, Model::setCurrentSummerValue, 0, 100);
}

void Comfort::addGrades()
{
    const auto name = [] { return NameFactory::idToComfortName(Model::currentSummerValue()); };
    addSubtitle(lang().typeOfComfort);
    DropdownButton *button = addDropdown(name());
    const auto relabel = [button, name] { button->setLabels({name()}); };
    onTap(button, [this, relabel] {
        pick(lang().comfort, Model::comforts(), Model::currentSummerValue(), [relabel](quint32 id) {
            Model::setCurrentSummerValue(id);
            relabel();
        });
    });
    // The result screen raises the grade too, behind the settings panel.
    listen(CalculatorModel::calc(), &CalculatorModel::calculated, relabel);
}

WindowSize::WindowSize(bool isParams)
    : Editor(lang().windowDimensions, "WINDOWSIZE", guideX(isParams))
{
    constexpr const char *Codes[] = {"NO", "S", "M", "L", "XL"};
    constexpr qreal CompactIndent = 140;

    const bool inPanel = Globals::isTablet() && !isParams;
    const bool compact = inPanel && !Globals::isLandscape();
    // Moves only what the base constructor has added. It must stay ahead of the loop below, or the
    // rows would rise by 24 as well.
    if (compact) { // its first row would touch the title and the guide button
        for (DisplayObject *part : displayChildren())
            part->setY(part->y() - CompactHeadroom);
    }

    const PerFacade<QString> names{lang().north, lang().east, lang().south, lang().west};
    // The facade is captured by value, so that each row goes on reading and writing its own side
    // after the loop has ended.
    for (const Facade::Index facade : Facade::All) {
        auto *row = new ChoiceRow([facade] { return Model::currentSize(facade); },
                                  [facade](quint32 size) { Model::setCurrentSize(facade, size); });
        // The size code is also the index into Codes, so a new size needs its label at the
        // matching place.
        for (quint32 size = WindowSizeCode::None; size <= WindowSizeCode::ExtraLarge; ++size)
            row->add(new SizeButton(inPanel ? 120 : 112, 100, size, Codes[size]), size);

        if (compact) {
            // Rows of 100 at a pitch of 110: the four façades stand at 60, 170, 280 and 390.
            const qreal top = 60 + 110 * qreal(facade);
            addChild(fittedText(names[facade], Typeface::GillSans, 30, Palette::Body, CompactIndent - 8),
                     {3, top + 20});
            addChild(row, {CompactIndent, top});
        } else {
            const qreal top = BlockPitch * qreal(facade);
            addSubtitle(names[facade], top);
            addChild(row, {0, top + RowTop});
        }
    }
}

// Static, because its result goes to the base constructor, before there is an object on which to
// call it.
qreal WindowSize::guideX(bool isParams)
{
    const CountryRules rules = countryRules();
    if (rules.choosesFutureSash())
        return 500;
    return isParams && !rules.takesProductFromAnswers() ? 1220 : usualGuideX();
}

Windows::Windows(bool isParams)
    : Editor(lang().windows, "WINDOWTYPE")
{
    const CountryRules rules = countryRules();
    // The sash test comes first and wins even in a warm country. A country whose packs follow the
    // future windows gets the other form even if it is not warm.
    if (rules.choosesFutureSash() || (!isWarm() && !rules.packsFollowFutureWindows()))
        addPresentGlazing(isParams);
    else
        addFutureWindows();
    // Has to follow the building of the rows, whose pointers it uses. It applies the low-comfort
    // rule at once, so constructing this editor can already change the model.
    refresh();
    listen(Model::app(), &Model::comfortChanged, [this] { refresh(); });
}

void Windows::addPresentGlazing(bool isParams)
{
    qreal top = 0;
    const auto addBlock = [&](const QString &subtitle, const Options &options, ChoiceRow::Read read,
                              ChoiceRow::Store store) {
        addSubtitle(subtitle, top);
        // Hands over the old top and moves it on in one step: the first block stands at 0, the
        // second at BlockPitch, and a block that is skipped takes no room.
        return addToggles(options, std::move(read), std::move(store), std::exchange(top, top + BlockPitch));
    };
    const auto addPerformance = [&](const QString &subtitle, const QString &low, const QString &high) {
        m_performance =
            addBlock(subtitle, {{false, low}, {true, high}}, Model::currentTripleDouble, Model::setCurrentTripleDouble);
    };

    addBlock(lang().currenttype, {{WindowType::Single, lang().single}, {WindowType::Double, lang().double_}},
             Model::currentWindowType, Model::setCurrentWindowType);
    // Here the triple-double flag stands for the choice between four tracks and triple glazing.
    // The row appears on the parameter screens too, since this return comes before the test of
    // isParams.
    if (countryRules().choosesFutureSash())
        return addPerformance(lang().typoffutureSash, lang()._4track, lang().tripleglazing);
    // m_performance stays null from here on, which refresh() allows for.
    if (isParams)
        return;
    if (country().hasTripleDoubleOption)
        addPerformance(lang().newWindows, lang().low, lang().high);
    if (country().hasAllGlassEqualOption) {
        addBlock(lang().windowSolution, {{false, lang().optimised}, {true, lang().simple}}, Model::currentAllGlassEqual,
                 Model::setCurrentAllGlassEqual);
    }
}

void Windows::addFutureWindows()
{
    const bool reflectiveOrNeutral = countryRules().packsFollowFutureWindows();
    addSubtitle(lang().futurWindows);
    // The toggle has two states but the model has more values: whatever is not Basic reads as
    // AdvancedNeutral, so with blue chosen the second button is the one that shows as selected.
    addToggles(
        {{FuturWindows::Basic, reflectiveOrNeutral ? "Refletiva" : lang().basic},
         {FuturWindows::AdvancedNeutral, reflectiveOrNeutral ? "Neutra" : lang().advanced}},
        [] { return isBasic() ? FuturWindows::Basic : FuturWindows::AdvancedNeutral; },
        [this](quint32 kind) { chooseKind(kind); });
    if (!reflectiveOrNeutral) {
        // Added without a label; the refresh() at the end of the constructor fills it in.
        m_colour = addDropdown({}, RowTop + 100, 100);
        onTap(m_colour, [this] { pickColour(); });
    }
}

void Windows::chooseKind(quint32 kind)
{
    if (kind != FuturWindows::Basic && !isBasic())
        return; // advanced already, and its colour stays
    Model::setCurrentFuturWindows(kind);
    if (countryRules().packsFollowFutureWindows())
        PacksModel::p()->loadPacks(); // each kind has packs of its own
    refresh();
}

void Windows::pickColour()
{
    // Basic windows have no colour, so the tap opens nothing.
    if (isBasic())
        return;
    pick(lang().windows, colours(), Model::currentFuturWindows(), [this](quint32 colour) {
        Model::setCurrentFuturWindows(colour);
        refresh();
    });
}

void Windows::refresh()
{
    // Countries that choose the future sash are exempt, because there the same flag holds the type
    // of sash and forcing it would overrule the user's choice.
    const bool held = Model::currentSummerValue() == SummerLevel::Low && !countryRules().choosesFutureSash();
    // Done before the row is looked at and whether or not there is one: the hidden editor that
    // newEditors adds relies on this to keep the rule.
    if (held && !Model::currentTripleDouble())
        Model::setCurrentTripleDouble(true);
    if (m_performance) {
        m_performance->refresh();
        m_performance->setTouchEnabled(!held);
        m_performance->setAlpha(held ? 0.5 : 1);
    }

    if (m_colour) {
        // Kept in a local, since the iterator found below points into it.
        const Options options = colours();
        const auto chosen = std::ranges::find(options, Model::currentFuturWindows(), &DDPopup::Option::id);
        // With Basic windows the search ends at end(), so the dropdown shows a dash and is
        // inactive.
        m_colour->setLabels({chosen != options.end() ? chosen->name : "-"});
        m_colour->setActive(chosen != options.end());
    }
}

} // namespace editor
