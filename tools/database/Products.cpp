/*
 * Copies the product range into PRODUCTS and the simulator's glazings into DBSOLUTIONS, one row
 * for each row of the sources. Some columns go by other names than their cells.
 */
#include "Steps.h"

#include <QRegularExpression>

void writeProducts(const Content &content, Database &database)
{
    // Anchored at both ends, so 1A2B3C passes, while FFF and #1A2B3C fail.
    const QRegularExpression colour("^[0-9A-Fa-f]{6}$");
    for (const TableRow &product : content.products) {
        if (!product.text("colour").contains(colour))
            product.fail("colour must be six hexadecimal digits");
        // The code of a product lands in url, and its number of panes, 1 to 3, serves directly as
        // the window type's id.
        database.insert("PRODUCTS",
                        {{"id", product.integer("id")},
                         {"name", product.text("name")},
                         {"color", product.text("colour")},
                         {"url", product.text("code")},
                         {"window_type_id", integerBetween(product, "panes", 1, 3)},
                         {"power", integerBetween(product, "power", 1, 99)}});
    }
    // The stem is the key of simulator.tsv and fills url here, as the code does for products.
    for (const TableRow &glazing : content.keyed("simulator.tsv", {"stem"}).withIds()) {
        database.insert("DBSOLUTIONS",
                        {{"id", glazing.integer("id")},
                         {"name", glazing.text("name")},
                         {"url", glazing.text("stem")},
                         {"ratr", glazing.integer("ratr")},
                         {"rw", glazing.integer("rw")},
                         {"thickness", glazing.integer("thickness")}});
    }
}
