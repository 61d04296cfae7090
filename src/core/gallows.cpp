/*
 * Works out the picture files of a set's stages, how far the drawing can still go, and what to say
 * when there are no pictures. The stage arithmetic takes the test for a picture as a function, and
 * GallowsPictures passes its own, which counts files that failed to load as missing. So a failed
 * load in picture() changes what later exists() and missesLeft() calls answer.
 */
#include "core/gallows.h"

#include "core/language_file.h"
#include "core/settings.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/profile_file.h"

namespace vorpex {

namespace {
// What the message box shows of a path on one line.
constexpr qsizetype kShownPathLength = 40;
} // namespace

QString noPicturesNotice(const QString &languageFile, const QString &settingsFile,
                         const QString &section, const QString &pattern)
{
    const QString messages = QString::fromUtf16(lng::Messages);
    const QString namedKey = QStringLiteral("The picture set \"%1\" has no pictures.");
    const QString plainKey = QStringLiteral("The picture set has no pictures.");
    const ProfileFile language = ProfileFile::readOnce(languageFile);
    QString text = language.readString(messages, namedKey, QString());
    if (text.isEmpty())
        text = language.readString(messages, plainKey, QString());
    // The keys are the English texts themselves, so the named one can stand in when the language
    // file has neither.
    if (text.isEmpty())
        text = namedKey;
    QString name = ProfileFile(settingsFile)
                       .readString(section, QString::fromUtf16(picture_set_keys::Name), {});
    if (name.isEmpty())
        name = section;
    return text.replace(QStringLiteral("%1"), name) + u'\n' +
           shortenedPath(pattern, kShownPathLength);
}

QString shortenedPath(const QString &path, qsizetype maxLength)
{
    if (path.size() <= maxLength || maxLength < 2)
        return path;
    const QChar ellipsis(0x2026);
    // One character goes to the ellipsis. For 50 characters and a limit of 40 the tail starts at
    // 11 or later, at the first separator from there, or at 11 itself when none follows.
    const qsizetype earliest = path.size() - (maxLength - 1);
    for (qsizetype i = earliest; i < path.size(); ++i) {
        if (path[i] == u'/' || path[i] == u'\\')
            return ellipsis + path.mid(i);
    }
    return ellipsis + path.mid(earliest);
}

QString GraphicFileName(const QString &pattern, int stage)
{
    const QString number = QString::number(stage);
    const qsizetype star = pattern.indexOf(u'*');
    if (star < 0)
        return number + pattern;
    QString name = pattern;
    name.replace(star, 1, number);
    return name;
}

StageAdvance advanceStage(int stage, const PictureExists &exists)
{
    const int next = stage + 1;
    // With pictures 0 to 6, a step from stage 4 shows 5 and moves there; a step from stage 5 shows
    // 6, finds no 7, and completes the drawing with the stage still 5.
    if (exists(next + 1))
        return {next, next, false};
    return {stage, next, true};
}

int missesLeft(int stage, const PictureExists &exists)
{
    // A set of thousands of pictures still answers at once; no player counts that far.
    constexpr int kCountedAtMost = 999;
    // Counts the same steps as advanceStage(): with pictures 0 to 6, stage 4 finds 6 but not 7 and
    // gives 2.
    int left = 1;
    while (left < kCountedAtMost && exists(stage + left + 1))
        ++left;
    return left;
}

GallowsPictures::GallowsPictures(Loader loader, Reporter reporter)
    : m_loader(std::move(loader)), m_reporter(std::move(reporter))
{
}

bool GallowsPictures::exists(int stage) const
{
    const QString file = GraphicFileName(m_pattern, stage);
    return !m_broken.contains(resolvePath(file)) && fileExists(file);
}

int GallowsPictures::missesLeft(int stage) const
{
    return vorpex::missesLeft(stage, [this](int n) { return exists(n); });
}

bool GallowsPictures::takeNoPicturesNotice()
{
    constexpr int kStagesLookedFor = 16;
    if (m_noticed.contains(m_pattern))
        return false;
    for (int stage = 0; stage < kStagesLookedFor; ++stage) {
        // Asks for the file alone, not exists(), so a set whose pictures are there but broken is
        // not announced as having none.
        if (fileExists(GraphicFileName(m_pattern, stage)))
            return false;
    }
    m_noticed.insert(m_pattern);
    return true;
}

std::optional<QImage> GallowsPictures::picture(int stage)
{
    if (!exists(stage))
        return std::nullopt;
    const QString file = GraphicFileName(m_pattern, stage);
    try {
        return m_loader(file);
    } catch (const Error &e) {
        // Marked before the report, so that a reporter leading back to this picture finds it
        // missing instead of failing again.
        m_broken.insert(resolvePath(file));
        m_reporter(e.message());
    }
    return std::nullopt;
}

} // namespace vorpex
