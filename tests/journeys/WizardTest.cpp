/*
 * Sets up a wizard with chosen kinds of questions in a small database, then turns its pages,
 * answers it and finishes it. Wizard writes one question per selector type before the application
 * starts, opens the screen and drops the calls made so far. Tests read the outcome from the
 * scroller's position, the active answer buttons, the stored value of the first question and the
 * reported calls. The paging tests run on both layouts, and most of the others name their own
 * device.
 */
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/wizard/QuestionPart.h"
#include "mobile/app/component/wizard/QuestionScroller.h"
#include "mobile/app/component/wizard/Questions.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/MobileText.h"
#include "support/Testing.h"

#include <QRegularExpression>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Finished = "event BUTTON CLICK|WIZARD - NEXT|";

/// The wizard of a pack country that asks a question of each of these selector types.
class Wizard : public AppDriver
{
public:
    Wizard(Layout layout, const QList<int> &selectors, quint32 country = CountryId::Belgium)
        : AppDriver(setupFor(layout, selectors, country))
    {
        show(Screen::Wizard);
        advance(1s);
        takeAnalytics();
    }

    // The content moves to the left as the pages turn, so an x of minus two page widths is page 2.
    // Between two pages the result is a fraction, which makes a comparison with a whole number
    // also a check that the page has snapped.
    qreal page() const { return -find<QuestionScroller>()->content()->x() / Questions::pageWidth(); }
    QPointF middle() const { return {Globals::appCentre().x(), centreOf(find<ToggleButton>(1)).y()}; }

    template<class Button>
    void tapAndWait(qsizetype index = 0)
    {
        // An arrow's middle lies off the screen.
        const QPointF centre = centreOf(find<Button>(index));
        tap({std::clamp(centre.x(), 20.0, Globals::appWidth() - 20), centre.y()});
        advance(1s);
    }

    // The indices run through all the answer buttons found, not through those of one question: 2
    // and 3 are the second part of a question in two parts.
    QList<qsizetype> chosenAnswers() const
    {
        QList<qsizetype> chosen;
        const QList<ToggleButton *> answers = findAll<ToggleButton>();
        for (const ToggleButton *answer : answers) {
            if (answer->active())
                chosen << answers.indexOf(answer);
        }
        return chosen;
    }

private:
    static AppSetup setupFor(Layout layout, const QList<int> &selectors, quint32 country)
    {
        AppSetup setup = smallWorld(layout, country);
        // Gives each question a benefit of its own, counting from 1: {1, 2} makes benefit 1 with
        // selector 1 and benefit 2 with selector 2. An empty list adds no question.
        for (int benefit = 1; const int selector : selectors) {
            setup.database +=
                QString("INSERT INTO QUESTIONS (country_id, benefit_id, selector_type, value) VALUES (%1, %2, %3, 0);")
                    .arg(country)
                    .arg(benefit++)
                    .arg(selector);
        }
        return setup;
    }
};

// Needs at least one question, as first() has nothing to return from an empty list.
quint32 firstAnswer()
{
    return PacksModel::questions().first()->value;
}

// Three questions on a phone and nine on a tablet fill the same number of pages, so the tests can
// expect the same page numbers on both.
class Pager : public LayoutTest
{
protected:
    /// Three pages of questions.
    static QList<int> questions() { return QList<int>(onPhone() ? 3 : 9, 2); }
};

TEST_P(Pager, NextTurnsThePagesAndThenFinishes)
{
    Wizard app(GetParam(), questions());
    // The lower button and the arrow turn one page each, from 0 to 2. There the arrow is gone, and
    // the lower button finishes instead of turning.
    app.tapAndWait<OverflowBottomButton>();
    app.tapAndWait<ArrowNextButton>();
    EXPECT_EQ(app.page(), 2);
    EXPECT_FALSE(app.has<ArrowNextButton>());
    EXPECT_THAT(app.takeAnalytics(), IsEmpty());
    app.tapAndWait<OverflowBottomButton>();
    EXPECT_THAT(app.takeAnalytics(), Contains(Finished));
}

TEST_P(Pager, ADragSnapsToTheNearestPageAndChoosesNoAnswer)
{
    Wizard app(GetParam(), questions());
    const QPointF answer = app.centreOf(app.find<ToggleButton>(1));
    // Starts on the second answer and moves too little for the next page. The value staying 0
    // shows that the release did not count as a tap on the answer.
    app.drag(answer, answer - QPointF(60, 0));
    app.advance(1s);
    EXPECT_EQ(app.page(), 0);
    EXPECT_EQ(firstAnswer(), 0u);

    // From 0.3 of a page right of the middle to 0.3 left of it makes 0.6 of a page, more than
    // half, so it snaps to the next.
    const QPointF reach(0.3 * Questions::pageWidth(), 0);
    app.drag(app.middle() + reach, app.middle() - reach);
    app.advance(1s);
    EXPECT_EQ(app.page(), 1);
    app.tapAndWait<ArrowPreviousButton>();
    EXPECT_EQ(app.page(), 0);
    EXPECT_FALSE(app.has<ArrowPreviousButton>());
}

