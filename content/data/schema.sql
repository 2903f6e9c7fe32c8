-- The tables of myDB.db, which the application only reads. A flag is true when it holds 1.
-- Rows that the application takes "as stored" come in the order of their rowid.

CREATE TABLE LANGUAGES (id INTEGER PRIMARY KEY, name TEXT, code TEXT);

-- A counted text holds form i under the key "KEY[i]", and the language's rule among them is under "Plural-Forms".
CREATE TABLE TRANSLATIONS (language_id INTEGER, key TEXT, value);
CREATE INDEX TRANSLATIONS_language ON TRANSLATIONS (language_id);

CREATE TABLE COUNTRIES (
    id INTEGER PRIMARY KEY, name TEXT, _name TEXT, country_code TEXT,
    type INTEGER,                          -- 1 detailed options, 2 candidate products, 3 and 4 packs
    hasTripleDoubleOption, hasAllGlassEqualOption, hasHouseTypeOption, hasAircoOption,
    valuta TEXT, conversion REAL,          -- the money template, with * for the amount, and the currency factor
    pack_id INTEGER,                       -- the advised pack
    x REAL, y REAL,                        -- the top-left corner of the country's shape on its continent's map
    dbSolution1 INTEGER, dbSolution2 INTEGER, dbSolution3 INTEGER, isRatr
);
CREATE INDEX COUNTRIES_code ON COUNTRIES (country_code);

-- Climate regions, with the default window sizes and summer level.
CREATE TABLE NRV_REGIONS (
    id INTEGER PRIMARY KEY, n_size INTEGER, e_size INTEGER, s_size INTEGER, w_size INTEGER, s_id INTEGER
);

CREATE TABLE REGIONS (
    id INTEGER PRIMARY KEY, name TEXT, _name TEXT, region_code TEXT, nrv_region_id INTEGER, country_id INTEGER
);
CREATE INDEX REGIONS_country ON REGIONS (country_id, _name);

CREATE TABLE CITIES (id INTEGER PRIMARY KEY, name TEXT, _name TEXT, region_id INTEGER);
CREATE INDEX CITIES_region ON CITIES (region_id, _name);

CREATE TABLE HOUSE_TYPES (id INTEGER PRIMARY KEY, name TEXT, size INTEGER, country_id INTEGER);
CREATE INDEX HOUSE_TYPES_country ON HOUSE_TYPES (country_id, size);

CREATE TABLE PRODUCTS (
    id INTEGER PRIMARY KEY, name TEXT,
    color,                                 -- six hexadecimal digits
    url TEXT,                              -- the product code: picture key and page name
    window_type_id INTEGER, power INTEGER
);

-- One façade. Beyond the first three columns a row is keyed by the summer and winter levels (country
-- type 1), by the product and the future-windows code in `color` (type 2), or by the pack (types 3 and 4).
-- sgu and dgu are the present single and double glazing, nrv the proposed one.
CREATE TABLE RESULTS (
    nrv_region_id INTEGER, orientation_id INTEGER, size_id INTEGER,
    summer_id INTEGER, winter_id INTEGER, pack INTEGER, color INTEGER,
    product_id INTEGER, product_id_2 INTEGER, product_id_3 INTEGER,
    sgu_heating REAL, dgu_heating REAL, sgu_cooling REAL, dgu_cooling REAL,
    summer_comfort_sgu INTEGER, summer_comfort_dgu INTEGER,
    nrv_heating REAL, nrv_heating_2 REAL, nrv_heating_3 REAL, nrv_cooling REAL,
    summer_comfort_nrv_dgutgu INTEGER, summer_comfort_nrv_dgu INTEGER, summer_comfort_nrv_3 INTEGER
);
CREATE INDEX RESULTS_facade ON RESULTS (nrv_region_id, orientation_id, size_id);

CREATE TABLE HEATING_SETTINGS_COUNTRY (
    id INTEGER PRIMARY KEY, heating_id INTEGER, country_id INTEGER,
    price REAL, emmission REAL, conversion REAL, heating_yield REAL, cooling_yield REAL, price_coefficient REAL
);
CREATE INDEX HEATING_SETTINGS_key ON HEATING_SETTINGS_COUNTRY (country_id, heating_id);

CREATE TABLE BENEFITS (id INTEGER PRIMARY KEY, name TEXT, experience TEXT, app TEXT);

CREATE TABLE COUNTRYBENEFITS (id INTEGER PRIMARY KEY, country_id INTEGER, benefit_id INTEGER, position INTEGER);
CREATE INDEX COUNTRYBENEFITS_country ON COUNTRYBENEFITS (country_id);

CREATE TABLE PACKS (
    id INTEGER PRIMARY KEY, name TEXT, value INTEGER, country_id INTEGER, nrv_region_id INTEGER,
    lang_id INTEGER, description_EN TEXT, description_LANG TEXT, description_LANG2 TEXT
);
CREATE INDEX PACKS_country ON PACKS (country_id, value);

CREATE TABLE PACKBENEFITS (
    id INTEGER PRIMARY KEY, pack_id INTEGER, benefit_id INTEGER, value INTEGER, weight INTEGER
);
CREATE INDEX PACKBENEFITS_pack ON PACKBENEFITS (pack_id);

CREATE TABLE QUESTIONS (
    id INTEGER PRIMARY KEY, country_id INTEGER, benefit_id INTEGER, selector_type INTEGER,
    question_1 TEXT, question_2 TEXT, answer_1 TEXT, answer_2 TEXT, answer_3 TEXT, answer_4 TEXT, value INTEGER
);
CREATE INDEX QUESTIONS_country ON QUESTIONS (country_id, benefit_id);

-- The glazings of the acoustic simulator.
CREATE TABLE DBSOLUTIONS (
    id INTEGER PRIMARY KEY, name TEXT, url TEXT, ratr INTEGER, rw INTEGER, thickness INTEGER
);
