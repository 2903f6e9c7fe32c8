#pragma once

#include "mobile/app/vo/Records.h"
#include "mobile/core/component/BasicComponent.h"

class BasicButton;

/// The texts of a benefit's four sections, for the current country and language.
QStringList benefitSections(quint32 benefitId);

/// The four sections under their titles. A tablet shows one at a time, at first the first; a phone all.
class BenefitInfo : public BasicComponent
{
public:
    explicit BenefitInfo(const Benefit &benefit);

private:
    struct Section
    {
        BasicButton *title;
        DisplayObject *text;
    };

    void open(int index);

    QList<Section> m_sections;
};

/// A pack that gives a benefit at the level `value`. A tap chooses the pack and opens its details.
class BenefitPackPart : public BasicComponent
{
public:
    BenefitPackPart(const Ref<Pack> &pack, quint32 value);
};

/// "Included in", over the packs that give the current benefit.
class BenefitPacks : public BasicComponent
{
public:
    BenefitPacks();

    /// Down to the end of the last entry. On a tablet the component itself is higher than that.
    qreal filledHeight() const { return m_filledHeight; }

private:
    qreal m_filledHeight;
};
