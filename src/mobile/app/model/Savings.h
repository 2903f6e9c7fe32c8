#pragma once

#include "mobile/app/vo/Records.h"

/// What a calculation ends in: finished texts, ready to show and to mail.
struct Figures
{
    QString money_1;
    QString money_30;
    QString saving_1;
    QString saving_30;
    QString co2_1;
    QString co2_30;
    QString car;
    QString tree;
    quint32 trees = 0;      ///< what `tree` writes
    QString comfort_summer; ///< a percentage without its sign; empty when there is no gain
    QString comfort_winter;
    QString comfort_acoustic;
};

struct SavingsInput
{
    PerFacade<Result> proposals;
    HeatingSettings settings;
    Country country;
    quint32 heatingType = HeatingType::Electric;
    quint32 area = 0; ///< square feet in India, else square metres
    bool airco = false;
};

/// The order of evaluation and every dropped fraction are part of the result: mailed figures must match.
Figures computeFigures(const SavingsInput &input);

/// The decimal digits in groups of three, with a blank between groups.
QString addPoint(quint32 value);
