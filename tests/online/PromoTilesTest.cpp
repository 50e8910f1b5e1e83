// The promotion tiles of the menu: the icon tile shows a downloaded icon and opens the promoted store page,
// the "more apps" button gains the same link; a reply that names no acceptable application or icon address
// hides them and opens nothing.
#include "runtime/display/Bitmap.h"
#include "runtime/net/NetSettings.h"
#include "runtime/net/UrlOpener.h"
#include "tests/online/ChallengeFixture.h"

namespace lark::test {
namespace {

using rt::Value;

// Drives the booted menu's two promotion tiles (the icon tile "promoTile" and the "btnPhoneMore"
// button) against the loopback service, plus standalone PhotoHolder tiles. The fixture swaps the
// URL opener for a recorder, so every address a press would open is collected in `opened` in
// order. bootWith registers the promotion reply and a PNG reply, boots to the menu and waits until
// both tiles have asked for the promotion. Cases that need a fresh program call TearDown then
// SetUp between runs, so each boot gets a new service and data folder.
constexpr const char* kPromoPath = "/promo/loadAndroidIcon.php";
// A 2 x 2 amber picture.
const std::string kIcon(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00"
    "\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xb4\xd1\xe4\x3f\x08\x33\xc0\x18\x00"
    "\x66\xd6\x0b\x59\xbc\x41\xd8\x17\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

class PromoTiles : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        opened.clear();
        // The recorder reports every open as successful, so the tiles carry on as they would after
        // a real launch.
        rt::UrlOpener::set([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // Cleared before the base teardown so the lambda, which captures this fixture, is not left
        // installed for later tests.
        rt::UrlOpener::set(nullptr);
        OnlineFixture::TearDown();
    }
    // Hides the fixture's list-returning version with a count. It reads `server` directly, so it
    // only works once service() or serve() has started the service.
    std::size_t requestsTo(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server->requests()) n += r.path == path;
        return n;
    }
    // Boots with the promotion reply `body` (form-encoded) and lets both tiles handle it.
    void bootWith(const std::string& body, int status = 200) {
        // service() starts the service on first use and reuses it afterwards. A test's enc(icon())
        // argument is evaluated before this body runs, so the icon address it names and the
        // replies registered here share one base address.
        auto& s = service();
        s.reply(kPromoPath, LarkServer::Reply{status, body, "application/x-www-form-urlencoded"});
        LarkServer::Reply icon;
        icon.body = kIcon;
        icon.contentType = "image/png";
        s.reply("/icon.png", icon);
        bootToMenu();
        // Inside this void helper a failed ASSERT returns only from bootWith; the calling test
        // still goes on to its own checks.
        ASSERT_TRUE(frameUntil([&] { return requestsTo(kPromoPath) >= 2; }, std::chrono::seconds(5)));  // one per tile
        // Long enough for the replies and an icon download on the loopback service.
        frameUntil([] { return false; }, std::chrono::milliseconds(400));
    }
    LarkServer& service() { return server ? *server : serve(); }
    std::string icon() { return service().baseUrl() + "/icon.png"; }
    static std::string enc(const std::string& s) {
        std::string out;
        for (unsigned char c : s) {
            if (std::isalnum(c) || c == '.' || c == '_' || c == '-') out += static_cast<char>(c);
            else {
                // Four bytes hold '%', two hex digits and the terminating zero.
                char b[4];
                std::snprintf(b, sizeof b, "%%%02X", c);
                out += b;
            }
        }
        return out;
    }
    // Presses where the object is, whether or not it is shown (a hidden tile takes no press).
    void pressOn(const std::string& path) {
        auto d = player.find(path);
        ASSERT_TRUE(d);
        // The bounds are taken in stage coordinates, so the press lands at the object's centre
        // whatever its parents' offsets are.
        rt::Rectangle b = d->getBounds(player.stage().get());
        player.pressAt(b.x + b.width / 2, b.y + b.height / 2);
    }

    std::vector<std::string> opened;
};

TEST_F(PromoTiles, APromotionShowsItsIconAndOpensTheStorePageOfItsId) {
    bootWith("image=" + enc(icon()) + "&link=" + enc("https://market.example/details?id=com.maker.words_2"));
    auto reqs = server->requests();
    for (const auto& r : reqs) {
        if (r.path != kPromoPath) continue;
        EXPECT_TRUE(cacheBreaking(r.target, "/promo/loadAndroidIcon.php?num")) << r.target;
    }
    EXPECT_EQ(requestsTo(kPromoPath), 2u);  // one per tile
    // The button requests the promotion too, but it never downloads the picture, so exactly one
    // icon request is expected.
    EXPECT_EQ(requestsTo("/icon.png"), 1u);  // only the icon tile draws it

    ASSERT_TRUE(visible("promoTile"));
    EXPECT_FALSE(visible("promoTile.bc"));
    auto tile = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(player.find("promoTile"));
    // The downloaded picture is the tile's topmost child; it is checked at a scaled 100 x 100
    // rather than its 2 x 2 source size.
    auto picture = std::dynamic_pointer_cast<rt::Bitmap>(tile->getChildAt(tile->numChildren() - 1));
    ASSERT_TRUE(picture);
    EXPECT_DOUBLE_EQ(picture->width(), 100);
    EXPECT_DOUBLE_EQ(picture->height(), 100);
    EXPECT_TRUE(picture->smoothing);

    // The expected page is the store prefix followed by the id taken from the link's "id="
    // parameter, not the link itself.
    const std::string page = rt::NetSettings::instance().storeAppPrefix + "com.maker.words_2";
    pressOn("promoTile");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], page);
    ASSERT_TRUE(visible("btnPhoneMore"));
    pressOn("btnPhoneMore");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], page);
}

