#pragma once

#include "core/game_model.h"
#include "core/start_choices.h"
#include "core/statistics_keeper.h"

#include <QObject>
#include <QString>

#include <utility>

namespace vorpex {

// The game from start to quit, without a window: it reads the settings, chooses the language,
// the picture set and the skin, loads word lists with their progress, and writes the settings
// when the program quits. The windows show what it tells by signals and ask the player.
class GameSession : public QObject
{
    Q_OBJECT
public:
    // Gallows pictures are decoded at their designed size until a window gives the model a
    // loader for its screen; failures that play survives go to the error report.
    explicit GameSession(QObject *parent = nullptr);

    GameModel &game() { return m_game; }
    const GameModel &game() const { return m_game; }
    // The statistics of play, counted from the game as its words and games end.
    StatisticsKeeper &statistics() { return m_statistics; }

    // The name last entered in a top-ten list, offered at the next entry. Setting it writes the
    // settings file at once; throws an error that names the file when that fails.
    const QString &lastName() const { return m_lastName; }
    void setLastName(const QString &name);

    // Start-up: the settings file of the program folder is read, the language file, picture
    // set and skin chosen (the first start writes its choices back), and the list last played
    // (unless the player turned that off), else the list the language names, becomes the list
    // to play; it loads when loadWordListIfNeeded() is called. A step that fails is reported
    // and the others still run. A current skin that `skinFits` turns down is not taken.
    void start(const SkinCheck &skinFits = {});
    // The title of the current skin start() did not take, once; empty when it took it.
    QString takeRefusedSkin() { return std::exchange(m_refusedSkin, QString()); }

    const QString &settingsFile() const { return m_settingsFile; }
    const QString &languageFile() const { return m_languageFile; }
    const QString &skinFile() const { return m_skinFile; }
    // A language chosen by the player (the options dialog has written it to the settings).
    // While the list in play is a language's default list, the new language's default list
    // plays from the next word; a list the player opened stays.
    void setLanguageFile(const QString &path);
    // The list that plays from the next word, or empty.
    const QString &pendingWordList() const { return m_pendingList; }
    // Starts a word, from the list a language change has chosen when there is one.
    bool startWord();
    // A skin ticked by the player; the skin list keeps it.
    void setSkinFile(const QString &path);

    // The notice that the picture set in use has no pictures, in the language in force.
    QString noPicturesNotice(const QString &section, const QString &pattern) const;

    // Word lists. The letters file is looked for, and written, beside the list.
    bool isLoading() const { return m_loading; }
    // Loads the list to play unless one is loaded.
    void loadWordListIfNeeded();
    // Loads the list to play anew; nothing while a load runs.
    void loadWordList();
    // Plays another list; the same list again changes nothing. False when nothing was done.
    bool openWordList(const QString &path);
    // Stops a load at its next step: the list keeps what was read so far.
    void cancelLoading() { m_cancelled = true; }

    // The end of the program: the game in progress ends (its high-score check runs on
    // gameEnded) and the settings are written. Answers the write failures, each once.
    QStringList quit();

Q_SIGNALS:
    void languageFileChanged(const QString &path);
    void skinFileChanged(const QString &path);
    // A load that scans the list for its letters: the gauge's maximum, then its position.
    void loadingStarted(int maximum);
    void loadingProgressed(int position);
    void loadingFinished();
    // A list was loaded (or failed to load and left no list).
    void wordListLoaded();
    // The list last played could not be loaded at the start (reason: the error's message);
    // the language's list is loaded instead. Told once.
    void wordListNotReopened(const QString &list, const QString &reason);

private:
    void loadListInPlay();

    GameModel m_game;
    StatisticsKeeper m_statistics;
    QString m_lastName;
    QString m_settingsFile;
    QString m_languageFile;
    QString m_skinFile;
    QString m_refusedSkin;
    // The language's list, while the list reopened at the start has not been loaded yet.
    QString m_fallbackList;
    bool m_loading = false;
    bool m_cancelled = false;
    // Whether the list in play is the default list of a language, not one the player opened.
    bool m_playsDefaultList = true;
    QString m_pendingList;
};

} // namespace vorpex
