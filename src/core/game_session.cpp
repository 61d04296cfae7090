/*
 * Carries a game from the settings file to the final write, with no window of its own. start()
 * settles which list to play but reads none; loadWordList() does that later, wrapping
 * loadListInPlay() with a single fallback to the language's list. A load runs the event loop as it
 * goes, so other methods of the session can be entered halfway through it: m_loading turns a
 * second load away, and m_cancelled carries a cancel back into the scan. A list picked by a
 * language change waits in m_pendingList until startWord() takes it between words.
 */
#include "core/game_session.h"

#include "core/settings.h"
#include "core/start_choices.h"
#include "core/word_list.h"
#include "platform/error.h"
#include "platform/language_id.h"
#include "platform/paths.h"
#include "platform/picture_loader.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <utility>

namespace vorpex {

namespace {
// The progress of a list being scanned, told by the session's signals. The events that run at
// each step keep the windows answering; one of them may cancel the load.
class SessionProgress : public WordListProgress
{
public:
    SessionProgress(GameSession &session, const bool &cancelled)
        : m_session(session), m_cancelled(cancelled)
    {
    }
    void begin(qint64 total) override
    {
        // The gauge counts in ints; a giant file is counted in larger units.
        m_unit = std::max<qint64>(1, total / std::numeric_limits<int>::max() + 1);
        // A total of 5000000000 gives a unit of 2 + 1 = 3 and a maximum of 1666666666, which fits
        // an int; small totals keep the unit 1.
        Q_EMIT m_session.loadingStarted(int(total / m_unit));
    }
    bool step(qint64 consumed) override
    {
        Q_EMIT m_session.loadingProgressed(int(consumed / m_unit));
        return keepAnswering();
    }
    void finish(qint64 total) override
    {
        Q_EMIT m_session.loadingProgressed(int(total / m_unit));
        Q_EMIT m_session.loadingFinished();
    }
    bool keepAnswering() override
    {
        // The events run before the flag is read, so a cancel clicked during this very step
        // already stops the scan.
        QCoreApplication::processEvents();
        return !m_cancelled;
    }

private:
    GameSession &m_session;
    // A reference to the session's own flag: a copy would miss a cancel made while the load runs.
    const bool &m_cancelled;
    qint64 m_unit = 1;
};
} // namespace

GameSession::GameSession(QObject *parent)
    : QObject(parent), m_game([](const QString &file) { return loadPicture(file); },
                              [](const QString &message) { reportError(message); })
{
    // Before any window: a word is counted before its notice keeps the player waiting.
    m_statistics.follow(m_game);
}

void GameSession::start(const SkinCheck &skinFits)
{
    const QString folder = programFolder();
    m_settingsFile = SettingsFile::defaultPath();
    const SettingsFile file(m_settingsFile);
    Settings settings = file.read();
    m_languageFile = chooseLanguageFile(settings, file, folder, userLanguageId());
    const PictureSetChoice pictureSet = choosePictureSet(settings, file);
    m_game.setSettings(settings);
    m_game.setPictureSet(pictureSet.section, pictureSet.pattern);
    m_game.setDrawHistoryFile(settings::drawHistoryPath());
    m_statistics.open(settings::statisticsPath());
    m_lastName = settings.LastName;
    m_skinFile = chooseSkinFile(folder, skinFits, &m_refusedSkin);
    if (!fileExists(m_languageFile))
        m_languageFile = joinPath(folder, QStringLiteral("english.lng"));
    guarded([&] {
        const QString languageList = joinPath(folder, defaultWordListName(m_languageFile));
        m_game.setWordListFile(languageList);
        if (settings.ReopenWordlist && !settings.Wordlist.isEmpty() &&
            resolvePath(settings.Wordlist) != resolvePath(languageList)) {
            // The language's list is set first and the two members below change last, so a throw
            // from resolvePath() leaves the session on the default list.
            m_game.setWordListFile(settings.Wordlist);
            m_fallbackList = languageList;
            m_playsDefaultList = false;
        }
    });
}

void GameSession::setLanguageFile(const QString &path)
{
    m_languageFile = path;
    if (m_playsDefaultList) {
        guarded([&] {
            const QString list = joinPath(programFolder(), defaultWordListName(m_languageFile));
            // Going back to the language whose list is in play empties the pending list, so the
            // next word does not reload the same list.
            m_pendingList = list == m_game.WordListFile() ? QString() : list;
        });
    }
    Q_EMIT languageFileChanged(m_languageFile);
}

bool GameSession::startWord()
{
    if (!m_pendingList.isEmpty() && !m_loading && !m_game.isWordOpen()) {
        m_game.clearWordList();
        // The pending path is emptied before the load, so a list that fails to load is not tried
        // again at each new word.
        m_game.setWordListFile(std::exchange(m_pendingList, QString()));
        loadWordList();
    }
    return m_game.startWord();
}

void GameSession::setLastName(const QString &name)
{
    // Kept before the write, so the name is still offered in this run when the write throws.
    m_lastName = name;
    Settings values = m_game.settings();
    values.LastName = name;
    SettingsFile(m_settingsFile).write(values, &Settings::LastName);
}

void GameSession::setSkinFile(const QString &path)
{
    m_skinFile = path;
    Q_EMIT skinFileChanged(m_skinFile);
}

QString GameSession::noPicturesNotice(const QString &section, const QString &pattern) const
{
    return vorpex::noPicturesNotice(m_languageFile, m_settingsFile, section, pattern);
}

void GameSession::loadWordListIfNeeded()
{
    // A list that was loaded but holds no words is loaded again too.
    if (!m_game.hasWordList() || m_game.WordList().isEmpty())
        loadWordList();
}

bool GameSession::openWordList(const QString &path)
{
    if (m_loading || path.isEmpty() || path == m_game.WordListFile())
        return false;
    m_playsDefaultList = false;
    m_pendingList.clear();
    // Without a fallback, an error in the list the player chose reaches the caller instead of
    // bringing back the language's list.
    m_fallbackList.clear();
    m_game.clearWordList();
    m_game.setWordListFile(path);
    loadWordList();
    return true;
}

void GameSession::loadWordList()
{
    if (m_loading)
        return;
    // Only the first load of a reopened list falls back.
    const QString fallback = std::exchange(m_fallbackList, QString());
    if (fallback.isEmpty()) {
        loadListInPlay();
        return;
    }
    QString reason;
    try {
        loadListInPlay();
        return;
    } catch (const Error &e) {
        reason = e.message();
    }
    const QString reopened = m_game.WordListFile();
    m_game.setWordListFile(fallback);
    // From here a language change may replace the list again.
    m_playsDefaultList = true;
    Q_EMIT wordListNotReopened(reopened, reason);
    // Outside the try block: when the language's list fails as well, the error goes to the caller.
    loadListInPlay();
}

void GameSession::loadListInPlay()
{
    const QString path = m_game.WordListFile();
    m_game.clearWordList();
    m_loading = true;
    // A cancel left over from an earlier load would otherwise stop this one at its first step.
    m_cancelled = false;
    // Lowers the flag on a throw as well; otherwise no list could be loaded again.
    const auto done = qScopeGuard([this] { m_loading = false; });
    SessionProgress progress(*this, m_cancelled);
    const QString besideList = QFileInfo(resolvePath(path)).absolutePath();
    WordListContents contents = vorpex::loadWordList(
        path, LettersFolders(besideList, settings::ownLettersFolder()), &progress);
    // Still loading: the window answers while the words are counted, and starts nothing.
    m_game.setWordList(std::move(contents.words), contents.extraLetters, contents.alphabet,
                       [] { QCoreApplication::processEvents(); });
    // The guard has not run yet, so a slot called directly by this signal still finds isLoading()
    // true.
    Q_EMIT wordListLoaded();
}

QStringList GameSession::quit()
{
    // The game ends first, so settings changed by its gameEnded slots are among those written.
    m_game.quitGame();
    return SettingsFile(m_settingsFile).writeEach(m_game.settings(), SettingsFile::quitKeys());
}

} // namespace vorpex
