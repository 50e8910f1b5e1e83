/*
 * Tests NetSettings, which holds the services base address and resolves request addresses against
 * it. Relative paths go under the base, http and https addresses are kept, and other schemes are
 * refused. An empty base means offline. configure takes the base from the command line, then from
 * LARKSPOON_SERVICES_URL, then from settings.json in a directory. The fixture resets the singleton
 * and hides any inherited value of that variable, and TearDown restores it, so results do not
 * depend on the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/net/NetSettings.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

class NetSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetSettings::instance().reset();
        dir = fs::temp_directory_path() / ("lark-netsettings-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Saves the caller's value so TearDown can put it back.
        if (const char* e = std::getenv("LARKSPOON_SERVICES_URL")) savedEnv = e, hadEnv = true;
        ::unsetenv("LARKSPOON_SERVICES_URL");
    }
    void TearDown() override {
        NetSettings::instance().reset();
        fs::remove_all(dir);
        if (hadEnv)
            ::setenv("LARKSPOON_SERVICES_URL", savedEnv.c_str(), 1);
        else
            ::unsetenv("LARKSPOON_SERVICES_URL");
    }
    // The temporary stream is flushed and closed at the end of the statement, before configure
    // reads the file.
    void writeSettings(const std::string& text) { std::ofstream(dir / "settings.json") << text; }

    fs::path dir;
    std::string savedEnv;
    bool hadEnv = false;
};

// With a base whose path ends in a slash, both "/x" and "x" are placed under that path, not at the
// host root. Refused results carry an empty url.
TEST_F(NetSettingsTest, ResolvesRelativeUnderBaseKeepsWebAddressesRefusesOtherSchemes) {
    auto& s = NetSettings::instance();
    ASSERT_TRUE(s.setServicesUrl("https://svc.example:8443/api/"));
    using K = NetSettings::Target::Kind;
    const struct {
        std::string url;
        K kind;
        std::string resolved;
    } cases[] = {
        {"/promo/icon.php?num0.5", K::Allowed, "https://svc.example:8443/api/promo/icon.php?num0.5"},
        {"news.php", K::Allowed, "https://svc.example:8443/api/news.php"},
        {"http://img.example/a.png", K::Allowed, "http://img.example/a.png"},
        {"HTTPS://img.example/a.png", K::Allowed, "HTTPS://img.example/a.png"},
        {"file:///etc/passwd", K::Refused, ""},
        {"javascript:alert(1)", K::Refused, ""},
        {"ftp://svc.example/x", K::Refused, ""},
        {"data:text/plain,x", K::Refused, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto t = s.resolve(c.url);
        EXPECT_EQ(t.kind, c.kind);
        EXPECT_EQ(t.url, c.resolved);
    }
    // Offline, nothing is allowed, but other schemes are still refused rather than merely offline.
    s.setServicesUrl("");
    EXPECT_EQ(s.resolve("/news.php").kind, K::Offline);
    EXPECT_EQ(s.resolve("http://img.example/a.png").kind, K::Offline);
    EXPECT_EQ(s.resolve("file:///x").kind, K::Refused);
}

// Each rejected base returns false and leaves the settings offline, even though a valid base was
// set just before it.
TEST_F(NetSettingsTest, OnlyWebAddressesBecomeTheBase) {
    auto& s = NetSettings::instance();
    for (const char* bad : {"ftp://svc.example", "javascript:alert(1)", "http://", "http:///path", "svc.example",
                            "http://svc.example/a b", "http://svc.example/\n"}) {
        SCOPED_TRACE(bad);
        s.setServicesUrl("http://good.example");
        EXPECT_FALSE(s.setServicesUrl(bad));
        EXPECT_FALSE(s.online());
    }
    // A numeric host with a port is accepted and stored exactly as given, with no trailing slash
    // added.
    EXPECT_TRUE(s.setServicesUrl("http://127.0.0.1:8080"));
    EXPECT_EQ(s.servicesUrl(), "http://127.0.0.1:8080");
}

// Each configure call adds a higher-priority source: the file alone wins first, then the
// environment variable beats the file, and finally the command-line value beats both.
TEST_F(NetSettingsTest, CommandLineBeatsEnvironmentBeatsSettingsFile) {
    writeSettings(R"({"servicesUrl": "https://file.example", "links": {"privacyPage": "https://p.example/privacy/"}})");
    auto& s = NetSettings::instance();

    // An empty command-line value counts as not given, so the lower sources apply.
    s.configure("", dir.string());
    EXPECT_EQ(s.servicesUrl(), "https://file.example");
    // Link pages are read from the "links" object of the same file.
    EXPECT_EQ(s.privacyPage, "https://p.example/privacy/");

    ::setenv("LARKSPOON_SERVICES_URL", "https://env.example", 1);
    s.configure("", dir.string());
    EXPECT_EQ(s.servicesUrl(), "https://env.example");

    s.configure("https://cli.example", dir.string());
    EXPECT_EQ(s.servicesUrl(), "https://cli.example");
}

// Malformed JSON, a non-object, fields of the wrong type, a link with a refused scheme and an
// empty file all leave the settings offline and the privacy page at its default.
TEST_F(NetSettingsTest, BadSettingsFileLeavesDefaultsAndOffline) {
    const std::string defaultPrivacy = NetSettings::instance().privacyPage;
    for (const char* text : {"{ not json", "[1, 2]", R"({"servicesUrl": 5, "links": "x"})",
                             R"j({"links": {"privacyPage": "javascript:alert(1)", "storePage": 7}})j", ""}) {
        SCOPED_TRACE(text);
        // Each file is read into freshly reset settings, so one case's result cannot carry over to
        // the next.
        NetSettings::instance().reset();
        writeSettings(text);
        NetSettings::instance().configure("", dir.string());
        EXPECT_FALSE(NetSettings::instance().online());
        EXPECT_EQ(NetSettings::instance().privacyPage, defaultPrivacy);
    }
    // A directory without a settings file is also treated as offline.
    NetSettings::instance().configure("", (dir / "missing").string());
    EXPECT_FALSE(NetSettings::instance().online());
}

}  // namespace
