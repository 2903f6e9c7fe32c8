/*
 * Checks how a gettext plural header is read and applied. PluralRule::read turns the text into a
 * rule or refuses it with a reason, and formFor then picks the form for a number. The first test
 * compares the forms over a fixed row of numbers, and the second goes through texts that must be
 * refused.
 */
#include "mobile/app/vo/lang/PluralRule.h"

#include <gmock/gmock.h>

namespace {

/// The forms that a rule chooses for 0 to 12, 21, 101 and 111.
std::vector<int> formsOf(const PluralRule &rule)
{
    std::vector<int> forms;
    // Beyond 12, the numbers tell n%100 from n: 101 leaves 1 like 1 itself, while 111 leaves 11.
    for (const quint64 n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 101, 111})
        forms.push_back(rule.formFor(n));
    return forms;
}

TEST(PluralRule, FollowsTheOperatorsOfCWithTheirPrecedence)
{
    const struct
    {
        const char *field;
        // Comparisons count as 0 or 1 and can be added: in !(n <= 1) + (n >= 10), 5 gives 1 and 12
        // gives 2. In 1 / (n % 3), 21 divides by zero and gets the last form, 2.
        std::vector<int> forms; // for 0 to 12, 21, 101 and 111
    } cases[] = {
        {"nplurals=2; plural=(n != 1);", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {" nplurals = 2 ; plural = n>1 ", {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"nplurals=1; plural=0;", std::vector<int>(16, 0)},
        // Slovenian's four forms: || binds looser than &&, == than %, and ?: is read from the right.
        {"nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3);",
         {3, 0, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 3}},
        {"nplurals=3; plural=!(n <= 1) + (n >= 10) * 1 - 0;", {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}},
        {"nplurals=2; plural=n / 10 == 0 && !!n;", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        // The right of && is left alone when the left decides, so nothing divides by zero here.
        {"nplurals=2; plural=n != 0 && 10 / n == 5;", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // What divides by zero or gives a form that the language lacks gives its last one.
        {"nplurals=3; plural=1 / (n % 3);", {2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 2, 0, 2}},
        {"nplurals=3; plural=n;", {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const auto &each : cases) {
        const std::optional<PluralRule> rule = PluralRule::read(QString(each.field));
        ASSERT_TRUE(rule) << each.field;
        EXPECT_EQ(formsOf(*rule), each.forms) << each.field;
    }
    // A default rule must act like n != 1, with form 0 for 1 alone.
    EXPECT_EQ(formsOf(PluralRule()), formsOf(*PluralRule::read(u"nplurals=2; plural=(n != 1);")))
        << "without a rule, gettext's";
}

TEST(PluralRule, RefusesWhatItCannotReadWholeWithTheReason)
{
    // About 140 characters long, so it stays under the limit of 400 and is refused for its depth.
    const QString deep = "nplurals=2; plural=" + QString(60, '(') + 'n' + QString(60, ')') + ';';
    // The chain has no parentheses, yet sixty additions in a row count as nesting too.
    QString chain = "nplurals=2; plural=n";
    for (int i = 0; i < 60; ++i)
        chain += "+1";
    const struct
    {
        QString field;
        const char *problem;
    } cases[] = {
        {"plural=(n != 1);", "is not \"nplurals=N; plural=EXPRESSION;\""},
        {"nplurals=0; plural=0;", "between 1 and 6"},
        {"nplurals=7; plural=n;", "between 1 and 6"},
        {"nplurals=2; plural=(n != 1;", "a \"(\" without its \")\""},
        {"nplurals=2; plural=n ? 1;", "a \"?\" without its \":\""},
        {"nplurals=2; plural=n = 1;", "unexpected \"=\""},
        {"nplurals=2; plural=n & 1;", "unexpected \"&\""},
        {"nplurals=2; plural=n != ;", "it ends early"},
        {"nplurals=2; plural=x;", "unexpected \"x\""},
        {"nplurals=2; plural=n > 1 n;", "unexpected \"n\""},
        {"nplurals=2; plural=n > 12345678901;", "a number too long"},
        {deep, "nested too deeply"},
        {chain, "nested too deeply"},
        {"nplurals=2; plural=" + QString(400, ' ') + "n;", "longer than 400 characters"},
    };
    for (const auto &each : cases) {
        QString error;
        EXPECT_FALSE(PluralRule::read(each.field, &error)) << qPrintable(each.field);
        // Compares a part of the message, so the wording around it may change.
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(each.problem)) << qPrintable(each.field);
    }
}

} // namespace
