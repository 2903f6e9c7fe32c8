#include "Steps.h"

void writeLanguages(const Content &content, Database &database)
{
    for (const TableRow &language : content.languages) {
        database.insert(
            "LANGUAGES",
            {{"id", language.integer("id")}, {"name", language.text("name")}, {"code", language.text("code")}});
    }
}
