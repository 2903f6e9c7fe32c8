#pragma once

#include "mobile/app/component/wizard/Breadcrumbs.h"

/// What stands around the content of a screen: background, step bar, title, home and guide buttons.
/// A screen adds it first, at its own origin. It rebuilds itself when the display turns.
///
///     addChild(new ScreenFrame({.background = "Wizard", .step = Step::Packs, .subStep = SubStep::Choose}));
class ScreenFrame : public BasicComponent
{
public:
    /// Where the parts stand on a tablet, from the centre of the display.
    struct Places
    {
        QPointF bar;
        QPointF title;
        QPointF subtitle;
        QPointF guide;
    };

    struct Parts
    {
        /// Tablets only: the stem of the picture keys, as "Wizard" for "WizardPortraitBG".
        QString background = {};
        /// The step to highlight. Without one there is no step bar.
        std::optional<Step> step = {};
        /// The sub-step to highlight. Without one the bar has no second row.
        std::optional<SubStep> subStep = {};
        /// Under the step bar: at the left on a tablet, centred on a phone.
        QString title = {};
        /// Tablets only: a smaller line under the title.
        QString subtitle = {};
        /// The analytics action of a tap on the guide button, if it has one.
        QString guideAction = {};
        /// For a screen with places of its own. It is asked again when the display turns.
        Places (*places)() = nullptr;
    };

    explicit ScreenFrame(Parts parts);

    /// On a tablet, the room below the titles. The "PackInfo" backgrounds show it as a white sheet.
    static QRectF sheet();

private:
    void onShow() override;
    Places places() const;
    void build();
    void buildBar(Step step);
    void buildTitles();
    void buildCorners();

    Parts m_parts;
};

// The frame's parts, for a screen that places them itself.

/// The tablet background of that stem for the present orientation and platform, centred on the display.
Bitmap *newBackground(const QString &stem);
/// Makes a tap on `button` show the home screen.
BasicButton *leadingHome(BasicButton *button);
/// Makes a tap on `button` report `action`, if there is one, and open the guide.
BasicButton *openingGuide(BasicButton *button, const QString &action = {});

/// The place of a centred OverflowBottomButton of that width: on a tablet astride the sheet's lower edge.
QPointF bottomButtonPos(qreal width);