// A store link with further parameters names the application up to the first "&".
TEST_F(PromoTiles, AStoreLinkWithFurtherParametersOpensThePageOfItsId) {
    struct Case {
        const char* link;
        const char* id;
    } cases[] = {
        {"https://market.example/details?id=com.example.app&hl=en", "com.example.app"},
        {"https://market.example/details?id=com.maker.words_2&referrer=utm%3Dx&hl=en&id=other", "com.maker.words_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // The first case runs on the set-up the test framework already did; every later case
        // starts a fresh program.
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        bootWith("image=" + enc(icon()) + "&link=" + enc(c.link));
        ASSERT_TRUE(visible("promoTile"));
        ASSERT_TRUE(visible("btnPhoneMore"));
        const std::string page = rt::NetSettings::instance().storeAppPrefix + c.id;
        pressOn("promoTile");
        pressOn("btnPhoneMore");
        // Both the tile and the button must open the same page, built from the id cut at the first
        // "&".
        EXPECT_EQ(opened, std::vector<std::string>(2, page));
    }
}

TEST_F(PromoTiles, AReplyThatNamesNoAcceptableApplicationHidesTheTiles) {
    struct Case {
        const char* name;
        std::string link;
    } cases[] = {
        {"no id marker", "https://market.example/details/com.maker.words"},
        {"empty id", "https://market.example/details?id="},
        {"id with a slash", "https://market.example/details?id=com.maker/../x"},
        {"empty id before another field", "https://market.example/details?id=&hl=en"},
        {"bad id before another field", "https://market.example/details?id=com/maker&hl=en"},
        {"id with a blank", "https://market.example/details?id=com maker"},
        {"id with a quote", "https://market.example/details?id=a\"b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        bootWith("image=" + enc(icon()) + "&link=" + enc(c.link));
        EXPECT_FALSE(visible("promoTile"));
        EXPECT_FALSE(visible("btnPhoneMore"));
        // A rejected link stops the icon download as well, even though the icon address itself is
        // valid.
        EXPECT_EQ(requestsTo("/icon.png"), 0u);
        pressOn("promoTile");
        pressOn("btnPhoneMore");
        EXPECT_TRUE(opened.empty());
    }
}

TEST_F(PromoTiles, AnIconIsFetchedOnlyOverHttpOrHttps) {
    for (const std::string& address : {std::string("file:///etc/passwd"), std::string("/icon.png"),
                                       std::string("ftp://127.0.0.1/icon.png"), std::string("javascript:x")}) {
        SCOPED_TRACE(address);
        // The first address reuses the framework's set-up; each later one restarts.
        if (address != "file:///etc/passwd") {
            TearDown();
            SetUp();
        }
        bootWith("image=" + enc(address) + "&link=" + enc("https://m.example/d?id=com.maker.words"));
        EXPECT_FALSE(visible("promoTile"));
        EXPECT_EQ(requestsTo("/icon.png"), 0u);
        // A hidden tile takes no press, so the single entry expected in `opened` afterwards comes
        // from the button alone.
        pressOn("promoTile");
        // The button draws no icon: the address does not matter to it.
        EXPECT_TRUE(visible("btnPhoneMore"));
        pressOn("btnPhoneMore");
        EXPECT_EQ(opened.size(), 1u);
    }
}

TEST_F(PromoTiles, WithoutAPromotionTheButtonStaysInertAndFailuresHideTheTiles) {
    // An empty icon address hides the tile; the button stays visible, but a press on it opens
    // nothing.
    bootWith("image=&link=" + enc("https://m.example/d?id=com.maker.words"));
    EXPECT_FALSE(visible("promoTile"));
    EXPECT_TRUE(visible("btnPhoneMore"));
    pressOn("btnPhoneMore");
    EXPECT_TRUE(opened.empty());

    // The promotion request fails.
    TearDown();
    SetUp();
    // A failed promotion request with an empty body hides both the tile and the button.
    bootWith("", 500);
    EXPECT_FALSE(visible("promoTile"));
    EXPECT_FALSE(visible("btnPhoneMore"));

    // The icon download fails: the tile stays hidden.
    TearDown();
    SetUp();
    bootWith("image=" + enc("http://127.0.0.1:1/missing.png") + "&link=" +
             enc("https://m.example/d?id=com.maker.words"));
    EXPECT_FALSE(visible("promoTile"));
    EXPECT_TRUE(visible("btnPhoneMore"));
}

TEST_F(PromoTiles, APhotoTileDrawsItsPictureAndOpensItsLink) {
    // Only the booted program is needed here: the photo tiles below are created directly from the
    // symbol registry rather than from the menu.
    bootWith("image=");
    auto make = [this](const std::string& name) {
        auto tile = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create("PhotoHolder"));
        tile->setName(name);
        root->addChild(tile);
        return tile;
    };
    auto good = make("photoGood");
    // loadImage receives the picture address and the link to open; the second tile gets a file
    // address, which must leave that tile hidden.
    good->call("loadImage", {Value(icon()), Value("https://m.example/d?id=com.maker.photo")});
    auto bad = make("photoBad");
    bad->call("loadImage", {Value("file:///etc/hostname"), Value("https://m.example/d?id=x")});
    // The frame's first child is already there, so a second child shows that the picture has been
    // added.
    ASSERT_TRUE(frameUntil([&] {
        auto frame = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(player.find("photoGood.bc"));
        return frame && frame->numChildren() > 1;
    }));
    auto frame = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(player.find("photoGood.bc"));
    auto picture = std::dynamic_pointer_cast<rt::Bitmap>(frame->getChildAt(frame->numChildren() - 1));
    ASSERT_TRUE(picture);
    // Photo tiles scale their picture to 60 x 60, unlike the 100 x 100 of the promotion tile.
    EXPECT_DOUBLE_EQ(picture->width(), 60);
    EXPECT_DOUBLE_EQ(picture->height(), 60);
    EXPECT_FALSE(visible("photoGood.bc.bc"));
    EXPECT_TRUE(visible("photoGood"));
    EXPECT_FALSE(visible("photoBad"));
    pressOn("photoGood");
    ASSERT_EQ(opened.size(), 1u);
    // A photo tile opens its link exactly as given, not through the store-page prefix.
    EXPECT_EQ(opened[0], "https://m.example/d?id=com.maker.photo");
    root->removeChild(good);
    root->removeChild(bad);
}

TEST_F(PromoTiles, OfflineBothTilesHideWithinAFrame) {
    // serve() is never called, so there is no services address; both tiles must hide after a
    // single frame rather than wait for a reply.
    bootToMenu();
    player.frames(1);
    EXPECT_FALSE(visible("promoTile"));
    EXPECT_FALSE(visible("btnPhoneMore"));
}

}  // namespace
}  // namespace lark::test
