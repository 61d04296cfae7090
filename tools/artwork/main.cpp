// The artwork generator: draws every picture the game ships, the same way on every run.
//
//   vorpex_artwork --app DIR --about DIR [--icons DIR --icon-name NAME] [--preview DIR]
//
// --app writes the gallows pictures and the skins into the program folder, --about writes the
// about window's built-in pictures and their resource file, --icons writes the program's icon
// as an icon theme for installing, named NAME, --preview writes review composites (PNG) that
// are not shipped.

#include "about_art.h"
#include "gallows_scene.h"
#include "platform/error.h"
#include "preview.h"
#include "skins.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

struct Options
{
    QString appDir;
    QString aboutDir;
    QString previewDir;
    QString iconsDir;
    QString iconName;
};

bool parse(const QStringList &args, Options &options)
{
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (i + 1 >= args.size())
            return false;
        const QString &value = args.at(++i);
        if (arg == u"--app")
            options.appDir = value;
        else if (arg == u"--about")
            options.aboutDir = value;
        else if (arg == u"--preview")
            options.previewDir = value;
        else if (arg == u"--icons")
            options.iconsDir = value;
        else if (arg == u"--icon-name")
            options.iconName = value;
        else
            return false;
    }
    if (options.iconsDir.isEmpty() != options.iconName.isEmpty())
        return false;
    return !(options.appDir.isEmpty() && options.aboutDir.isEmpty() &&
             options.previewDir.isEmpty() && options.iconsDir.isEmpty());
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs no screen; the build runs this on machines without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Options options;
    if (!parse(QGuiApplication::arguments(), options)) {
        std::fputs("usage: vorpex_artwork [--app DIR] [--about DIR] [--icons DIR --icon-name NAME] "
                   "[--preview DIR]\n",
                   stderr);
        return 2;
    }
    try {
        if (!options.appDir.isEmpty()) {
            vorpex::art::writeGallowsPictures(options.appDir);
            vorpex::art::writeSkins(options.appDir);
        }
        if (!options.aboutDir.isEmpty())
            vorpex::art::writeAboutPictures(options.aboutDir);
        if (!options.iconsDir.isEmpty())
            vorpex::art::writeThemeIcons(options.iconsDir, options.iconName);
        if (!options.previewDir.isEmpty())
            vorpex::art::writePreviews(options.previewDir);
    } catch (const vorpex::Error &e) {
        std::fprintf(stderr, "vorpex_artwork: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
