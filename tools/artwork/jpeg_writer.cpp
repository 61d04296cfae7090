/*
 * Turns a QImage into JPEG bytes in memory through libjpeg. encodeJpeg packs the pixels and passes
 * them to compress, which runs the library; if libjpeg reports an error, exitOnError stores its
 * text and jumps back into compress, and encodeJpeg then passes that text to fail().
 */
#include "jpeg_writer.h"

#include "platform/error.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace vorpex::art {

namespace {

struct ErrorManager
{
    // Must stay the first member: libjpeg knows only this part, and exitOnError casts its address
    // back to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void exitOnError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->message);
    // libjpeg expects its error handler never to return, so control leaves by this jump.
    std::longjmp(errors->jump, 1);
}

void ignoreMessage(j_common_ptr) {}

// longjmp skips destructors, so this function keeps only plain data alive across libjpeg
// calls; the caller owns the pixels and frees the output buffer.
bool compress(const unsigned char *rgb, int width, int height, int quality, unsigned char **out,
              unsigned long *outSize, char *message)
{
    jpeg_compress_struct info;
    ErrorManager errors;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = exitOnError;
    errors.base.output_message = ignoreMessage;
    // The jump target and handlers must be ready before jpeg_create_compress, which can itself
    // report an error.
    if (setjmp(errors.jump)) {
        std::strncpy(message, errors.message, JMSG_LENGTH_MAX);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = TRUE;
    // Equal sampling keeps colour at full resolution; the defaults would halve it and blur
    // coloured edges.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    const auto stride = size_t(width) * 3;
    while (info.next_scanline < info.image_height) {
        auto *row = const_cast<JSAMPROW>(rgb + stride * info.next_scanline);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

QByteArray encodeJpeg(const QImage &image, int quality)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::vector<unsigned char> pixels(size_t(rgb.width()) * size_t(rgb.height()) * 3);
    // Copied row by row because QImage pads rows to four bytes: three pixels take 9 bytes but
    // occupy 12.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(pixels.data() + size_t(y) * size_t(rgb.width()) * 3, rgb.constScanLine(y),
                    size_t(rgb.width()) * 3);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    const bool ok =
        compress(pixels.data(), rgb.width(), rgb.height(), quality, &buffer, &size, message);
    QByteArray bytes;
    if (ok)
        bytes = QByteArray(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    if (!ok)
        fail(u"JPEG encoding failed: " + QString::fromLocal8Bit(message));
    return bytes;
}

} // namespace vorpex::art
