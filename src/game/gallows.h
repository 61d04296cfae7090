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

// The pictures of the picture set in use. A file that exists but cannot be decoded is
// reported once and from then on counts as missing, so a guess that meets it still finishes.
class GallowsPictures
{
public:
    using Loader = std::function<QImage(const QString &file)>; // throws on failure
    using Reporter = std::function<void(const QString &message)>;

    GallowsPictures(Loader loader, Reporter reporter);

    void setPattern(const QString &pattern) { m_pattern = pattern; }
    const QString &pattern() const { return m_pattern; }

    bool exists(int stage) const;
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
