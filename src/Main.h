#pragma once

#include "mobile/app/model/Models.h"
#include "mobile/core/Globals.h"

class Bitmap;
class Sprite;
class Stage;

/// The entry object: constructing it starts the application on a stage, destroying it ends it.
/// It owns the services and the models, and scales the root so that all layout is in design units.
class Main : public QObject
{
public:
    Main(Stage &stage, const Config &config);
    ~Main() override;

private:
    void showLaunchPicture();
    void showProblem(const QString &problem);

    Globals m_globals;
    Models m_models;
    Sprite *m_root;
    Bitmap *m_launchPicture = nullptr;
};
