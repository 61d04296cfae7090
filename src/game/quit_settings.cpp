/*
 * Saves the word list and the game options one value at a time, gathers what went wrong, and then
 * decides whether the program may close. The failure list from the first function is what the
 * second takes: an empty list lets the quit go on without a question.
 */
#include "game/quit_settings.h"

#include "platform/error.h"
#include "platform/profile_file.h"

namespace vorpex {

QStringList writeSettingsAtQuit(ProfileFile &settings, const QString &wordListFile,
                                const OptionValues &options)
{
    const QString general = QStringLiteral("General");
    const QString section = QStringLiteral("Options");
    QStringList failures;
    // Each write is caught by itself, so one failing key doesn't keep the later ones from being
    // tried. Anything other than Error passes through.
    auto attempt = [&](const std::function<void()> &write) {
        try {
            write();
        } catch (const Error &e) {
            // Eight writes failing with the same message give one entry, not eight.
            if (!failures.contains(e.message()))
                failures.append(e.message());
        }
    };
    attempt([&] { settings.writeString(general, QStringLiteral("Wordlist"), wordListFile); });
    attempt([&] {
        settings.writeBool(section, QStringLiteral("SetWordLength"), options.SetWordLength);
    });
    const std::pair<const char16_t *, int> numbers[] = {
        {u"iMinWordLen", options.iMinWordLen},
        {u"iMaxWordLen", options.iMaxWordLen},
        {u"GradeOfDifficulty", options.GradeOfDifficulty},
        {u"iRightPoints", options.iRightPoints},
        {u"iWrongPoints", options.iWrongPoints}};
    for (const auto &[key, value] : numbers)
        attempt([&] { settings.writeInteger(section, QString::fromUtf16(key), value); });
    attempt([&] {
        settings.writeBool(section, QStringLiteral("AccentsAsPlain"), options.AccentsAsPlain);
    });
    return failures;
}

bool mayQuitAfterSettingsWrite(const QStringList &failures,
                               const std::function<void(const QString &message)> &report,
                               const std::function<bool()> &askQuitWithoutSaving)
{
    if (failures.isEmpty())
        return true;
    // The player reads the reasons before the question, whose answer alone decides.
    report(failures.join(u'\n'));
    return askQuitWithoutSaving();
}

} // namespace vorpex
