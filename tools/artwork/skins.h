#pragma once

#include "control_places.h"
#include "skin_style.h"
#include "window_art.h"
#include "window_layout.h"

#include <QString>

namespace vorpex::art {

// One installed skin: its look, where the main window's controls sit, and where its files go
// below the program's Skins folder.
struct SkinPlan
{
    QString title;         // the section name in the skin list
    QString folder;        // below Skins
    QString description;   // the description file's name inside the folder
    bool imported = false; // a ".sfn" file with its own [General] section
    bool listed = true;    // named in skins.ini; an unlisted skin waits to be imported
    SkinStyle style;
    MainLayout layout;
    WindowPlaces optionsPlaces = designedOptionsPlaces();
    WindowPlaces highScorePlaces = designedHighScorePlaces();
    WindowPlaces msgBoxPlaces = designedMsgBoxPlaces();
    // The windows' backgrounds; a skin with backgrounds of its own sets its painters.
    WindowArt (*mainArt)(const SkinStyle &, const MainLayout &) = mainWindowArt;
    WindowArt (*optionsArt)(const SkinStyle &) = optionsWindowArt;
    WindowArt (*highScoreArt)(const SkinStyle &) = highScoreWindowArt;
    WindowArt (*msgBoxArt)(const SkinStyle &) = msgBoxWindowArt;
};

SkinPlan defaultSkin();
SkinPlan parchmentSkin();

// Writes Skins/skins.ini and every shipped skin with every picture and mask it names.
void writeSkins(const QString &appDir);

} // namespace vorpex::art
