/*
 * Tests the picture path from raw bytes to the display list. ImageDecode::decode turns PNG or JPEG
 * bytes into premultiplied ARGB bitmaps and refuses anything else with a reason. Loader fetches a
 * picture from a loopback server and shows it as a Bitmap child. Test pictures are built in memory
 * with libpng's simplified writer and libjpeg, so their pixel values are known exactly. Loader
 * tests run on NetFixture, which resets settings and the worker for each test and pumps the main
 * queue. Their events are recorded from the loader's contentLoaderInfo by an EventLog and only
 * appear once a drain delivers them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "runtime/display/Bitmap.h"
#include "runtime/net/ImageDecode.h"
#include "runtime/net/Loader.h"
#include "tests/runtime/net/NetFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace rt;
using namespace std::chrono_literals;

namespace larktest {
namespace {

// A w × h PNG whose pixel (x, y) is the straight RGBA colour `rgba(x, y)`.
template <class F>
std::string makePng(int w, int h, F rgba) {
    // Tightly packed RGBA, four bytes per pixel. The product is widened to size_t before
    // multiplying, so a kMaxSide-wide row cannot overflow int.
    std::vector<png_byte> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The callback returns 0xRRGGBBAA, so red is the top byte and alpha the bottom one.
            const std::uint32_t c = rgba(x, y);
            png_byte* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            // Splits c big-endian into R, G, B, A; for example 0xFF0000FF becomes 255, 0, 0, 255.
            p[0] = c >> 24, p[1] = c >> 16 & 255, p[2] = c >> 8 & 255, p[3] = c & 255;
        }
    // Zero-initialising the png_image clears the fields the simplified API reads, such as opaque
    // and flags, before the required ones are set.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = h;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // First pass with a null buffer only reports the encoded size in `size`; a row stride of 0
    // tells libpng the rows are packed.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, px.data(), 0, nullptr));
    std::string out(size, '\0');
    // Second pass writes into a buffer of that size and updates `size` to the bytes actually
    // written.
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, px.data(), 0, nullptr));
    // Trims the string to the length the second pass reports.
    out.resize(size);
    return out;
}

// Builds a w × h JPEG filled with one RGB colour.
std::string makeJpeg(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows `mem` itself; `size` holds its final length after
    // jpeg_finish_compress.
    jpeg_mem_dest(&info, &mem, &size);
    info.image_width = w;
    info.image_height = h;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // High quality keeps the decoded colour within the ±4 tolerance that the JPEG test allows.
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    // Every scanline is this same row, so filling it once is enough.
    for (int x = 0; x < w; ++x) row[x * 3] = r, row[x * 3 + 1] = g, row[x * 3 + 2] = b;
    // next_scanline advances by one per jpeg_write_scanlines call until all rows are written.
    while (info.next_scanline < info.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&info, &p, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copies the bytes out before freeing the buffer that libjpeg allocated.
    std::string out(reinterpret_cast<char*>(mem), size);
    std::free(mem);
    return out;
}

// Extracts one 8-bit channel from 0xAARRGGBB: shift 24 gives alpha, 16 red, 8 green, 0 blue.
std::uint32_t channel(std::uint32_t argb, int shift) {
    return argb >> shift & 255;
}

// Checks the conversion from straight RGBA to premultiplied ARGB and the pixel order, row by row
// and left to right.
TEST(ImageDecode, PngBecomesPremultipliedArgb) {
    // Left column opaque red, right column half-transparent white, bottom row fully transparent green.
    const std::string png = makePng(2, 2, [](int x, int y) -> std::uint32_t {
        if (y == 1) return 0x00FF0000u;
        return x == 0 ? 0xFF0000FFu : 0xFFFFFF80u;
    });
    // Receives the decoder's reason for a refusal, which is printed if the assertion fails.
    std::string why;
    auto bmp = ImageDecode::decode(png, &why);
    ASSERT_TRUE(bmp) << why;
    EXPECT_EQ(bmp->width, 2);
    EXPECT_EQ(bmp->height, 2);
    ASSERT_EQ(bmp->pixels.size(), 4u);
    // Opaque red stays at full strength: RGBA 0xFF0000FF becomes ARGB 0xFFFF0000.
    EXPECT_EQ(bmp->pixels[0], 0xFFFF0000u);
    // Half-transparent white is premultiplied: alpha 0x80, and each colour becomes 255 × 128 / 255
    // = 128, giving 0x80808080.
    EXPECT_EQ(bmp->pixels[1], 0x80808080u);
    // Zero alpha premultiplies the green away, leaving an all-zero pixel.
    EXPECT_EQ(bmp->pixels[2], 0x00000000u);
}

// JPEG carries no alpha, so every pixel must come out fully opaque, with colours close to the
// encoded ones despite lossy compression.
TEST(ImageDecode, JpegBecomesOpaqueArgb) {
    auto bmp = ImageDecode::decode(makeJpeg(16, 8, 200, 40, 90));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width, 16);
    EXPECT_EQ(bmp->height, 8);
    for (std::uint32_t p : bmp->pixels) {
        EXPECT_EQ(channel(p, 24), 255u);
        EXPECT_NEAR(channel(p, 16), 200, 4);
        EXPECT_NEAR(channel(p, 8), 40, 4);
        EXPECT_NEAR(channel(p, 0), 90, 4);
    }
}

// Each case must return no bitmap and a non-empty reason. The limit check is inclusive, so a side
// of exactly kMaxSide still decodes.
TEST(ImageDecode, RefusesWhatIsNotAPictureOrTooLarge) {
    const std::string png = makePng(4, 4, [](int, int) { return 0x112233FFu; });
    const std::string jpeg = makeJpeg(8, 8, 1, 2, 3);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"text", "<html>not found</html>"},
        {"gif", "GIF89a\x01\x00\x01\x00"},
        {"png signature only", png.substr(0, 8)},
        {"png truncated", png.substr(0, png.size() / 2)},
        {"jpeg header only", jpeg.substr(0, 3)},
        {"jpeg truncated in header", jpeg.substr(0, 40)},
        {"png wider than allowed", makePng(ImageDecode::kMaxSide + 1, 1, [](int, int) { return 0xFFu; })},
        {"jpeg taller than allowed", makeJpeg(1, ImageDecode::kMaxSide + 1, 0, 0, 0)},
    };
    // Every case uses a fresh `why`, so a reason left over from an earlier case cannot make the
    // test pass.
    for (const auto& [name, bytes] : cases) {
        std::string why;
        EXPECT_FALSE(ImageDecode::decode(bytes, &why)) << name;
        EXPECT_FALSE(why.empty()) << name;
    }
    // Boundary case: exactly kMaxSide pixels wide is accepted, while kMaxSide + 1 above is
    // refused.
    EXPECT_TRUE(ImageDecode::decode(makePng(ImageDecode::kMaxSide, 1, [](int, int) { return 0xFFu; })));
}

// Damaged pictures from the network must never crash the decoder (run under the sanitizers).
TEST(ImageDecode, CorruptedPicturesNeverCrash) {
    // One PNG seed with a gradient and one JPEG seed; iterations alternate between them.
    const std::string seeds[] = {makePng(24, 24, [](int x, int y) { return std::uint32_t(x * 10 << 24 | y * 10 << 8 | 255); }),
                                 makeJpeg(24, 24, 10, 200, 30)};
    // A fixed seed makes every run mutate the same bytes, so a crash can be reproduced.
    std::mt19937 rng(7);
    int decoded = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string bytes = seeds[i % 2];
        // Overwrites between 1 and 8 random bytes of the copy.
        const int flips = 1 + static_cast<int>(rng() % 8);
        // Mutation happens before truncation, so `bytes` is still non-empty when it is indexed.
        for (int k = 0; k < flips; ++k) bytes[rng() % bytes.size()] = static_cast<char>(rng());
        // About one iteration in four also cuts the data to a random shorter length, which may be
        // zero.
        if (rng() % 4 == 0) bytes.resize(rng() % bytes.size());
        // On odd iterations, which use the JPEG seed, the JPEG start-of-image marker is restored
        // so the mutated data reaches the decoder's inner parsing instead of failing the signature
        // check. The size check guards against truncated copies.
        if (bytes.size() >= 3 && i % 2) bytes[0] = '\xFF', bytes[1] = '\xD8', bytes[2] = '\xFF';
        auto bmp = ImageDecode::decode(bytes);
        if (bmp) {
            ++decoded;
            ASSERT_EQ(bmp->pixels.size(), static_cast<std::size_t>(bmp->width) * bmp->height);
        }
    }
    // Ensures the mutations left some inputs decodable, so the successful-decode path was
    // exercised as well.
    EXPECT_GT(decoded, 0);
}

// Points the services base at the loopback server, so relative request paths resolve to it.
class LoaderTest : public NetFixture {
protected:
    // The base's SetUp runs first because it resets NetSettings, which would otherwise wipe the
    // address set here.
    void SetUp() override {
        NetFixture::SetUp();
        NetSettings::instance().setServicesUrl(server.baseUrl());
    }
    // Listens on contentLoaderInfo, where the loader's events are dispatched, and shares the
    // fixture's draining flag with the log.
    LoaderPtr makeLoader(EventLog& log) {
        auto loader = std::make_shared<Loader>();
        log.attach(*loader->contentLoaderInfo(), draining_);
        return loader;
    }
    LoopbackServer server;
};

// Also checks that loading a second picture removes the first one before the new reply arrives.
TEST_F(LoaderTest, LoadedPictureIsShownAsBitmapChild) {
    LoopbackServer::Reply r;
    r.body = makePng(3, 2, [](int, int) { return 0x00FF00FFu; });
    r.contentType = "image/png";
    server.reply("/icons/a.png", r);
    EventLog log;
    auto loader = makeLoader(log);
    loader->load(URLRequest(server.baseUrl() + "/icons/a.png"));
    // Nothing happens synchronously inside load; the child appears only once the main queue
    // delivers the result.
    EXPECT_EQ(loader->numChildren(), 0);
    ASSERT_TRUE(pumpUntil([&] { return log.finished(); }));
    // A successful picture load gives exactly the HTTP status followed by complete.
    EXPECT_EQ(log.events, (std::vector<std::string>{"httpStatus:200", "complete"}));
    // Every event came on the test thread and from inside a drain.
    EXPECT_TRUE(log.allOnMainInsideDrain);
    ASSERT_EQ(loader->numChildren(), 1);
    auto bitmap = std::dynamic_pointer_cast<Bitmap>(loader->getChildAt(0));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(loader->content(), bitmap);
    EXPECT_EQ(loader->contentLoaderInfo()->content(), bitmap);
    ASSERT_TRUE(bitmap->bitmapData());
    EXPECT_EQ(bitmap->bitmapData()->width, 3);
    EXPECT_EQ(bitmap->bitmapData()->height, 2);
    // The pixel is RGBA 0x00FF00FF, opaque green, and reads back as ARGB 0xFF00FF00.
    EXPECT_EQ(bitmap->bitmapData()->pixels[0], 0xFF00FF00u);

    // A second picture replaces the first.
    LoopbackServer::Reply j;
    j.body = makeJpeg(5, 4, 0, 0, 255);
    server.reply("/icons/b.jpg", j);
    EventLog log2;
    log2.attach(*loader->contentLoaderInfo(), draining_);
    // A relative path resolves under the services base set in SetUp.
    loader->load(URLRequest("/icons/b.jpg"));
    // The previous Bitmap child is removed as soon as the new load starts.
    EXPECT_EQ(loader->numChildren(), 0);
    ASSERT_TRUE(pumpUntil([&] { return log2.finished(); }));
    ASSERT_EQ(loader->numChildren(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<Bitmap>(loader->content())->bitmapData()->width, 5);
}

// A picture cap of 2000 bytes lets a small generated PNG exceed it. Each case must end in a
// failure event, add no child and leave content empty.
TEST_F(LoaderTest, FailuresGiveIoErrorAndNoPicture) {
    NetSettings::instance().imageCap = 2000;
    server.reply("/junk.png", "<html>this is not a picture</html>");
    // The pixel pattern is mixed so the PNG compresses poorly; the assertion below confirms the
    // file is larger than the cap.
    const std::string huge = makePng(64, 64, [](int x, int y) { return std::uint32_t(x * 2654435761u ^ y * 40503u); });
    ASSERT_GT(huge.size(), 2000u);
    server.reply("/huge.png", huge);
    server.reply("/gone.png", "gone", 404);
    // A 200 reply that fails decoding or the size cap still reports its status before ioError. A
    // refused scheme gives only securityError, with no status, because nothing is sent.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"/junk.png", {"httpStatus:200", "ioError"}},
        {"/huge.png", {"httpStatus:200", "ioError"}},
        {"/gone.png", {"httpStatus:404", "ioError"}},
        {"file:///usr/share/pixmaps/debian-logo.png", {"securityError"}},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        EventLog log;
        auto loader = makeLoader(log);
        loader->load(URLRequest(path));
        ASSERT_TRUE(pumpUntil([&] { return log.finished(); }));
        // Keeps pumping after the final event to catch any late extra event.
        pumpFor(50ms);
        EXPECT_EQ(log.events, expected);
        EXPECT_EQ(loader->numChildren(), 0);
        EXPECT_FALSE(loader->content());
    }
}

// First part: a loader whose only owner goes out of scope still finishes its load. Second part: a
// closed loader dispatches nothing.
TEST_F(LoaderTest, PendingLoaderStaysAliveAndAnAbandonedOneStaysQuiet) {
    LoopbackServer::Reply r;
    r.body = makePng(1, 1, [](int, int) { return 0xFFFFFFFFu; });
    server.reply("/a.png", r);
    bool completed = false;
    std::weak_ptr<Loader> watch;
    {
        // The only strong reference lives inside this block.
        auto loader = std::make_shared<Loader>();
        watch = loader;
        // The listener still reaches content and the owning loader through the LoaderInfo target,
        // even though the test no longer holds the loader.
        loader->contentLoaderInfo()->addEventListener(Event::COMPLETE, "done", [&](Event& e) {
            completed = true;
            auto info = std::static_pointer_cast<LoaderInfo>(e.target);
            EXPECT_TRUE(info->content());
            EXPECT_TRUE(info->loader());
        });
        // After this the block ends, so only the pending load keeps the loader alive.
        loader->load(URLRequest("/a.png"));
    }
    ASSERT_TRUE(pumpUntil([&] { return completed; }));
    // Once the result has been delivered, the loader is released.
    EXPECT_TRUE(watch.expired());

    EventLog log;
    auto loader = makeLoader(log);
    loader->load(URLRequest("/a.png"));
    // Closing right after load, before any drain, must cancel the delivery.
    loader->close();
    // Pumps long enough for the reply to arrive if it were still going to be delivered.
    pumpFor(300ms);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(loader->numChildren(), 0);
}

}  // namespace
}  // namespace larktest
