#pragma once

#include "Content.h"
#include "Database.h"

// Each step fills some tables of the database, and throws a ContentError for a fault in its sources.

/// The languages, and the texts of the screens from content/texts.
void writeLanguages(const Content &content, Database &database);
void writeCountries(const Content &content, Database &database);
void writeHouseTypes(const Content &content, Database &database);
void writeHeating(const Content &content, Database &database);
/// Climate regions, regions and cities.
void writePlaces(const Content &content, Database &database);
/// The range, and the glazings of the simulator.
void writeProducts(const Content &content, Database &database);
/// The benefits, and each country's choice of benefits and questions.
void writeBenefits(const Content &content, Database &database);
void writePacks(const Content &content, Database &database);
void writeResults(const Content &content, Database &database);
