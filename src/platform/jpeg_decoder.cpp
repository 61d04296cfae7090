#include "platform/jpeg_decoder.h"

#include "platform/picture_memory.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// jpeglib.h needs stdio first, and jerror.h needs the configuration jpeglib.h reads.
#include <jpeglib.h>

#include <jerror.h>

namespace vorpex {

namespace {

// libjpeg leaves by longjmp, which skips destructors: from setjmp to the end of decodeRaw, and in
// every callback, only plain data lives on the stack. Pixels go to plain pixel memory that the
// QImage takes over once libjpeg is done.

struct ErrorManager
{
    jpeg_error_mgr pub; // first member: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

struct RawPicture
{
    PixelMemory memory;
    int width;
    int height;
    int components;
    size_t stride;
    bool cmyk;
    bool adobeInverted;
    char message[JMSG_LENGTH_MAX];
};

ErrorManager *errorsOf(j_common_ptr cinfo)
{
    return reinterpret_cast<ErrorManager *>(cinfo->err);
}

[[noreturn]] void leaveWith(j_common_ptr cinfo, const char *reason)
{
    ErrorManager *errors = errorsOf(cinfo);
    std::snprintf(errors->message, sizeof errors->message, "%s", reason);
    std::longjmp(errors->jump, 1);
}

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    ErrorManager *errors = errorsOf(cinfo);
    cinfo->err->format_message(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings about damaged picture data would otherwise let a half-grey picture through.
// Oddities in the metadata stay warnings.
void emitMessage(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return;
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        errorExit(cinfo);
    default:
        ++cinfo->err->num_warnings;
    }
}

void outputMessage(j_common_ptr) {}

// Each scan of a progressive file costs a pass over the whole coefficient buffer, so a file of
// thousands of tiny scans would keep the decoder busy for minutes.
void progressMonitor(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxJpegScans)
        leaveWith(cinfo, "the picture has more than 100 scans");
}

void readRows(j_decompress_ptr cinfo, RawPicture *out)
{
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = out->memory.pixels + size_t(cinfo->output_scanline) * out->stride;
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1)
            leaveWith(reinterpret_cast<j_common_ptr>(cinfo), "the picture data ends early");
    }
}

int validDenominator(int denominator)
{
    return denominator == 2 || denominator == 4 || denominator == 8 ? denominator : 1;
}

