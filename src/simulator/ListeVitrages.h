#pragma once

#include "simulator/BoutonCustom.h"

/// The row of glazing thumbnails, each with its name over its lower third. Each thumbnail is one item.
class ListeVitrages : public SimulatorPart
{
public:
    ListeVitrages(const QStringList &thumbnailUrls, const QStringList &selectedThumbnailUrls, const ScreenRef &screen,
                  const QStringList &names);

    /// Lays the row out. Its thumbnails must be loaded.
    void MajPosVignette();

    /// A name as its title shows it: a new line begins at its first digit.
    static QString titleOf(QString name);

    QList<BoutonCustom *> tabVitrages;
    QList<TextBlock *> tabTitre;

private:
    ScreenRef m_screen;
    QStringList m_names;
};
