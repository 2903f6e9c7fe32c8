#pragma once

#include "mobile/app/view/Destinations.h"
#include "mobile/app/vo/Records.h"

// What every card, column and tile that stands for a pack or a benefit has in common.

/// The line above a pack's name.
inline constexpr char BrandLine[] = "NRV";
/// The `value` of a benefit that a pack gives at the higher of its two levels.
inline constexpr quint32 HigherLevel = 2;

/// Upper-cased: "best fit" on the wizard's pack when the user came by the wizard, else "advised" on the
/// country's. Empty for every other pack.
QString packBadgeText(const Pack &pack);
/// The green plate under a badge's text, 65 high.
DisplayObject *packBadgePlate(qreal width);
/// The plate with its text, 65 high. Without a text it is empty.
Sprite *packBadge(const QString &text, qreal width = 320);

/// The entries of the benefits that the pack gives, in its own order.
RefList<PackBenefit> givenBenefits(const Pack &pack);
/// The country's benefits, in the order of the benefit table.
RefList<Benefit> activeBenefits();

/// A benefit's icon, `side` wide and high.
Sprite *benefitIcon(quint32 benefitId, qreal side);
/// Lays the plus on `owner` when `value` is the higher level.
void markHigherLevel(Sprite *owner, quint32 value, QPointF pos, qreal side);

/// Chooses `benefit` and shows its details.
void openBenefit(const Ref<Benefit> &benefit);
/// Chooses `pack` and shows `screen` once its figures are there, unless `control` is removed first.
void choosePackAndShow(DisplayObject *control, const Ref<Pack> &pack, Screen screen);
