/*
 * Creates the thumbnail buttons and relays their load signals at construction, but leaves placing
 * and titling to MajPosVignette(), which has to measure the buttons first.
 */
#include "simulator/ListeVitrages.h"

#include "mobile/app/component/Palette.h"

#include <QRegularExpression>

ListeVitrages::ListeVitrages(const QStringList &thumbnailUrls, const QStringList &selectedThumbnailUrls,
                             const ScreenRef &screen, const QStringList &names)
    : m_screen(screen)
    , m_names(names)
{
    // The lists run in parallel: each index needs a selected picture here and a name later.
    for (qsizetype i = 0; i < thumbnailUrls.size(); ++i) {
        tabVitrages << addChild(new BoutonCustom(thumbnailUrls[i], selectedThumbnailUrls[i], screen.hBouton));
        listen(tabVitrages.last(), &SimulatorPart::itemLoaded, [this] { emit itemLoaded(); });
    }
}

void ListeVitrages::MajPosVignette()
{
    // The first thumbnail's size sets the origin and the title offset for the whole row, so the
    // row must not be empty.
    const QSizeF first(tabVitrages.first()->width(), tabVitrages.first()->height());
    // Four thumbnails, a width of 1100 and an hBouton of 100 give 1100 / 5 - 50 = 170.
    const qreal step = m_screen.wScreenRef / qreal(tabVitrages.size() + 1) - m_screen.hBouton / 2;
    const QPointF origin(m_screen.wScreenRef / 2 - first.width() + step / 4,
                         m_screen.hScreenRef / 3.5 - first.height() / 2);

    for (qsizetype i = 0; i < tabVitrages.size(); ++i) {
        BoutonCustom *thumbnail = tabVitrages[i];
        thumbnail->setPos((origin + QPointF(qreal(i) * step, 0)).toPoint());
        tabTitre << addChild(newLabel(titleOf(m_names[i]), 7 * m_screen.ratioScreenRef, Palette::DarkBlue,
                                      thumbnail->width(), TextAlign::Center),
                             thumbnail->pos() + QPoint(0, qRound(first.height() * 2 / 3)));
    }
}

QString ListeVitrages::titleOf(QString name)
{
    static const QRegularExpression digit("[0-9]");
    const qsizetype first = name.indexOf(digit);
    // "Glass 44" breaks before "44"; a name without a digit stays on one line.
    return first < 0 ? name : name.insert(first, '\n');
}
