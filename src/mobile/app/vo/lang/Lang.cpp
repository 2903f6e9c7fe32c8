/*
 * Expands Texts.inc twice into tables that pair each field's name with its member pointer, one for
 * plain texts and one for counted texts. Reading and writing by key go through hashes built from
 * these tables on first use. Counted texts are read with the plural rule, which picks the form.
 */
#include "mobile/app/vo/lang/Lang.h"

#include "platform/base/Logging.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Drops one trailing underscore, so a field named default_ would answer to the key "default".
QString keyOf(const char *field)
{
    const QString text(field);
    return text.endsWith('_') ? text.chopped(1) : text;
}

struct Field
{
    const char *name;
    QString Lang::*member;
};

struct CountedField
{
    const char *name;
    CountedText Lang::*member;
};

constexpr Field Fields[] = {
#define LANG_TEXT(field, english) {#field, &Lang::field},
#define LANG_COUNTED(field, one, other)
#include "mobile/app/vo/lang/Texts.inc"
#undef LANG_TEXT
#undef LANG_COUNTED
};

constexpr CountedField CountedFields[] = {
#define LANG_TEXT(field, english)
#define LANG_COUNTED(field, one, other) {#field, &Lang::field},
#include "mobile/app/vo/lang/Texts.inc"
#undef LANG_TEXT
#undef LANG_COUNTED
};

template<class Table>
auto memberOf(const Table &fields, const QString &key)
{
    // The two tables differ in type, so each instantiation has a static hash of its own, filled by
    // its first call.
    static const auto members = [&] {
        QHash<QString, decltype(fields[0].member)> byKey;
        for (const auto &field : fields)
            byKey.insert(keyOf(field.name), field.member);
        return byKey;
    }();
    // An unknown key gives a null member pointer, which callers must test before use.
    return members.value(key);
}

template<class Table>
QStringList keysOf(const Table &fields)
{
    QStringList keys;
    for (const auto &field : fields)
        keys << keyOf(field.name);
    return keys;
}

QString Lang::*textMember(const QString &key)
{
    return memberOf(Fields, key);
}

CountedText Lang::*countedMember(const QString &key)
{
    return memberOf(CountedFields, key);
}

} // namespace

QStringList Lang::keys()
{
    return keysOf(Fields);
}

QStringList Lang::countedKeys()
{
    return keysOf(CountedFields);
}

QString Lang::text(const QString &key) const
{
    const auto member = textMember(key);
    return member ? this->*member : QString();
}

void Lang::setText(const QString &key, const QString &text)
{
    static const QRegularExpression formKey(QRegularExpression::anchoredPattern(R"((\w+)\[(\d)\])"));
    if (const auto member = textMember(key)) {
        this->*member = text;
    } else if (const QRegularExpressionMatch form = formKey.match(key); form.hasMatch()) {
        const auto counted = countedMember(form.captured(1));
        if (!counted)
            return;
        QStringList &forms = (this->*counted).forms;
        const qsizetype index = form.captured(2).toInt();
        // Forms must arrive in ascending order. After form 0 the list has one entry, so form 1 is
        // appended, but a form 2 arriving before it is dropped.
        if (index == 0)
            forms = {text};
        else if (index == forms.size())
            forms << text;
        else if (index < forms.size())
            forms[index] = text;
    }
}

void Lang::setPluralRule(const QString &rule, const QString &language)
{
    QString why;
    if (const std::optional<PluralRule> read = PluralRule::read(rule, &why)) {
        plurals = *read;
        return;
    }
    qCWarning(lcApp).noquote() << "The plural rule of the language" << language
                               << "is refused, and its counted texts keep the rule that they had:" << why;
}

QString Lang::counted(const CountedText &text, quint64 count, const QString &written) const
{
    // A text with fewer forms than the rule names falls back to its last: form 2 of a two-form
    // text reads form 1. With no forms at all the index is -1 and the result empty.
    const qsizetype form = std::min<qsizetype>(plurals.formFor(count), text.forms.size() - 1);
    if (form < 0)
        return {};
    return QString(text.forms[form]).replace("%n", written.isEmpty() ? QString::number(count) : written);
}
