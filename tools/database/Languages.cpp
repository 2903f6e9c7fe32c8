#include "Steps.h"
#include "common/Texts.h"

void writeLanguages(const Content &content, Database &database)
{
    for (const TableRow &language : content.languages) {
        database.insert(
            "LANGUAGES",
            {{"id", language.integer("id")}, {"name", language.text("name")}, {"code", language.text("code")}});
    }

    // A text goes in as it is: it holds no backslash, so the application's cleaning of escapes leaves it alone.
    // Each form of a counted text goes in as "key[i]", and the rule that chooses among them under its header's name.
    const QStringList keys = textTableKeys();
    for (const LanguageTexts &language : readLanguages(content.folder)) {
        const auto insert = [&](const QString &key, const QString &text) {
            database.insert("TRANSLATIONS", {{"language_id", language.id}, {"key", key}, {"value", text}});
        };
        insert("Plural-Forms", language.pluralForms);
        for (const QString &key : keys) {
            if (const QString text = language.texts.value(key); !text.isEmpty())
                insert(key, text);
        }
        for (const auto &[key, forms] : language.counted.asKeyValueRange()) {
            for (qsizetype i = 0; i < forms.size(); ++i)
                insert(QString("%1[%2]").arg(key).arg(i), forms[i]);
        }
    }
}