bool decodeRaw(const unsigned char *data, unsigned long size, const JpegSettings *settings,
               RawPicture *out)
{
    jpeg_decompress_struct cinfo = {};
    ErrorManager errors = {};
    jpeg_progress_mgr progress = {};
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = errorExit;
    errors.pub.emit_message = emitMessage;
    errors.pub.output_message = outputMessage;
    progress.progress_monitor = progressMonitor;
    out->memory = {};

    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        releasePixels(out->memory);
        out->memory = {};
        std::memcpy(out->message, errors.message, sizeof out->message);
        return false;
    }

    jpeg_create_decompress(&cinfo);
    cinfo.progress = &progress;
    // Decoding never needs more than a full coefficient buffer of the largest picture allowed.
    cinfo.mem->max_memory_to_use = 1024L * 1024L * 1024L;
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);

    const auto common = reinterpret_cast<j_common_ptr>(&cinfo);
    if (cinfo.image_width > unsigned(kMaxPictureSide) ||
        cinfo.image_height > unsigned(kMaxPictureSide))
        leaveWith(common, "the picture is larger than 8192 x 8192 pixels");

    out->cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    out->adobeInverted = cinfo.saw_Adobe_marker;
    if (out->cmyk)
        cinfo.out_color_space = JCS_CMYK;
    else
        cinfo.out_color_space = settings->grayscale ? JCS_GRAYSCALE : JCS_RGB;
    cinfo.dct_method = settings->bestQuality ? JDCT_ISLOW : JDCT_IFAST;
    cinfo.scale_num = 1;
    cinfo.scale_denom = unsigned(validDenominator(settings->scaleDenominator));
    cinfo.do_fancy_upsampling = settings->smoothing ? TRUE : FALSE;
    cinfo.do_block_smoothing = settings->smoothing ? TRUE : FALSE;
    cinfo.buffered_image =
        settings->progressiveDisplay && jpeg_has_multiple_scans(&cinfo) ? TRUE : FALSE;
    // A large colour picture comes straight in the pixel format of the screen: no conversion
    // when it is painted, and its memory in huge pages.
    if (cinfo.out_color_space == JCS_RGB) {
        jpeg_calc_output_dimensions(&cinfo);
        if (size_t(cinfo.output_width) * size_t(cinfo.output_height) * 4 >= kLargePictureBytes)
            cinfo.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    }

    jpeg_start_decompress(&cinfo);

    out->width = int(cinfo.output_width);
    out->height = int(cinfo.output_height);
    out->components = cinfo.output_components;
    const unsigned long long rowBytes =
        (unsigned long long)cinfo.output_width * (unsigned long long)cinfo.output_components;
    out->stride = size_t((rowBytes + 3) & ~3ULL);
    out->memory = allocatePixels(out->stride * size_t(out->height));
    if (!out->memory.pixels)
        leaveWith(common, "not enough memory for the picture");

    if (cinfo.buffered_image) {
        // The file is in memory as a whole, so the only pass worth showing is the last one:
        // take in every scan, then output once at the final scan.
        int status = JPEG_SUSPENDED;
        do {
            status = jpeg_consume_input(&cinfo);
            progressMonitor(common);
        } while (status != JPEG_REACHED_EOI && status != JPEG_SUSPENDED);
        jpeg_start_output(&cinfo, cinfo.input_scan_number);
        readRows(&cinfo, out);
        jpeg_finish_output(&cinfo);
    } else {
        readRows(&cinfo, out);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// Plain data only, as in decodeRaw.
bool readOutputSize(const unsigned char *data, unsigned long size, int denominator, unsigned *width,
                    unsigned *height)
{
    jpeg_decompress_struct cinfo = {};
    ErrorManager errors = {};
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = errorExit;
    errors.pub.emit_message = emitMessage;
    errors.pub.output_message = outputMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.scale_num = 1;
    cinfo.scale_denom = unsigned(validDenominator(denominator));
    jpeg_calc_output_dimensions(&cinfo);
    *width = cinfo.output_width;
    *height = cinfo.output_height;
    jpeg_destroy_decompress(&cinfo);
    return true;
}

QImage rgbFromCmyk(const RawPicture &raw)
{
    QImage image(raw.width, raw.height, QImage::Format_RGB888);
    for (int y = 0; y < raw.height; ++y) {
        const unsigned char *in = raw.memory.pixels + size_t(y) * raw.stride;
        uchar *rgb = image.scanLine(y);
        for (int x = 0; x < raw.width; ++x, in += 4, rgb += 3) {
            // Adobe's writers store the ink amounts inverted.
            const int k = raw.adobeInverted ? in[3] : 255 - in[3];
            for (int c = 0; c < 3; ++c) {
                const int ink = raw.adobeInverted ? in[c] : 255 - in[c];
                rgb[c] = uchar(ink * k / 255);
            }
        }
    }
    return image;
}

} // namespace

QImage decodeJpeg(QByteArrayView bytes, const JpegSettings &settings, QString *error)
{
    RawPicture raw = {};
    if (!decodeRaw(reinterpret_cast<const unsigned char *>(bytes.data()),
                   static_cast<unsigned long>(bytes.size()), &settings, &raw)) {
        if (error)
            *error = QString::fromLatin1(raw.message);
        return QImage();
    }
    if (raw.cmyk) {
        QImage image = rgbFromCmyk(raw);
        releasePixels(raw.memory);
        return settings.grayscale ? image.convertToFormat(QImage::Format_Grayscale8) : image;
    }
    const QImage::Format format = raw.components == 1   ? QImage::Format_Grayscale8
                                  : raw.components == 4 ? QImage::Format_RGB32
                                                        : QImage::Format_RGB888;
    return pictureOn(raw.memory, raw.width, raw.height, qsizetype(raw.stride), format);
}

QSize jpegOutputSize(QByteArrayView bytes, const JpegSettings &settings)
{
    unsigned width = 0;
    unsigned height = 0;
    if (!readOutputSize(reinterpret_cast<const unsigned char *>(bytes.data()),
                        static_cast<unsigned long>(bytes.size()), settings.scaleDenominator, &width,
                        &height) ||
        width > unsigned(kMaxPictureSide) || height > unsigned(kMaxPictureSide))
        return QSize();
    return QSize(int(width), int(height));
}

} // namespace vorpex
