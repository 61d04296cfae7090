// The picture loader: any file decodes or fails with an error, never worse. The first byte
// picks the kind (JPEG with each of its decoding settings, BMP, ICO); the rest is the file.
// The file also lies beside itself as its own double-resolution picture, which a screen of a
// higher device pixel ratio reads with the designed file's header.
#include "fuzz_support.h"

#include "platform/picture_loader.h"
#include "platform/picture_scale.h"

using namespace vorpex;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t choice = data[0];
    const QByteArrayView file(data + 1, qsizetype(size - 1));
    QString name;
    JpegSettings settings;
    switch (choice % 4) {
    case 0:
    case 1:
        name = QStringLiteral("fuzz.jpg");
        // The remaining bits choose every decoding setting.
        settings.grayscale = choice & 0x04;
        settings.bestQuality = choice & 0x08;
        settings.smoothing = choice & 0x10;
        settings.progressiveDisplay = choice & 0x20;
        settings.scaleDenominator = 1 << ((choice >> 6) & 3);
        break;
    case 2:
        name = QStringLiteral("fuzz.bmp");
        break;
    default:
        name = QStringLiteral("fuzz.ico");
        break;
    }
    const QString path = fuzz::scratchFile(name);
    fuzz::writeFile(path, file);
    fuzz::writeFile(doubleResolutionName(path), file);
    QSize designed;
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        try {
            const QImage image = loadPicture(path, settings, ratio);
            fuzz::check(!image.isNull(), "a loaded picture is not empty");
            fuzz::check(image.width() <= kMaxPictureSide && image.height() <= kMaxPictureSide,
                        "pictures stay within the size limit");
            if (ratio == 1)
                designed = image.size();
            else if (designed.isValid())
                fuzz::check(designedSizeOf(image) == designed,
                            "a picture covers the designed size at every ratio");
        } catch (const Error &) {
            fuzz::check(ratio == 1 || !designed.isValid(),
                        "a picture that loads at ratio 1 loads at every ratio");
        }
    }
    return 0;
}
