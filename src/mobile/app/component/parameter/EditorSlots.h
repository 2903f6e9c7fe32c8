#pragma once

#include "mobile/app/vo/Records.h"
#include "mobile/core/ScreenMetrics.h"

class Sprite;

// Which editors a country gets on each screen, and where they stand.

enum class EditorKind { WindowSize, Comfort, Windows, Heating, Groundfloor };

struct EditorSlot
{
    EditorKind kind;
    qreal y = 0;

    bool operator==(const EditorSlot &) const = default;
};

struct EditorColumn
{
    QList<EditorSlot> editors; ///< top to bottom
    qreal height = 0;          ///< of the ground on which a finger can scroll them
};

/// The first parameter screen. On a tablet the offsets count from the middle of the display.
EditorColumn parameterEditors(const Country &country, AppType device);
EditorColumn phoneSettingsEditors(const Country &country);
/// The pages of the tablet's settings panel.
EditorColumn panelEditors(const Country &country);
inline constexpr qreal PanelPageHeight = 900;

/// Builds a column. One that shows no windows editor gets a hidden one, for the sake of its low-comfort rule.
Sprite *newEditors(const EditorColumn &column, bool isParams);
