#pragma once

#include "support/AppDriver.h"

/// One picture of the gallery, taken in every layout that it exists in.
struct Scene
{
    enum Devices { Tablet = 1, Phone = 2, Both = Tablet | Phone };

    /// "<class>[-<state>]". Name the tablet's class: its twin's is found on a phone. A screen that only a phone has
    /// is named by its own class.
    QString name;
    AppSetup setup;
    /// Leads from the first screen to the picture.
    std::function<void(AppDriver &)> reach = {};
    Devices devices = Both;
};

/// A global of this type adds a family's scenes to the gallery.
struct Scenes
{
    Scenes(std::initializer_list<Scene> scenes) { all().append(scenes); }

    static QList<Scene> &all()
    {
        static QList<Scene> scenes;
        return scenes;
    }
};
