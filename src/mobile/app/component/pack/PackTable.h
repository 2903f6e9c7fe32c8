#pragma once

#include "mobile/app/vo/Records.h"
#include "mobile/core/component/BasicButton.h"

// The comparison of the packs: a column for each pack, a row for each benefit.

/// A row's head: the benefit's icon, on a tablet with its name.
class CombineBenefitButton : public BasicButton
{
public:
    CombineBenefitButton(qreal width, qreal height, const Benefit &benefit);

private:
    void buildAll(ButtonLooks &looks) const override;

    quint32 m_benefitId;
};

/// A column's head. The active one leads to its pack's details and results; a tap on another chooses its pack.
class CombinePack : public BasicComponent
{
public:
    CombinePack(const Ref<Pack> &pack, bool active);

    bool active() const { return m_active; }

private:
    void buildActive(const Ref<Pack> &pack);
    void buildInactive(const Ref<Pack> &pack);

    bool m_active;
};

/// A column's cells. A tap on them chooses the pack.
class BenefitRow : public BasicComponent
{
public:
    BenefitRow(const Ref<Pack> &pack, int rows, bool current);
};

/// The tablet's table, with the top left corner of its grid at the origin. The user drags the grid, and the
/// heads follow. It opens with the current pack's column, which is wider, as near the middle as it can be.
class PackTable : public BasicComponent
{
public:
    PackTable();

private:
    Sprite *addRowHeads(const RefList<Benefit> &benefits);
    void addShadows();
};

/// The phone's table, which stands still. Its origin is the middle of the screen.
class PackMatrix : public BasicComponent
{
public:
    explicit PackMatrix(const std::function<void(const Ref<Pack> &)> &columnTapped);
};
