#pragma once

#include <QSize>

enum class AppType { Tablet, Smartphone };
enum class Orientation { Landscape, Portrait };

/// The layout that a screen gets, and how many of its pixels make one design unit.
struct ScreenMetrics
{
    AppType appType = AppType::Tablet;
    qreal scaleFactor = 1;

    static ScreenMetrics of(QSize resolution, qreal dpi, int stageHeight);
};
