#pragma once

#include "mobile/app/vo/Records.h"
#include "mobile/app/vo/lang/Lang.h"

/// The acoustic simulator's files, relative to the installation folder, and its texts.
/// Lists go by noise (plane, dog, road traffic) or by glazing, as their names say.
struct LangVO
{
    static constexpr char pathDefault[] = "Ressources/";

    struct Description
    {
        QString title;
        QString content;
        QString thickness;
        QString criterion;
    };

    LangVO();

    QStringList tabUrlTemplateBoutonsSons;
    QStringList tabUrlTemplateBoutonsSonsDown;
    QStringList tabUrlSons;
    QString urlTemplateDescription;

    QStringList tabUrlTemplateBoutonsVitrages;
    QStringList tabUrlTemplateBoutonsVitragesDown;
    QList<QStringList> tabUrlSonsFiltrer; ///< by glazing, then by noise
    QStringList tabNomVitrage;
    QStringList tabUrlBackImage;
    QList<Description> tabDescription;
};

/// The resources for the three glazings of one country, in one language.
struct Solution : LangVO
{
    static constexpr qsizetype GlazingCount = 3;

    Solution(const RefList<DBSolution> &glazings, const Lang &texts, bool isRatr);
};