TEST_P(Pager, WithoutQuestionsTheSecondNextFinishes)
{
    Wizard app(GetParam(), {});
    app.tapAndWait<OverflowBottomButton>();
    EXPECT_THAT(app.takeAnalytics(), IsEmpty());
    app.tapAndWait<OverflowBottomButton>();
    EXPECT_THAT(app.takeAnalytics(), Contains(Finished));
}

TEST_P(Pager, NoPartCrossesAPageEdgeUnlessItIsWiderThanAPage)
{
    const Wizard app(GetParam(), {1, 2, 4, 3, 1});
    QList<qreal> places;
    for (const QuestionPart *part : app.findAll<QuestionPart>())
        places << part->x();
    // On the phone the parts start at multiples of 488, and the fourth, of selector type 3, takes
    // two of these widths: 1464 to 2440.
    EXPECT_EQ(places, onPhone() ? QList<qreal>({0, 488, 976, 1464, 2440}) : QList<qreal>({0, 440, 880, 1896, 2726}));
}

ON_TABLET_AND_PHONE(Pager);

TEST(WizardTitle, ItsSecondLineGoesOnThePhraseOfTheFirst)
{
    // The Finnish and Dutch words go on in lower case, while the German noun keeps its capital.
    for (const auto &[language, title] :
         {std::pair{"FI", "valintaopas"}, {"NL", "glaswijzer"}, {"DE", "Glasberater"}}) {
        SCOPED_TRACE(language);
        AppDriver app({.country = CountryId::Belgium, .language = language});
        app.show(Screen::Wizard);
        EXPECT_TRUE(app.shows(title));
    }
}

TEST(Question, OnATabletItsSecondPartUnfolds)
{
    Wizard app(AndroidTablet, {3});
    // Where the fourth answer will be once the second part has unfolded. It is worked out
    // beforehand, to show that a tap there does nothing while the part is folded.
    const QPointF fourth = app.centreOf(app.find<ToggleButton>(1)) + QPointF(390, 0);
    app.tap(fourth);
    EXPECT_EQ(firstAnswer(), 0u);

    app.tapAndWait<ToggleButton>(1);
    // Unfolding chooses the first answer of the second part by itself, which is index 2.
    EXPECT_THAT(app.chosenAnswers(), ElementsAre(1, 2));
    app.tap(fourth);
    EXPECT_THAT(app.chosenAnswers(), ElementsAre(1, 3));
    // The two parts are stored as one value: answers 1 and 3 together give 2.
    EXPECT_EQ(firstAnswer(), 2u);

    app.rotate();
    EXPECT_THAT(app.chosenAnswers(), ElementsAre(1, 3));
    // The first answer has no second part, so choosing it folds the part away and leaves two
    // buttons.
    app.tapAndWait<ToggleButton>(0);
    EXPECT_EQ(app.findAll<ToggleButton>().size(), 2);
}

TEST(Question, OnAPhoneItsSecondPartIsTheNextPage)
{
    Wizard app(AndroidPhone, {3});
    EXPECT_TRUE(app.shows("1-1") && app.shows("1-2"));
    app.tapAndWait<ToggleButton>(1);
    // The tap on the answer has turned the page by itself; no Next is needed to reach the second
    // part.
    EXPECT_EQ(app.page(), 1);
    app.tapAndWait<ToggleButton>(3);
    EXPECT_THAT(app.chosenAnswers(), ElementsAre(1, 3));
    EXPECT_EQ(firstAnswer(), 2u);
}

TEST(Question, ItsSelectorTypeGivesItsAnswers)
{
    // The types 0 and 9 get two answers, the same as type 1. The stored value is the index of the
    // answer, so the last of four gives 3.
    for (const auto &[selector, answers] : {std::pair{1, 2}, {2, 3}, {4, 4}, {0, 2}, {9, 2}}) {
        Wizard app(AndroidTablet, {selector});
        ASSERT_EQ(app.findAll<ToggleButton>().size(), answers) << selector;
        app.tap<ToggleButton>(answers - 1);
        EXPECT_EQ(firstAnswer(), quint32(answers - 1));
    }
}

TEST(Question, ItsTextsFitTheCardInEveryLanguage)
{
    const AppDriver app({.country = CountryId::Belgium});
    const QStringList keys = Lang::keys().filter(QRegularExpression("^ben_.*_[qa]_"));
    for (const Ref<Language> &language : ApplicationModel::languages()) {
        ApplicationModel::setCurrentLanguage(language);
        // The change of language has to be worked off before lang() is asked for its texts.
        settle();
        for (const QString &key : keys) {
            const bool isAnswer = key.contains("_a_");
            const MobileText label(lang().text(key), isAnswer ? Typeface::GillSansBold : Typeface::GillSans,
                                   isAnswer ? 24 : 32, 0, 320);
            // Five lines is what a card with four answers leaves its question.
            EXPECT_LE(label.lineTexts().size(), isAnswer ? 2 : 5) << qPrintable(language->code + ' ' + key);
        }
    }
}

TEST(Question, InCanadaATabletFinishesAtTheFirstNext)
{
    Wizard app(AndroidTablet, {1, 2}, CountryId::Canada);
    // Without the arrow there is no further page, so the first tap on Next already finishes.
    EXPECT_FALSE(app.has<ArrowNextButton>());
    app.tapAndWait<OverflowBottomButton>();
    EXPECT_THAT(app.takeAnalytics(), Contains(Finished));
}

} // namespace
