#pragma once

#include <QString>

#include <optional>
#include <vector>

/// How a language chooses among the forms of a counted text: the Plural-Forms rule of its gettext catalogue, as
/// "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);". The rule is read once
/// and holds no more than a few dozen operations, so it can be evaluated for any count without a limit on time.
class PluralRule
{
public:
    /// The most forms that any language has.
    static constexpr int MostForms = 6;

    /// What gettext assumes of a catalogue that states no rule: one form for 1, another for every other count.
    PluralRule();

    /// The rule of a Plural-Forms field; none, with the reason in `error`, when the field is too long or too
    /// deeply nested, names other than 1 to MostForms forms, or is not written in the C expressions of gettext.
    static std::optional<PluralRule> read(QStringView field, QString *error = nullptr);

    /// nplurals
    int forms() const { return m_forms; }
    /// What the expression gives for `n`; none where it divides by zero.
    std::optional<quint64> evaluate(quint64 n) const;
    /// The form for `n`, from 0 to forms() - 1: the last one where the expression gives none or one beyond it.
    int formFor(quint64 n) const;

private:
    enum class Op {
        Number,
        N,
        Not,
        Multiply,
        Divide,
        Remainder,
        Add,
        Subtract,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        Equal,
        NotEqual,
        And,
        Or,
        Choice
    };
    struct Node
    {
        Op op = Op::Number;
        quint64 value = 0; ///< of a number
        int operands[3] = {-1, -1, -1};
    };
    class Parser;

    std::optional<quint64> evaluate(int node, quint64 n) const;

    int m_forms = 2;
    std::vector<Node> m_nodes; ///< the root last
};
