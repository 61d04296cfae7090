// Picture-set exchange files (*.hgf): any file imports without harm or is refused leaving the
// settings as they were; every set imported is listed behind the sets there before with the
// file's fields; a set exported and imported again is the same set; and an export onto the
// file either adds a set to it or, when it is no exchange file, leaves it as it was.
#include "fuzz_support.h"

#include "core/settings.h"
#include "dialogs/picture_set_list.h"
#include "platform/error.h"
#include "platform/profile_file.h"

using namespace vorpex;
namespace ps = picture_sets;

namespace {
const QByteArray kSettings = "[General]\r\nDefault Graphic=Graphic 1\r\n"
                             "[Graphic 1]\r\nName=Gallows\r\nFilename=/sets/gallows/g*.jpg\r\n"
                             "Author Name=Vorpex Team\r\nAuthor E-Mail=team@vorpex.example\r\n"
                             "[Graphic 2]\r\nName=Snowman\r\nFilename=/sets/snow/s*.jpg\r\n"
                             "Author Name=Vorpex Team\r\nAuthor E-Mail=team@vorpex.example\r\n";

// What a set of the exchange file becomes once imported, field by field: a bar becomes a
// blank, and, as in any value of a settings file, blanks at either end are not kept.
PictureSet importedFrom(const ProfileSection &set, const QString &folder)
{
    auto field = [&](const char16_t *key) {
        return set.value(QString::fromUtf16(key), ps::notEntered()).replace(u'|', u' ');
    };
    QString file = ps::fileNamePart(field(picture_set_keys::Filename));
    if (file == u"." || file == u"..")
        file.clear();
    return {field(picture_set_keys::Name).trimmed(), QString(folder + u'/' + file).trimmed(),
            field(picture_set_keys::AuthorName).trimmed(),
            field(picture_set_keys::AuthorMail).trimmed()};
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const QString folder = fuzz::scratch().path();
    const QString exchange = fuzz::scratchFile(QStringLiteral("sets.hgf"));
    const QString settingsPath = fuzz::scratchFile(QStringLiteral("vorpex.ini"));
    fuzz::writeFile(exchange, bytes);
    fuzz::writeFile(settingsPath, kSettings);
    const SettingsFile settings(settingsPath);
    const ps::Rows before = ps::read(settings, QStringLiteral("Graphic 1"));
    fuzz::check(before.sets.size() == 2, "the listed sets read");

    int added = 0;
    try {
        added = ps::importFile(settings, exchange);
    } catch (const Error &) {
        fuzz::check(fuzz::readFile(settingsPath) == kSettings, "a refused import changes nothing");
    }
    const ps::Rows after = ps::read(settings, QStringLiteral("Graphic 1"));
    fuzz::check(after.sets.size() == before.sets.size() + added, "every imported set is listed");
    fuzz::check(after.sets.mid(0, before.sets.size()) == before.sets, "listed sets stay");
    fuzz::check(after.ticked == 0, "the default set stays ticked");
    if (added > 0) {
        const QList<ProfileSection> sets = ProfileFile(exchange).readAllSections();
        fuzz::check(sets.size() == added, "one listed set per section of the file");
        for (qsizetype i = 0; i < sets.size(); ++i)
            fuzz::check(after.sets.at(before.sets.size() + i) == importedFrom(sets.at(i), folder),
                        "an imported set holds the file's fields");

        // The last set exported into a new file and imported again.
        const QString carried = fuzz::scratchFile(QStringLiteral("carried.hgf"));
        QFile::remove(carried);
        const int last = int(after.sets.size()) - 1;
        const ps::Export exported = ps::exportSet(settings, last, carried);
        fuzz::check(exported.outcome == ps::Export::Outcome::Created, "an export creates a file");
        fuzz::writeFile(settingsPath, kSettings);
        fuzz::check(ps::importFile(settings, carried) == 1, "an exported set imports");
        const PictureSet original = after.sets.at(last);
        const PictureSet again = ps::read(settings, QString()).sets.at(before.sets.size());
        fuzz::check(again.name == original.name && again.authorName == original.authorName &&
                        again.authorMail == original.authorMail &&
                        ps::fileNamePart(again.pattern) == ps::fileNamePart(original.pattern),
                    "an exported set imports as it was");
    }

    // An export onto the file.
    fuzz::writeFile(settingsPath, kSettings);
    ps::Export onto;
    try {
        onto = ps::exportSet(settings, 1, exchange);
    } catch (const Error &) {
        fuzz::check(fuzz::readFile(exchange) == bytes, "a failed export leaves the file");
        return 0;
    }
    if (onto.outcome == ps::Export::Outcome::NotExchangeFile) {
        fuzz::check(fuzz::readFile(exchange) == bytes, "a foreign file is left as it was");
        return 0;
    }
    const ProfileFile target(exchange);
    fuzz::check(target.readString(onto.section, QStringLiteral("Name"), QString()) ==
                    QStringLiteral("Snowman"),
                "the exported set is in the file");
    fuzz::check(target.readString(onto.section, QStringLiteral("Filename"), QString()) ==
                    QStringLiteral("s*.jpg"),
                "the exported set names its pictures without their folder");
    return 0;
}
