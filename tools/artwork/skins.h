#pragma once

#include "skin_style.h"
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
    SkinStyle style;
    MainLayout layout;
};

SkinPlan defaultSkin();
SkinPlan parchmentSkin();

// Writes Skins/skins.ini and both skins with every picture and mask they name.
void writeSkins(const QString &appDir);

} // namespace vorpex::art
