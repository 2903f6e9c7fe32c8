#pragma once

#include "mobile/app/vo/Records.h"
#include "mobile/core/component/BasicButton.h"

/// One question of the wizard on its card, with two to four answers. The chosen one lives in the record.
/// A two-part question has a second card on a phone, and on a tablet a second half that unfolds.
class QuestionPart : public BasicComponent
{
public:
    /// `pageForward` runs when the second part of a two-part question is called for.
    QuestionPart(Ref<Question> question, qsizetype number, std::function<void()> pageForward);

private:
    struct Selector;

    void onDestroy() override { m_folding.end(); }

    const Selector &selector() const;
    QString text(const char *suffix, const QString &own) const;

    void addCard(qreal x, const QString &number);
    void addFoldingCard(const QString &number);
    void addBadge(qreal x, const QString &number);
    void addQuestion(Sprite *parent, const QString &question, qreal x);
    void addAnswer(Sprite *parent, QPointF pos);
    void answer(qsizetype index);
    void refresh();
    void fold(bool folded);

    Ref<Question> m_question;
    std::function<void()> m_pageForward;
    QList<BasicButton *> m_answers;
    Sprite *m_secondPart = nullptr;
    Sprite *m_foldingCard = nullptr;
    DisplayObject *m_cardEnd = nullptr;
    Lifetime m_folding;
};
