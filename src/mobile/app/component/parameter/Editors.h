#pragma once

#include "mobile/app/component/parameter/Editor.h"

class Slider;

namespace editor {

/// The ground-floor area: by slider, by steps of one, or by house type where the country has those.
class Groundfloor : public Editor
{
public:
    Groundfloor();

private:
    void pickHouseType();
    void store(quint32 area);

    DropdownButton *m_houseType = nullptr;
    Slider *m_slider = nullptr;
};

/// The type of heating and the air conditioning, as far as the country asks for them.
class Heating : public Editor
{
public:
    Heating();

private:
    void addHeating();
    void addCooling(qreal blockTop);
};

/// The summer-comfort level: a grade from a list in the countries of type 2, else low, medium or high.
class Comfort : public Editor
{
public:
    Comfort();

private:
    void addGrades();
};

/// The size of the windows on each façade.
class WindowSize : public Editor
{
public:
    /// In the portrait settings panel the labels stand beside the rows, and the title rises this far above the origin.
    static constexpr qreal CompactHeadroom = 24;

    /// `isParams`: it stands on a parameter screen, not among the settings.
    explicit WindowSize(bool isParams = false);

private:
    static qreal guideX(bool isParams);
};

/// The present windows and the wishes for the new ones. For as long as it lives, shown or not, it keeps the
/// low-comfort rule: at the lowest summer comfort the new windows' performance is held at high.
class Windows : public Editor
{
public:
    /// `isParams`: it stands on a parameter screen, which leaves out the finer wishes.
    explicit Windows(bool isParams = false);

private:
    void addPresentGlazing(bool isParams);
    void addFutureWindows();
    void chooseKind(quint32 kind);
    void pickColour();
    void refresh();

    ChoiceRow *m_performance = nullptr;
    DropdownButton *m_colour = nullptr;
};

} // namespace editor
