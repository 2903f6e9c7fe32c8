#include "mobile/app/vo/lang/Lang.h"

#include <QHash>

namespace {

struct Field
{
    const char *name;
    QString Lang::*member;

    QString key() const
    {
        const QString text(name);
        return text.endsWith('_') ? text.chopped(1) : text;
    }
};

constexpr Field Fields[] = {
#define LANG_TEXT(field, english) {#field, &Lang::field},
#include "mobile/app/vo/lang/Texts.inc"
#undef LANG_TEXT
};

QString Lang::*memberOf(const QString &key)
{
    static const auto members = [] {
        QHash<QString, QString Lang::*> byKey;
        for (const Field &field : Fields)
            byKey.insert(field.key(), field.member);
        return byKey;
    }();
    return members.value(key);
}

} // namespace

QStringList Lang::keys()
{
    QStringList keys;
    for (const Field &field : Fields)
        keys << field.key();
    return keys;
}

QString Lang::text(const QString &key) const
{
    const auto member = memberOf(key);
    return member ? this->*member : QString();
}

void Lang::setText(const QString &key, const QString &text)
{
    if (const auto member = memberOf(key))
        this->*member = text;
}
