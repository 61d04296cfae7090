// Skin descriptions (skin.ini): any description is looked at without harm, at both ratios,
// and what the look finds holds: a skin found too large is over its budget, a skin found sound
// is within it and its main window's background and outline load; an import lists the skin
// under its title, or leaves the list file as it was, and never lists one title twice.
// The description names pictures of a fixed skin folder: main.bmp (with main@2x.bmp),
// main.msk, small.msk (an outline too small to be a window's), big.bmp (a header of
// 8192 x 8192 pixels and nothing more), sub/small.bmp and note.bmp (text).
#include "fuzz_support.h"

#include "controls/mask_data.h"
#include "dialogs/skin_list.h"
#include "localisation/skin_description.h"
#include "platform/error.h"
#include "platform/file_reader.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegion>

using namespace vorpex;

namespace {
const QSize kBackground(64, 48);

QString skinsFolder()
{
    return fuzz::scratchFile(QStringLiteral("program/Skins"));
}

QString skinFolder()
{
    return skinsFolder() + QStringLiteral("/fuzz");
}

// The pictures are fixtures that the later checks rest on, so a failed save ends the process
// instead of letting inputs run against an incomplete folder.
void writePicture(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    if (!image.save(path, "BMP"))
        std::abort();
}

// A bitmap header that promises far more pixels than the file holds.
QByteArray hugeBitmapHeader()
{
    // 54 bytes are the 14-byte file header and the 40-byte info header, with no pixel data behind
    // them. Fields not set below stay zero.
    QByteArray header(54, '\0');
    // Writes the low bytes of a value, lowest first, as the bitmap format wants on any machine:
    // 8192 (0x2000) in four bytes becomes 00 20 00 00.
    auto put = [&](int at, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header[at + i] = char((value >> (8 * i)) & 0xff);
    };
    header[0] = 'B';
    header[1] = 'M';
    // The promised file size is 54 + 201326592 = 201326646 bytes, which still fits the four-byte
    // field.
    put(2, 54 + 8192u * 8192u * 3u, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, 8192, 4);
    put(22, 8192, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return header;
}

void makeSkinFolder()
{
    QDir().mkpath(skinFolder() + QStringLiteral("/sub"));
    writePicture(skinFolder() + QStringLiteral("/main.bmp"), kBackground);
    // At 128 x 96 pixels this covers the same 64 x 48 designed size at ratio 2.
    writePicture(skinFolder() + QStringLiteral("/main@2x.bmp"), kBackground * 2);
    writePicture(skinFolder() + QStringLiteral("/sub/small.bmp"), QSize(8, 8));
    fuzz::writeFile(skinFolder() + QStringLiteral("/main.msk"),
                    encodeMaskData(maskFromRegion(QRegion(QRect(QPoint(), kBackground)))));
    fuzz::writeFile(skinFolder() + QStringLiteral("/small.msk"),
                    encodeMaskData(maskFromRegion(QRegion(0, 0, 2, 2))));
    fuzz::writeFile(skinFolder() + QStringLiteral("/big.bmp"), hugeBitmapHeader());
    fuzz::writeFile(skinFolder() + QStringLiteral("/note.bmp"), "not a picture\r\n");
}

// Holds the fault finder against separate readings of the same description. The checks narrow:
// bytes that are no text must give a fault, a fault of size must agree with the budget, and only a
// skin without fault goes on to have its background and outline loaded.
void checkLook(const QString &skinFile, const QByteArray &bytes, qreal ratio)
{
    const std::optional<SkinFault> fault = findSkinFault(skinFile, ratio);
    if (fault)
        fuzz::check(!fault->file.isEmpty(), "a fault names its file");
    const ProfileFile description = ProfileFile::fromBytes(skinFile, bytes);
    const bool text = looksLikeText(bytes);
    if (!text) {
        fuzz::check(fault && fault->kind == SkinFault::Kind::MissingOrDamaged,
                    "a description that is no text is damaged");
        return;
    }
    const qint64 used = skinPictureBytes(description, skinFile, ratio);
    fuzz::check(used >= 0, "pictures take no less than nothing");
    // Checked in this direction only: a skin over its budget may be reported with another kind of
    // fault. That it may not pass as sound is checked below.
    if (fault && fault->kind == SkinFault::Kind::TooLarge)
        fuzz::check(used > skinPictureBudget(ratio), "a skin found too large is over its budget");
    if (fault)
        return;
    fuzz::check(used <= skinPictureBudget(ratio), "a sound skin is within its budget");
    const SkinSection main(skinFile, QStringLiteral("fMain"), ratio);
    QImage background;
    try {
        background = main.picture(QStringLiteral("Background"));
    } catch (const Error &) {
        fuzz::check(false, "a sound skin's background loads");
    }
    fuzz::check(!background.isNull(), "a sound skin's background is a picture");
    // Named as the windows find it: in any letter case.
    const FileContents mask = readRegularFile(
        resolvePath(main.fileOf(QStringLiteral("Background Mask"))), kMaxMaskFileBytes);
    fuzz::check(mask.isRead(), "a sound skin's outline reads");
    // The outline is measured in designed pixels, so the picture's own ratio is divided out: 128 x
    // 96 pixels at ratio 2 give a 64 x 48 window.
    const QSize designed = (QSizeF(background.size()) / background.devicePixelRatio()).toSize();
    fuzz::check(windowOutline(mask.bytes, QRect(QPoint(), designed)).has_value(),
                "a sound skin's outline fits its window");
}

// Imports up to three times into one fresh list: the description, the same description again, and
// a copy from another folder whose title differs only in letter case.
void checkImport(const QString &skinFile, const QByteArray &bytes)
{
    SkinList list(fuzz::scratchFile(QStringLiteral("program")));
    // The list file outlives an input, so it is removed first; otherwise titles listed by earlier
    // inputs would decide the outcome of this one.
    QFile::remove(list.listFile());
    list.createIfMissing();
    list.fill();
    const int listed = list.count();
    // Taken after the list is created and filled, so that a difference found later can only come
    // from the import.
    const QByteArray before = fuzz::readFile(list.listFile());
    const SkinImport result = list.importSkin(skinFile);
    if (!result.added()) {
        fuzz::check(fuzz::readFile(list.listFile()) == before, "a refused import changes nothing");
        return;
    }
    // The title is read from the input bytes and not from the list, which gives the row something
    // independent to be compared with.
    const QString title = ProfileFile::fromBytes(skinFile, bytes)
                              .readString(QStringLiteral("General"), QStringLiteral("Title"), {});
    fuzz::check(SkinList::isUsableTitle(title), "an added skin has a usable title");
    fuzz::check(list.count() == listed + 1, "an added skin is one more row");
    fuzz::check(list.selected() >= 0 && list.entries().at(list.selected()).title == title,
                "the added row is selected and shows the title");
    // Canonical paths are compared because the row may spell the same file differently.
    fuzz::check(QFileInfo(list.skinFileOf(list.selected())).canonicalFilePath() ==
                    QFileInfo(skinFile).canonicalFilePath(),
                "the added row names the description");

    const QByteArray listedBytes = fuzz::readFile(list.listFile());
    fuzz::check(list.importSkin(skinFile).outcome == SkinImport::Outcome::ListedAlready,
                "a listed description is not listed again");
    // The same title in other letters, from another folder.
    const QString copy = skinFolder() + QStringLiteral("/sub/copy.ini");
    // "Gallows" becomes "GALLOWS" and "GALLOWS" becomes "gallows". A title without letters, such
    // as "123", stays the same and still has to clash.
    QString otherTitle = title.toUpper() == title ? title.toLower() : title.toUpper();
    const QByteArray copyBytes = QByteArray("[General]\r\nTitle=") + otherTitle.toUtf8() +
                                 QByteArray("\r\n[fMain]\r\nBackground=../main.bmp\r\n");
    fuzz::writeFile(copy, copyBytes);
    const SkinImport again = list.importSkin(copy);
    const QString copyTitle =
        ProfileFile(copy).readString(QStringLiteral("General"), QStringLiteral("Title"), {});
    // Changing case does not always give an equal title: "ß" becomes "SS", which does not match it
    // even when case is ignored. The title must also read back from the copy as it was written.
    // Otherwise the copy may rightly be added.
    if (copyTitle == otherTitle && otherTitle.compare(title, Qt::CaseInsensitive) == 0)
        fuzz::check(again.outcome == SkinImport::Outcome::TitleTaken ||
                        again.outcome == SkinImport::Outcome::TitleRefused,
                    "a title in other letters is taken");
    // Applies to whatever title the copy has. The bytes compared were taken before the repeated
    // import, so a write by that one would show here too.
    if (!again.added())
        fuzz::check(fuzz::readFile(list.listFile()) == listedBytes,
                    "a refused import changes nothing");
    QFile::remove(copy);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    // Built once for the whole run; an input replaces skin.ini and, at most, adds and removes
    // sub/copy.ini.
    makeSkinFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString skinFile = skinFolder() + QStringLiteral("/skin.ini");
    fuzz::writeFile(skinFile, bytes);
    checkLook(skinFile, bytes, 1);
    checkLook(skinFile, bytes, 2);
    checkImport(skinFile, bytes);
    return 0;
}
