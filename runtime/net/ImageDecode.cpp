/*
 * Turns PNG or JPEG bytes into a BitmapData of premultiplied 0xAARRGGBB words. decode picks the
 * decoder from the leading bytes, never from a name or type. Each decoder reads the header first
 * and refuses a bad size before it allocates pixels. Every failure returns null through fail,
 * which also fills `why` when the caller passed one.
 */
#include "runtime/net/ImageDecode.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace rt {

namespace {

std::shared_ptr<BitmapData> fail(std::string* why, const std::string& message) {
    if (why) *why = message;
    return nullptr;
}

// Both sides must lie in 1..kMaxSide. At 4096 by 4096 that is 16,777,216 pixels, or 64 MiB of
// 4-byte words.
bool sizeAllowed(long w, long h) {
    return w > 0 && h > 0 && w <= ImageDecode::kMaxSide && h <= ImageDecode::kMaxSide;
}

std::shared_ptr<BitmapData> decodePng(const std::string& bytes, std::string* why) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return fail(why, std::string("PNG: ") + image.message);
    if (!sizeAllowed(image.width, image.height)) {
        png_image_free(&image);
        return fail(why, "PNG: picture too large");
    }
    // With RGBA requested, libpng converts any colour type and bit depth to 8-bit R, G, B, A.
    // PNG_IMAGE_SIZE is then width * height * 4 bytes for the default stride 0.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return fail(why, std::string("PNG: ") + image.message);
    }
    auto out = std::make_shared<BitmapData>();
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->pixels.resize(static_cast<std::size_t>(out->width) * out->height);
    // Rounds c*a/255 to the nearest value. For c = 200 and a = 128, (25600 + 127) / 255 gives 100.
    // An a of 255 leaves c unchanged, and an a of 0 gives 0.
    const auto premultiply = [](std::uint32_t c, std::uint32_t a) { return (c * a + 127) / 255; };
    for (std::size_t i = 0; i < out->pixels.size(); ++i) {
        const png_byte* p = &rgba[i * 4];
        const std::uint32_t a = p[3];
        out->pixels[i] = a << 24 | premultiply(p[0], a) << 16 | premultiply(p[1], a) << 8 | premultiply(p[2], a);
    }
    return out;
}

// mgr must stay the first member. libjpeg holds only a pointer to mgr, and jpegFail casts that
// pointer back to the whole struct.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// This is the error_exit hook, which libjpeg expects never to return. It saves the library's text
// and jumps back to decodeJpeg's setjmp.
void jpegFail(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

// Everything with a destructor is created before setjmp, so the jump back skips no C++ clean-up.
std::shared_ptr<BitmapData> decodeJpeg(const std::string& bytes, std::string* why) {
    auto out = std::make_shared<BitmapData>();
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    err.mgr.emit_message = jpegQuiet;
    err.message[0] = '\0';
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return fail(why, std::string("JPEG: ") + err.message);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!sizeAllowed(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return fail(why, "JPEG: picture too large");
    }
    static_assert(std::endian::native == std::endian::little);
    // Little-endian B, G, R, A bytes are the 0xAARRGGBB words a Bitmap holds; JPEG is opaque, so nothing
    // needs premultiplying.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    out->width = static_cast<int>(info.output_width);
    out->height = static_cast<int>(info.output_height);
    out->pixels.resize(static_cast<std::size_t>(out->width) * out->height);
    while (info.output_scanline < info.output_height) {
        // Each scanline is written straight into its row. Row y starts at word y * width, and BGRA
        // output fills exactly 4 bytes per word.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&out->pixels[static_cast<std::size_t>(info.output_scanline) * out->width]);
        // If zero rows came back, output_scanline would never advance and the loop would never
        // end.
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            jpeg_destroy_decompress(&info);
            return fail(why, "JPEG: no picture data");
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return out;
}

}  // namespace

std::shared_ptr<BitmapData> ImageDecode::decode(const std::string& bytes, std::string* why) {
    static const char kPng[] = "\x89PNG\r\n\x1a\n";
    // Dispatch is by content: the 8-byte PNG signature, then the 3 bytes every JPEG starts with.
    // Input shorter than these matches neither.
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return decodePng(bytes, why);
    if (bytes.size() >= 3 && std::memcmp(bytes.data(), "\xFF\xD8\xFF", 3) == 0) return decodeJpeg(bytes, why);
    return fail(why, "not a PNG or JPEG picture");
}

}  // namespace rt
