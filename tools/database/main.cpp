// build-database CONTENT_DIR FILE [POSITIONS]: makes the application's database from the tables of content/data.
// POSITIONS is the table that project-maps writes.

#include "Steps.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3 || arguments.size() > 4) {
        std::fputs("usage: build-database CONTENT_DIR FILE [POSITIONS]\n", stderr);
        return 2;
    }
    return runTool([&] {
        const Content content(arguments[1], arguments.value(3));
        Database database(content.path("schema.sql"));
        for (const auto step : {writeLanguages, writeCountries, writeHouseTypes, writeHeating, writePlaces,
                                writeProducts, writeBenefits, writePacks, writeResults})
            step(content, database);
        writeFile(arguments[2], database.finish());
    });
}
