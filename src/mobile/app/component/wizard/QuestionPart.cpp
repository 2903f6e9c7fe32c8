/*
 * Lays out one question and keeps its buttons in step with the value in the question's record. The
 * selector type decides the number of parts and rows and the code that each answer stores. A tap
 * runs answer(), which stores the code, turns the page if a second part is called for, and then
 * calls refresh() to set the buttons from the record. On a tablet refresh() also folds or unfolds
 * the second half of a two-part card.
 */
#include "mobile/app/component/wizard/QuestionPart.h"

#include "mobile/app/component/Palette.h"
#include "mobile/app/component/button/Buttons.h"
#include "mobile/app/component/wizard/Questions.h"
#include "mobile/app/model/ApplicationModel.h"
#include "mobile/app/model/CountryRules.h"
#include "mobile/app/model/PacksModel.h"
#include "mobile/core/Globals.h"
#include "mobile/core/text/MobileText.h"
#include "platform/display/Tween.h"

struct QuestionPart::Selector
{
    bool twoParts;
    int rows; ///< of answers, in each part
    // Four rows from 294 and three rows from 380 both put their last row at 552, with a pitch of
    // 86.
    qreal firstRow;
    // Indexed like m_answers, the second part following on from the first. With two rows in two
    // parts, entries 2 and 3 belong to the second part.
    quint32 codes[4]; ///< what each answer stores
};

namespace {

constexpr qreal Inset = 50;
constexpr qreal TextWidth = 320;
constexpr qreal RowPitch = 86;
constexpr qreal CardTop = 40;
constexpr qreal PartHeight = 760;
// Where the card's body ends and its right end begins.
constexpr qreal Folded = 240;
constexpr qreal Unfolded = 600;

} // namespace

QuestionPart::QuestionPart(Ref<Question> question, qsizetype number, std::function<void()> pageForward)
    : m_question(std::move(question))
    , m_pageForward(std::move(pageForward))
{
    const auto &[twoParts, rows, firstRow, codes] = selector();
    const QString label = QString::number(number);
    qreal secondX = 440;
    if (!twoParts) {
        setHitArea({0, 0, 440, PartHeight});
        addCard(0, label);
    } else if (Globals::isTablet()) {
        // The area covers the unfolded card from the start; fold() leaves it as it is, so the part
        // takes the same room folded or not.
        setHitArea({0, 0, 830, PartHeight});
        addFoldingCard(label);
    } else {
        setHitArea({0, 0, 880, PartHeight});
        addCard(0, label + "-1");
        addCard(Questions::pageWidth(), label + "-2");
        secondX = Questions::pageWidth() + 46;
    }

    // Questions and answers are added after the cards so that they lie on top of them.
    addQuestion(this, text("q_1", m_question->question_1), Inset);
    for (int row = 0; row < rows; ++row)
        addAnswer(this, {Inset, firstRow + RowPitch * row});
    if (twoParts) {
        m_secondPart = addChild(new Sprite);
        addQuestion(m_secondPart, text("q_2", m_question->question_2), secondX);
        for (int row = 0; row < rows; ++row)
            addAnswer(m_secondPart, {secondX, firstRow + RowPitch * row});
    }
    // Has to come last: it goes through m_answers and, on a tablet, fold() needs m_secondPart.
    refresh();
}

const QuestionPart::Selector &QuestionPart::selector() const
{
    static constexpr Selector ByType[] = {
        {false, 2, 380, {0, 1}},
        {false, 3, 380, {0, 1, 2}},
        {true, 2, 380, {0, 1, 1, 2}},
        {false, 4, 294, {0, 1, 2, 3}},
    };
    // Types count from 1, so type 3 takes entry 2, the two-part one. 0 and anything above 4 fall
    // back to the first entry, two plain answers.
    const quint32 type = m_question->selector_type;
    return ByType[type >= 1 && type <= std::size(ByType) ? type - 1 : 0];
}

// Only the questions that fix a product bring their own texts.
QString QuestionPart::text(const char *suffix, const QString &own) const
{
    if (countryRules().takesProductFromAnswers())
        return own;
    // For benefit 3 and the suffix a_2 the key is ben_3_a_2.
    return lang().text(QString("ben_%1_%2").arg(m_question->benefit_id).arg(suffix));
}

