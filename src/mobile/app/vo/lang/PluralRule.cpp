/*
 * Reads a Plural-Forms field into a small expression tree and evaluates it for a count.
 * PluralRule::read checks the field's length and shape, then lets the Parser fill the rule's node
 * list by recursive descent. Operands are stored before the node that uses them, so the root comes
 * last, and evaluation starts there. An empty optional stands for failure throughout: a syntax
 * error while parsing, a division by zero while evaluating.
 */
#include "mobile/app/vo/lang/PluralRule.h"

#include <QRegularExpression>

namespace {

/// Four times the longest rule of any language.
constexpr qsizetype LongestField = 400;
/// How deep the expression's tree may grow: far more than any language needs, far less than the stack allows.
constexpr int DeepestTree = 48;
/// Digits of a number in the expression, so that none overflows.
constexpr qsizetype LongestNumber = 9;

} // namespace

// Writes into the caller's node list, which must be empty at the start. A parser serves for one
// expression, since its position, nesting and error are not reset.
class PluralRule::Parser
{
public:
    Parser(QStringView text, std::vector<Node> &nodes)
        : m_text(text)
        , m_nodes(nodes)
    {
    }

    /// The root; none when the text is not a whole expression.
    std::optional<int> whole()
    {
        const std::optional<int> root = choice();
        skipBlanks();
        // A valid beginning is not enough: "n 1" parses n and is then refused at the 1.
        if (root && m_at != m_text.size())
            return fail("unexpected \"" + m_text.mid(m_at, 1).toString() + '"');
        return root;
    }

    QString error;

private:
    /// The operators of two operands by level, from the loosest binding to the tightest, as in C: ||, &&, equality,
    /// order, sum, product. Where one token starts another, the longer comes first.
    struct Binary
    {
        Op op;
        QStringView token;
        int level;
    };
    static constexpr Binary Binaries[] = {
        {Op::Or, u"||", 0},       {Op::And, u"&&", 1},         {Op::Equal, u"==", 2},
        {Op::NotEqual, u"!=", 2}, {Op::LessOrEqual, u"<=", 3}, {Op::GreaterOrEqual, u">=", 3},
        {Op::Less, u"<", 3},      {Op::Greater, u">", 3},      {Op::Add, u"+", 4},
        {Op::Subtract, u"-", 4},  {Op::Multiply, u"*", 5},     {Op::Divide, u"/", 5},
        {Op::Remainder, u"%", 5},
    };
    static constexpr int Levels = 6;

    // Both branches call choice again, so "a ? 0 : b ? 1 : 2" groups to the right as in C, without
    // parentheses.
    std::optional<int> choice()
    {
        const std::optional<int> condition = binary(0);
        if (!condition || !take(u"?"))
            return condition;
        const std::optional<int> yes = choice();
        if (!yes || !take(u":"))
            return yes ? fail("a \"?\" without its \":\"") : yes;
        const std::optional<int> no = choice();
        return no ? add(Op::Choice, {*condition, *yes, *no}) : no;
    }

    // Operands come from the next tighter level, so "n%10==1" becomes (n%10)==1. The loop makes
    // the tree so far the left operand, so "n-2-1" means (n-2)-1.
    std::optional<int> binary(int level)
    {
        if (level == Levels)
            return unary();
        std::optional<int> left = binary(level + 1);
        while (left) {
            const auto found = std::ranges::find_if(
                Binaries, [&](const Binary &each) { return each.level == level && lookingAt(each.token); });
            if (found == std::end(Binaries))
                break;
            take(found->token);
            const std::optional<int> right = binary(level + 1);
            left = right ? add(found->op, {*left, *right}) : right;
        }
        return left;
    }

    std::optional<int> unary()
    {
        // Each "(" and "!" passes through here, so this bounds the parser's own recursion through
        // them before any node exists. A failure skips the decrement below, which does no harm
        // because it ends the parse.
        if (++m_nesting > DeepestTree)
            return fail("nested too deeply");
        std::optional<int> node;
        if (take(u"!")) {
            if (const std::optional<int> operand = unary())
                node = add(Op::Not, {*operand});
        } else if (take(u"(")) {
            node = choice();
            if (node && !take(u")"))
                node = fail("a \"(\" without its \")\"");
        } else if (take(u"n")) {
            node = add(Op::N, {});
        } else {
            node = number();
        }
        --m_nesting;
        return node;
    }

    std::optional<int> number()
    {
        qsizetype end = m_at;
        // isDigit also accepts the digits of other scripts, hence the ASCII test. Blanks were
        // already skipped by the takes that failed in unary.
        while (end < m_text.size() && m_text[end].isDigit() && m_text[end].unicode() < 128)
            ++end;
        if (end == m_at)
            return fail(m_at < m_text.size() ? "unexpected \"" + m_text.mid(m_at, 1).toString() + '"'
                                             : "it ends early");
        if (end - m_at > LongestNumber)
            return fail("a number too long");
        const quint64 value = m_text.mid(m_at, end - m_at).toULongLong();
        m_at = end;
        return add(Op::Number, {}, value);
    }

    std::optional<int> add(Op op, std::initializer_list<int> operands, quint64 value = 0)
    {
        Node node{.op = op, .value = value};
        std::ranges::copy(operands, node.operands);
        // Long chains need this second limit, as they deepen the tree without nesting: "n+n+n" has
        // depth 3, and a sum of 49 terms is refused. Evaluation recurses once per level, so the
        // limit bounds its stack too.
        int depth = 1;
        for (const int operand : operands)
            depth = std::max(depth, m_depths[operand] + 1);
        if (depth > DeepestTree)
            return fail("nested too deeply");
        m_nodes.push_back(node);
        // Kept in step with m_nodes, so that one index serves both lists.
        m_depths.push_back(depth);
        return int(m_nodes.size()) - 1;
    }

