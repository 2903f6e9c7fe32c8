/*
 * Fetches the texts of a benefit by composed keys, lays them out under tappable titles, and lists
 * the packs that carry the benefit. The texts are fetched once, in the constructor; after that a
 * tap on a title just runs open() again, which works out visibility and positions from the text
 * heights. The pack list takes its benefit from PacksModel instead of an argument, so one must be
 * current before BenefitPacks is built.
 */
#include "mobile/app/component/benefit/BenefitInfo.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/benefit/BenefitButtons.h"
#include "mobile/app/component/pack/PackParts.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/component/Scroller.h"
#include "mobile/core/text/FittedText.h"

namespace {

constexpr qreal TitleHeight = 100;
constexpr qreal GapAfterText = 50;
constexpr QSizeF EntrySize(370, 140);

/// Decorative glass under the design benefit has a set of texts of its own.
bool usesSecondSet(quint32 benefitId)
{
    return benefitId == BenefitId::Design && countryRules().sellsDecorativeGlass()
        && languageRules().hasDecorativeGlassTexts();
}

/// Four paragraphs are worded for some countries in English.
QString paragraph(const QString &key)
{
    static const QStringList Reworded{"ben_1_3_2", "ben_2_3_3", "ben_3_3_2", "ben_5_3_2"};
    // Whole keys are compared: `ben_1_3_2`, paragraph 2 of section 3 of benefit 1, becomes
    // `ben_1_3_2_bis`, while its neighbours keep their keys.
    const bool reworded =
        countryRules().rewordsBenefitsInEnglish() && languageRules().isEnglish() && Reworded.contains(key);
    return lang().text(reworded ? key + "_bis" : key);
}

/// The paragraphs `stem`_1 to `stem`_`count`.
QStringList paragraphs(const QString &stem, int count)
{
    QStringList texts;
    for (int n = 1; n <= count; ++n)
        texts << paragraph(stem + '_' + QString::number(n));
    return texts;
}

QString joined(const QStringList &paragraphs)
{
    return paragraphs.join("\n\n");
}

/// The last paragraph of a section is optional.
QString section(const QString &stem, int count)
{
    QStringList texts = paragraphs(stem, count);
    // Dropping the empty text keeps the joined section from ending in a blank gap. `count` must be
    // at least 1 for last() to be valid.
    if (texts.last().isEmpty())
        texts.removeLast();
    return joined(texts);
}

} // namespace

QStringList benefitSections(quint32 benefitId)
{
    // Both returns give four texts in the same order, because the constructor pairs them by
    // position with `ben_title_1` to `ben_title_4`.
    if (usesSecondSet(benefitId))
        return {lang().ben_10b_1, joined(paragraphs("ben_10b_2", 2)), lang().ben_10b_3_1, lang().ben_10b_4_1};
    const QString stem = "ben_" + QString::number(benefitId);
    return {paragraph(stem + "_1"), section(stem + "_2", 4), section(stem + "_3", 3), section(stem + "_4", 2)};
}

BenefitInfo::BenefitInfo(const Benefit &benefit)
{
    const QStringList texts = benefitSections(benefit.id);
    const qreal width = Globals::isTablet() || usesSecondSet(benefit.id) ? 500 : 480;
    for (int i = 0; i < texts.size(); ++i) {
        const QString title = lang().text("ben_title_" + QString::number(i + 1));
        m_sections << Section{
            addChild(new BenefitInfoTitleButton(530, TitleHeight, title)),
            addChild(new MobileText(texts[i], Typeface::GillSans, 26, Palette::Body, width), {10, 0})};
        onTap(m_sections.last().title, [this, i] { open(i); });
    }
    // This is also the first layout: until it runs, the titles all lie at 0.
    open(0);
}

// Stacks the sections from the top; a closed one takes just the 100 of its title. On a tablet,
// with section 1 open and its text 200 high, the titles stand at 0, 100, 450 and 550. On a phone
// `index` makes no difference. A tap on an open title does not close it.
void BenefitInfo::open(int index)
{
    qreal y = 0;
    for (int i = 0; i < m_sections.size(); ++i) {
        const auto [title, text] = m_sections[i];
        const bool isOpen = i == index || !Globals::isTablet();
        title->setActive(isOpen);
        title->setY(y);
        text->setVisible(isOpen);
        text->setY(y + TitleHeight);
        y += TitleHeight + (isOpen ? text->height() + GapAfterText : 0);
    }
}

BenefitPackPart::BenefitPackPart(const Ref<Pack> &pack, quint32 value)
{
    addChild(buttonFrame(EntrySize.width(), EntrySize.height()));
    addChild(boldLabel(BrandLine, 24, Palette::Body, 320), {30, 12});
    addChild(boldLabel(pack->name.toUpper(), 36, Palette::Blue, 320, 2), {28, 34});
    markHigherLevel(this, value, {308, 74}, 34);
    Shape *rule = addChild(new Shape);
    // The dots run from x = 30 to 340, which leaves 30 free at both ends of the 370.
    for (int i = 0; i < 32; ++i)
        rule->drawCircle({30.0 + 10 * i, 120}, 2, rgb(Palette::PaleBlue));

    setHitArea({{}, EntrySize});
    setTouchChildren(false);
    onTap(this, [this, pack] { choosePackAndShow(this, pack, Screen::PackInfo); });
}

BenefitPacks::BenefitPacks()
{
    constexpr qreal ListTop = 60;
    addChild(boldLabel(lang().includedin.toUpper(), 28, Palette::Blue, EntrySize.width()), {6, 0});

    auto *list = new Sprite;
    qreal bottom = 0;
    for (const PackAvailability &entry : std::as_const(PacksModel::currentBenefit()->packAvailability)) {
        // Packs that are not found and levels of 0 leave no gap, as `bottom` grows only for
        // entries that are added.
        if (const Ref<Pack> pack = PacksModel::getPack(entry.pack_id); pack && entry.value > 0) {
            list->addChild(new BenefitPackPart(pack, entry.value), {0, bottom});
            bottom += EntrySize.height();
        }
    }
    const qreal viewHeight = Globals::isTablet() ? 1200 : std::max(bottom, 1.0);
    // On a tablet two entries fill 280, yet the hit area still covers the whole 1200 of the view.
    list->setHitArea({0, 0, EntrySize.width(), std::max(bottom, viewHeight)});
    addChild(new Scroller(list, EntrySize.width(), viewHeight), {0, ListTop});
    m_filledHeight = ListTop + bottom;
}