void QuestionPart::addCard(qreal x, const QString &number)
{
    addChild(poolBmp("SmallQBG"), {x, CardTop});
    addBadge(x + Inset, number);
}

void QuestionPart::addFoldingCard(const QString &number)
{
    m_foldingCard = addChild(new Sprite, {0, CardTop});
    m_foldingCard->addChild(poolBmp("BigQBG"));
    m_foldingCard->setMask(QRectF(0, 0, Folded, 700));
    // The end piece gets its resting place, 240 or 600, from the first fold(), which the
    // constructor starts through refresh().
    m_cardEnd = addChild(poolBmp("BigQBG2"), {0, CardTop});
    addBadge(Inset, number);
}

void QuestionPart::addBadge(qreal x, const QString &number)
{
    const QString benefit = QString::number(m_question->benefit_id);
    // Four answers leave the card no room for its sign, which the first one would cut.
    if (selector().rows < 4)
        addChild(poolBmp("QuestionSign" + benefit), {x + 90, 224});
    addChild(poolBmp("QuestionOverflow" + benefit), {x, 28});
    addChild(new MobileText(number, Typeface::GillSansBold, 24, Palette::White, 128, TextAlign::Center), {x, 34});
}

void QuestionPart::addQuestion(Sprite *parent, const QString &question, qreal x)
{
    parent->addChild(new MobileText(question, Typeface::GillSans, 32, Palette::DarkBlue, TextWidth), {x, 100});
}

void QuestionPart::addAnswer(Sprite *parent, QPointF pos)
{
    static constexpr std::pair<const char *, QString Question::*> Texts[] = {{"a_1", &Question::answer_1},
                                                                             {"a_2", &Question::answer_2},
                                                                             {"a_3", &Question::answer_3},
                                                                             {"a_4", &Question::answer_4}};
    // Taken before the button is appended, so it is the button's own index. It picks the text here
    // and the code in answer(), which makes the order of the addAnswer() calls matter. Texts has
    // room for four answers in all.
    const qsizetype index = m_answers.size();
    const auto &[suffix, own] = Texts[index];
    m_answers << parent->addChild(new ToggleButton(TextWidth, 100, text(suffix, *m_question.*own)), pos);
    onTap(m_answers.last(), [this, index] { answer(index); });
}

void QuestionPart::answer(qsizetype index)
{
    PacksModel::setQuestionValue(m_question->id, selector().codes[index]);
    // Answer 1 of a two-part question leads on to the second part, and stores 1 as the provisional
    // choice there.
    if (selector().twoParts && index == 1)
        m_pageForward();
    refresh();
}

void QuestionPart::refresh()
{
    const quint32 value = m_question->value;
    for (qsizetype index = 0; index < m_answers.size(); ++index) {
        const bool opensSecondPart = selector().twoParts && index == 1;
        // The opening answer stays lit for whatever is chosen in the second part. With the codes
        // 0, 1, 1, 2 and a value of 2, answers 1 and 3 are active; with a value of 0 only answer 0
        // is.
        m_answers[index]->setActive(opensSecondPart ? value > 0 : value == selector().codes[index]);
    }
    if (m_foldingCard)
        fold(value == 0);
}

void QuestionPart::fold(bool folded)
{
    m_secondPart->setVisible(!folded);
    const qreal goal = folded ? Folded : Unfolded;
    // Both start values are read now, so a card turned round in mid-slide goes on from where it
    // stands. Body and end share one goal, which closes the card at the end of the slide: from 240
    // to 600, half-way is 420.
    const auto slide = [this, goal, body = m_foldingCard->width(), end = m_cardEnd->x()](qreal progress) {
        m_foldingCard->setMask(QRectF(0, 0, std::lerp(body, goal, progress), 700));
        m_cardEnd->setX(std::lerp(end, goal, progress));
    };
    Tween::run(m_folding.renew(), 300ms, Tween::DefaultEasing, slide);
}
