/*
 * Fills the window's texts from a language file and puts the notices together from them. read
 * starts from the English defaults and runs through a table of sections and member pointers, so
 * each default serves both as the key to look up and as the fallback. The other methods replace %1
 * in copies of the templates and leave the stored texts unchanged.
 */
#include "core/message_texts.h"

#include "core/gallows.h"
#include "core/language_file.h"
#include "platform/profile_file.h"

namespace vorpex {

MessageTexts MessageTexts::read(const ProfileFile &file)
{
    MessageTexts t;
    // A text added to MessageTexts needs a row here to be translated; without one it keeps its
    // English default. Two members may share one English text, as MsgLost and CapLost do, because
    // their sections keep the keys apart.
    const struct
    {
        const char16_t *section;
        QString MessageTexts::*text;
    } keys[] = {
        {lng::Messages, &MessageTexts::MsgNewGame},
        {lng::Messages, &MessageTexts::MsgQuit},
        {lng::Messages, &MessageTexts::MsgLost},
        {lng::Messages, &MessageTexts::MsgWon},
        {lng::Messages, &MessageTexts::MsgEnterName},
        {lng::Messages, &MessageTexts::MsgEmptyList},
        {lng::Messages, &MessageTexts::MsgNoWordFits},
        {lng::Messages, &MessageTexts::MsgQuitUnsaved},
        {lng::Messages, &MessageTexts::MsgListNotReopened},
        {lng::MsgCaption, &MessageTexts::CapNewGame},
        {lng::MsgCaption, &MessageTexts::CapQuit},
        {lng::MsgCaption, &MessageTexts::CapLost},
        {lng::MsgCaption, &MessageTexts::CapWon},
        {lng::MsgCaption, &MessageTexts::CapTop10},
        {lng::Buttons, &MessageTexts::TextNextWord},
        {lng::Buttons, &MessageTexts::TextGiveUp},
        {lng::Messages, &MessageTexts::MsgMissesLeft},
        {lng::Messages, &MessageTexts::MsgOneMissLeft},
        {lng::Messages, &MessageTexts::MsgLoadingWordList},
        {lng::Messages, &MessageTexts::FilterWordList},
        {lng::Messages, &MessageTexts::FilterTextDocument},
        {lng::Messages, &MessageTexts::FilterAllFiles},
        {lng::Messages, &MessageTexts::MsgResultWon},
        {lng::Messages, &MessageTexts::MsgResultLost},
        {lng::Messages, &MessageTexts::MsgHintCost},
    };
    for (const auto &k : keys) {
        // The member must still hold its English default here, which is why read begins with a
        // fresh MessageTexts: a text already translated would be looked up under the wrong key.
        const QString english = t.*(k.text);
        t.*(k.text) = file.readString(QString::fromUtf16(k.section), english, english);
    }
    return t;
}

QString MessageTexts::missesLeft(int left) const
{
    if (left == 1)
        return MsgOneMissLeft;
    // Unlike arg, replace accepts a translated text that has no %1 and leaves it as it is.
    return QString(MsgMissesLeft).replace(QStringLiteral("%1"), QString::number(left));
}

QString MessageTexts::listNotReopened(const QString &list) const
{
    // The notice box shows three lines: a long path gives way to the words.
    return QString(MsgListNotReopened).replace(QStringLiteral("%1"), shortenedPath(list, 40));
}

QString MessageTexts::resultLine(bool won, const QString &word, int scoreMove) const
{
    return QString(won ? MsgResultWon : MsgResultLost).replace(QStringLiteral("%1"), word) +
           QStringLiteral(" \u00B7 ") + MessageTexts::scoreMove(scoreMove);
}

QString MessageTexts::hintCost(int points) const
{
    return QString(MsgHintCost).replace(QStringLiteral("%1"), QString::number(points));
}

QString MessageTexts::scoreMove(int by)
{
    // The minus sign, not a hyphen: it lines up with the plus sign.
    if (by == 0)
        return QStringLiteral("\u00B10");
    // Widened before qAbs, since the smallest int has no positive counterpart in 32 bits. A move
    // of -40 gives the digits 40, and the sign goes in front below.
    const QString digits = QString::number(qAbs(qint64(by)));
    return (by > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + digits;
}

QStringList MessageTexts::wordListFilters() const
{
    return {FilterWordList + QStringLiteral(" (*.lst)"),
            FilterTextDocument + QStringLiteral(" (*.txt)"),
            FilterAllFiles + QStringLiteral(" (*)")};
}

MessageTexts MessageTexts::read(const QString &languageFile)
{
    return read(ProfileFile::readOnce(languageFile));
}

} // namespace vorpex
