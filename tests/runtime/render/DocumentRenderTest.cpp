/*
 * Loads the render_doc fixture document, creates its "RenderRoot" symbol, places it on a headless
 * stage and checks the pixels, text layout and PNG screenshot against the positions and colours
 * the fixture lays out. SetUp makes the loaded document current before creating the root from the
 * registry and renders once, so every test reads the same surface. TearDown clears the current
 * document so later tests do not inherit it. The probe is built without a white background, so the
 * stage colour comes from the document.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "runtime/render/PangoTextLayout.h"
#include "runtime/render/PngWriter.h"
#include "runtime/timeline/Document.h"
#include "runtime/timeline/MovieClip.h"
#include "tests/runtime/render/RenderProbe.h"
#include "runtime/value/SourceDir.h"

namespace rt {
namespace {

using test::InkBox;
using test::Rgb;
using test::RenderProbe;

class DocumentRender : public ::testing::Test {
protected:
    void SetUp() override {
        // The document is loaded and made current first; the root is then created by symbol name
        // and must be a MovieClip, otherwise dynamic_pointer_cast yields null and ASSERT_TRUE
        // stops SetUp before any test body runs.
        Document::setCurrent(Document::load(rt::sourcePath("/tests/fixtures/render_doc")));
        root = std::dynamic_pointer_cast<MovieClip>(SymbolRegistry::instance().create("RenderRoot"));
        ASSERT_TRUE(root);
        probe.stage->addChild(root);
        probe.render();
    }
    // Resetting to nullptr keeps this fixture's document from leaking into tests that run
    // afterwards in the same process.
    void TearDown() override { Document::setCurrent(nullptr); }

    // Scale 1 makes stage coordinates equal device pixels; false skips the white background so the
    // document's stage colour shows.
    RenderProbe probe{1, false};
    MovieClipPtr root;
};

TEST_F(DocumentRender, PlacedArtIsDrawnWhereTheDocumentSays) {
    const Rgb paper = Rgb::of(0xffffcc);
    EXPECT_TRUE(probe(5, 5).near(paper, 0));                   // the stage colour
    EXPECT_TRUE(probe(70, 45).near({255, 0, 0}, 0));           // panel at (20, 20), 100 x 50
    EXPECT_TRUE(probe(125, 45).near(paper, 0));
    EXPECT_TRUE(probe(290, 150).near({0, 0, 255}, 0));         // badge turned a quarter: x 280..300, y 100..160
    EXPECT_TRUE(probe(310, 110).near(paper, 0));
    // The paper is 0xffffcc, that is (255, 255, 204); half-transparent black halves each channel
    // to about (128, 128, 102), and tolerance 2 absorbs rounding.
    EXPECT_TRUE(probe(60, 200).near({128, 128, 102}, 2));      // half-transparent black over the paper
    EXPECT_TRUE(probe(250, 200).near({0, 255, 0}, 0));         // tinted green
    EXPECT_TRUE(probe(304, 200).near(paper, 0));               // butt caps stop at the end point
    // The image file, 2 x 2 pixels scaled 20 times (smoothed, so read near the pixels' centres).
    EXPECT_TRUE(probe(30, 510).near({255, 0, 255}, 16));
    // Tolerance 16 allows for smoothing, which blends neighbouring pixels even near a pixel's
    // centre.
    EXPECT_TRUE(probe(50, 510).near({0, 255, 255}, 16));
    EXPECT_TRUE(probe(30, 530).near({255, 255, 0}, 16));
    EXPECT_TRUE(probe(50, 530).near(paper, 16));
}

TEST_F(DocumentRender, DocumentTextIsReal) {
    auto ru = std::dynamic_pointer_cast<TextField>(root->getChildByName("tf_ru"));
    auto el = std::dynamic_pointer_cast<TextField>(root->getChildByName("tf_el"));
    ASSERT_TRUE(ru && el);
    // Zero unknown glyphs means the installed fonts cover every character of both fields.
    EXPECT_EQ(PangoTextLayout::shared()->unknownGlyphs(*ru), 0);
    EXPECT_EQ(PangoTextLayout::shared()->unknownGlyphs(*el), 0);
    auto blue = [](const Rgb& c) { return c.b > 200 && c.r < 200; };
    // The blue predicate only collects this band's text ink, leaving out paper and other colours.
    InkBox r = probe.ink(0, 290, 399, 350, blue);
    EXPECT_GE(r.left, 22);
    EXPECT_NEAR(r.width(), ru->textWidth(), 3);
    InkBox e = probe.ink(0, 390, 399, 450, blue);
    // right is inclusive, so right + 1 is the ink's edge; 180 + 200 - 2 = 378 is the box's right
    // edge less the 2 px gutter.
    EXPECT_NEAR(e.right + 1, 180 + 200 - 2, 3);  // right-aligned inside its box
}

TEST_F(DocumentRender, ScreenshotIsAPngOfTheStage) {
    const std::string path = ::testing::TempDir() + "render_doc.png";
    // Renders again at the default scale, so the saved image has the stage's own 400 x 700 size.
    SurfacePtr shot = probe.renderer.renderStage(*probe.stage);
    ASSERT_TRUE(PngWriter::write(shot.get(), path));
    cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(back), 400);
    EXPECT_EQ(cairo_image_surface_get_height(back), 700);
    // Cairo ARGB32 stores each pixel as one native 32-bit word, so reading row 45 as uint32 gives
    // 0xAARRGGBB values directly.
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(back) +
                                                             45 * cairo_image_surface_get_stride(back));
    // (70, 45) lies in the red panel, so the read-back pixel is opaque red.
    EXPECT_EQ(row[70], 0xffff0000u);
    cairo_surface_destroy(back);
    std::remove(path.c_str());
    EXPECT_FALSE(PngWriter::write(shot.get(), "/nonexistent-folder/shot.png"));
    // Both a folder that cannot be written and a null surface make write return false rather than
    // crash.
    EXPECT_FALSE(PngWriter::write(nullptr, path));
}

}  // namespace
}  // namespace rt
