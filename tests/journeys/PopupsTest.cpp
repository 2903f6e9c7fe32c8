/*
 * Drives popups in a tablet and a phone layout and checks the local web pages they can show. The
 * fixture owns the application; list callbacks append to `chosen` and the overlay's signal raises
 * `hidden`, so a test taps and then compares both. The page tests stand outside it: one is a table
 * of file names, the other loads a page and so must wait for the engine as well as advance the
 * application's clock.
 */
#include "mobile/app/view/popup/DDPopup.h"
#include "mobile/app/view/popup/Preloader.h"
#include "mobile/app/view/popup/SimplePopup.h"
#include "mobile/app/view/popup/WebviewPopup.h"
#include "mobile/core/view/OverlayManager.h"
#include "support/Pages.h"
#include "support/Testing.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Popups : public LayoutTest
{
protected:
    Popups()
    {
        QObject::connect(OverlayManager::overlay(), &OverlayManager::hidden, [this] { ++hidden; });
    }

    DDPopup *showList(quint32 rows)
    {
        QList<DDPopup::Option> options;
        for (quint32 id = 0; id < rows; ++id)
            options.append({id, QString("Row %1").arg(id)});
        showPopup(new DDPopup("Pick", options, 2, [this](quint32 id) { chosen << id; }));
        return app.find<DDPopup>();
    }

    AppDriver app{smallWorld(GetParam())};
    QList<quint32> chosen;
    int hidden = 0;
};

TEST_P(Popups, APickListReportsTapsButNotDrags)
{
    // The height is 145 plus 80 for each row: 3 rows give 145 + 240 = 385. Twenty would need 1745
    // and are cut to 705 on the phone (7 rows) or 1025 on the tablet (11 rows).
    EXPECT_EQ(showList(0)->panelHeight(), 145);
    EXPECT_EQ(showList(3)->panelHeight(), 385);
    EXPECT_EQ(showList(20)->panelHeight(), onPhone() ? 705 : 1025);

    app.tapText("Row 0");
    app.tapText("Row 1");
    app.tapText("Row 1");
    // Row 0 reports nothing, while a second tap on the row already selected is reported again.
    EXPECT_THAT(chosen, ElementsAre(1, 1));
    EXPECT_TRUE(app.find<ListItem>(1)->selected());
    EXPECT_FALSE(app.find<ListItem>(2)->selected());

    const ListItem *row = app.find<ListItem>(5);
    const QPointF start = AppDriver::centreOf(row);
    app.press(start);
    EXPECT_EQ(row->alpha(), 0.5);
    // Moving 200 with the finger down turns the press into a drag: the row's alpha returns to 1
    // and the release must not add 5 to `chosen`.
    app.move(start - QPointF(0, 200));
    EXPECT_EQ(row->alpha(), 1);
    app.release();
    app.advance(1s);
    app.tapText("Row 19");
    EXPECT_THAT(chosen, ElementsAre(1, 1, 19));
}

TEST_P(Popups, OnlyClosingAnOpenPopupIsAnnounced)
{
    showList(3);
    app.tap({5, 5});
    // The tap outside has already closed the list, so this second close must leave the count at 1.
    hidePopup();
    EXPECT_EQ(hidden, 1);
    EXPECT_THAT(chosen, IsEmpty());

    showList(3);
    // Changing the screen takes the popup away without the signal.
    app.show(Screen::Home);
    EXPECT_FALSE(app.has<DDPopup>());
    EXPECT_EQ(hidden, 1);

    showMessage("Title");
    EXPECT_EQ(app.find<SimplePopup>()->panelHeight(), 220);
    app.tapText("OK");
    EXPECT_EQ(hidden, 2);
}

TEST_P(Popups, TheWaitIndicatorBlocksTheScreenUntilItIsRemoved)
{
    Preloader *indicator = app.place(new Preloader(true));
    app.advance(2500ms);
    EXPECT_GT(app.framesDrawnIn(100ms), 0);
    EXPECT_THROW(app.tapText("Discover benefits"), std::runtime_error);

    indicator->remove();
    EXPECT_EQ(app.framesDrawnIn(100ms), 0) << "an idle screen draws no frames";
}

ON_TABLET_AND_PHONE(Popups);

TEST(LocalPages, TheFileFollowsCountryAndLanguage)
{
    const auto country = [](const char *code, quint32 type) {
        return std::make_shared<Country>(Country{.country_code = code, .type = type});
    };
    // The file is page plus language, with two exceptions among these rows: SHEET for BE in FR
    // without an anchor falls back to EN, and the anchor AREA for KO turns guide into QRM.
    const struct
    {
        const char *page;
        const char *anchor;
        Ref<Country> country;
        const char *language;
        const char *file;
    } cases[] = {
        {"guide", "", nullptr, "FR", "guide_FR.html"},
        {"guide", "AREA", country("KO", 2), "EN", "QRM_EN.html"},
        {"guide", "", country("KO", 2), "KO", "guide_KO.html"},
        {"SHEET", "", country("BE", 3), "FR", "SHEET_EN.html"},
        {"SHEET", "top", country("BE", 3), "FR", "SHEET_FR.html"},
        {"disclaimer", "", country("BE", 3), "FR", "disclaimer_FR.html"},
        {"SHEET", "", country("IT", 3), "IT", "SHEET_IT.html"},
        {"SHEET", "", country("DE", 1), "FR", "SHEET_FR.html"},
    };
    for (const auto &each : cases)
        EXPECT_EQ(WebviewPopup::fileFor(each.page, each.anchor, each.country, each.language), each.file);
}

TEST(LocalPages, OpenAtTheirAnchorHoweverLongTheyTakeToLoad)
{
    AppDriver app(smallWorld());
    // The anchor lies 3000 px down with as much height below it, so the page has room to scroll
    // there.
    writeTextFile(app.storagePath("disclaimer_EN.html"),
                  "<div style='height:3000px'></div><p id='tuv' style='height:3000px'>Seal");
    int loads = 0;
    QObject::connect(PageView::instance(), &WebView::complete, [&] { ++loads; });
    EXPECT_TRUE(PageView::instance()->requestedUrl().isEmpty()) << "the engine waits for the first page";

    showPage("disclaimer", "tuv");
    Clock::instance()->advance(1s); // long before the engine is up
    ASSERT_TRUE(waitUntil([] { return evaluateInPage("window.scrollY").toInt() > 2000; }));
    EXPECT_EQ(PageView::instance()->viewPort(), QRectF(65, 73, 894, 622));

    app.tap({1830, 100});
    EXPECT_FALSE(PageView::instance()->isAttached());

    // Counted before the tap, so that the wait ends on the second load and not on the first.
    const int before = loads;
    app.tapText("Disclaimer");
    ASSERT_TRUE(waitUntil([&] { return loads > before; }));
    EXPECT_EQ(evaluateInPage("window.scrollY").toInt(), 0) << "the same page opens at its top again";
}

} // namespace
