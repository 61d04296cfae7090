#pragma once

#include <QImage>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace vorpex {

// The file of stage n of a picture set: the pattern with its first "*" replaced by the
// number, or the number put in front of a pattern without "*".
QString GraphicFileName(const QString &pattern, int stage);

// The notice that the picture set in use has no pictures, in the language file's words: the
// set by its name in the settings file (its section when it has none), and on a second line
// the pattern its pictures are looked for by, cut at the front where it is long. A language
// file without the named notice gives its plain one.
QString noPicturesNotice(const QString &languageFile, const QString &settingsFile,
                         const QString &section, const QString &pattern);
// A long path cut at a separator near its front to at most maxLength characters, with "…"
// standing for the cut: the end, which tells one set from another, stays.
QString shortenedPath(const QString &path, qsizetype maxLength);

// Whether the picture of a stage is there.
using PictureExists = std::function<bool(int stage)>;

// One step of the drawing, on a wrong letter or a hint: the next picture shows, and when the
// picture after that one is missing the drawing is complete and the stage stays where it was.
struct StageAdvance
{
    int stage = 0; // the stage afterwards
    int shown = 0; // the picture to show
    bool complete = false;
};
StageAdvance advanceStage(int stage, const PictureExists &exists);

// The wrong letters a word can still take at a stage, the last of them losing it: the steps
// from the stage to the set's last picture. At least 1: a word at its last stage is lost by
// the next wrong letter.
int missesLeft(int stage, const PictureExists &exists);

// The pictures of the picture set in use. A file that exists but cannot be decoded is
// reported once and from then on counts as missing, so a guess that meets it still finishes.
class GallowsPictures
{
public:
    using Loader = std::function<QImage(const QString &file)>; // throws on failure
    using Reporter = std::function<void(const QString &message)>;

    GallowsPictures(Loader loader, Reporter reporter);
    // A loader for another screen: the pictures of the same files, decoded anew.
    void setLoader(Loader loader) { m_loader = std::move(loader); }

    void setPattern(const QString &pattern) { m_pattern = pattern; }
    const QString &pattern() const { return m_pattern; }

    bool exists(int stage) const;
    int missesLeft(int stage) const;
    // True once for a pattern that names no existing picture at all (the first stages are
    // looked for), so the player hears of it when a word starts rather than losing it at the
    // first wrong letter without a gallows.
    bool takeNoPicturesNotice();
    // The decoded picture of a stage, or none when it is missing or broken.
    std::optional<QImage> picture(int stage);

private:
    Loader m_loader;
    Reporter m_reporter;
    QString m_pattern;
    QSet<QString> m_broken;
    QSet<QString> m_noticed;
};

} // namespace vorpex