    std::optional<int> fail(const QString &problem)
    {
        // The first problem is the one kept; later ones would only follow from it.
        if (error.isEmpty())
            error = problem;
        return std::nullopt;
    }

    void skipBlanks()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }

    bool lookingAt(QStringView token)
    {
        // The blanks stay skipped even when the token does not match.
        skipBlanks();
        if (!m_text.mid(m_at).startsWith(token))
            return false;
        // "<" is not the start of "<=", nor ">" of ">=", nor "!" of "!=".
        const QStringView rest = m_text.mid(m_at + token.size());
        return !(token.size() == 1 && QStringView(u"<>!=").contains(token[0]) && rest.startsWith('='));
    }

    bool take(QStringView token)
    {
        if (!lookingAt(token))
            return false;
        m_at += token.size();
        return true;
    }

    QStringView m_text;
    std::vector<Node> &m_nodes;
    std::vector<int> m_depths; ///< of each node's tree, numbers and n being 1
    qsizetype m_at = 0;
    int m_nesting = 0;
};

// The tree of "n != 1": it gives 0 for a count of 1 and 1 for any other.
PluralRule::PluralRule()
    : m_nodes{{.op = Op::N}, {.op = Op::Number, .value = 1}, {.op = Op::NotEqual, .operands = {0, 1}}}
{
}

std::optional<PluralRule> PluralRule::read(QStringView field, QString *error)
{
    // The lazy capture leaves a final ";" out of the expression, and the option lets the rule run
    // over several lines.
    static const QRegularExpression form(R"(^\s*nplurals\s*=\s*(\d{1,2})\s*;\s*plural\s*=(.*?);?\s*$)",
                                         QRegularExpression::DotMatchesEverythingOption);
    const auto failed = [&](const QString &problem) -> std::optional<PluralRule> {
        if (error)
            *error = problem;
        return std::nullopt;
    };
    if (field.size() > LongestField)
        return failed(QString("the rule is longer than %1 characters").arg(LongestField));
    const QRegularExpressionMatch match = form.match(field.toString());
    if (!match.hasMatch())
        return failed("the rule is not \"nplurals=N; plural=EXPRESSION;\"");

    PluralRule rule;
    rule.m_forms = match.captured(1).toInt();
    if (rule.m_forms < 1 || rule.m_forms > MostForms)
        return failed(QString("nplurals must lie between 1 and %1").arg(MostForms));
    // The constructor has put in the default tree. Left there, its nodes would shift the new
    // indices away from the parser's depths.
    rule.m_nodes.clear();
    // The parser reads a view of the matched text, so match must outlive it.
    Parser parser(match.capturedView(2), rule.m_nodes);
    if (!parser.whole())
        return failed("its expression: " + parser.error);
    return rule;
}

std::optional<quint64> PluralRule::evaluate(quint64 n) const
{
    return evaluate(int(m_nodes.size()) - 1, n);
}

int PluralRule::formFor(quint64 n) const
{
    const std::optional<quint64> form = evaluate(n);
    // With two forms, a result of 5 or a division by zero gives form 1.
    return form && *form < quint64(m_forms) ? int(*form) : m_forms - 1;
}

// Unsigned, as gettext computes it: what overflows wraps.
std::optional<quint64> PluralRule::evaluate(int index, quint64 n) const
{
    const Node &node = m_nodes[index];
    const auto operand = [&](int i) { return evaluate(node.operands[i], n); };
    switch (node.op) {
    case Op::Number:
        return node.value;
    case Op::N:
        return n;
    case Op::Not: {
        const std::optional<quint64> value = operand(0);
        return value ? std::optional<quint64>(!*value) : value;
    }
    case Op::Choice: {
        const std::optional<quint64> condition = operand(0);
        // The branch not taken is never evaluated, so a division by zero there does not matter.
        return condition ? operand(*condition ? 1 : 2) : condition;
    }
    case Op::And:
    case Op::Or: {
        // Only what decides is evaluated, so that "n != 0 && 10 / n" divides by no zero.
        const std::optional<quint64> left = operand(0);
        // A left side that is none, false for And or true for Or settles the result. In "n != 0 &&
        // 10 / n", a count of 0 stops at the left; a count of 5 goes on to 10 / 5 = 2, which the
        // next line turns into 1.
        const std::optional<quint64> decisive = !left || bool(*left) == (node.op == Op::Or) ? left : operand(1);
        return decisive ? std::optional<quint64>(*decisive != 0) : decisive;
    }
    default:
        break;
    }

    const std::optional<quint64> left = operand(0), right = operand(1);
    if (!left || !right)
        return std::nullopt;
    const quint64 a = *left, b = *right;
    switch (node.op) {
    case Op::Multiply:
        return a * b;
    case Op::Divide:
        return b ? std::optional(a / b) : std::nullopt;
    case Op::Remainder:
        return b ? std::optional(a % b) : std::nullopt;
    case Op::Add:
        return a + b;
    // For n = 0, "n-1" wraps to the largest 64-bit value, which formFor then maps to the last
    // form.
    case Op::Subtract:
        return a - b;
    case Op::Less:
        return a < b;
    case Op::LessOrEqual:
        return a <= b;
    case Op::Greater:
        return a > b;
    case Op::GreaterOrEqual:
        return a >= b;
    case Op::Equal:
        return a == b;
    case Op::NotEqual:
        return a != b;
    default:
        return std::nullopt;
    }
}
