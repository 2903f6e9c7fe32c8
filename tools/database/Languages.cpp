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
    const QStringList keys = textTableKeys();
    for (const LanguageTexts &language : readLanguages(content.folder)) {
        for (const QString &key : keys) {
            if (const QString text = language.texts.value(key); !text.isEmpty())
                database.insert("TRANSLATIONS", {{"language_id", language.id}, {"key", key}, {"value", text}});
        }
    }
}
