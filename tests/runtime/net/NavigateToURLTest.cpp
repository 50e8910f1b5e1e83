/*
 * Tests navigateToURL, which hands web addresses to a URL opener and refuses anything else with a
 * single trace line. The fixture replaces the opener with a recorder and captures trace output,
 * then restores both defaults in TearDown, so each test sees only its own calls. The last test
 * uses the default opener and puts an xdg-open script on PATH that records its arguments. This
 * shows that the address arrives as one argument and that shell syntax inside it is never run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/net/Net.h"
#include "runtime/net/navigateToURL.h"
#include "runtime/value/Trace.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

class NavigateToURLTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder returns true so navigateToURL treats every open as successful.
        UrlOpener::set([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        setTraceSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        UrlOpener::set(nullptr);
        setTraceSink(nullptr);
    }
    std::vector<std::string> opened;
    std::vector<std::string> traces;
};

// Both http and https are opened, with the scheme matched case-insensitively, and the address is
// passed unchanged, including percent escapes and shell characters.
TEST_F(NavigateToURLTest, OpensWebAddressesAsGiven) {
    for (const char* url : {"https://apps.example/store/apps/details?id=app.larkspoon", "http://social.example/x",
                            "HTTPS://photos.example/larkspoonpro/", "https://x.example/caf%C3%A9?q=a&b=$(id)"}) {
        navigateToURL(URLRequest(url));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://apps.example/store/apps/details?id=app.larkspoon",
                                                "http://social.example/x", "HTTPS://photos.example/larkspoonpro/",
                                                "https://x.example/caf%C3%A9?q=a&b=$(id)"}));
}

// Other schemes, control characters, spaces, an empty host, relative paths and empty input are
// each refused with exactly one trace line, and the opener is never called.
TEST_F(NavigateToURLTest, RefusesEverythingElseWithATraceLine) {
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "JavaScript:alert(1)",
        "ftp://files.example/x",
        "data:text/html,<b>x</b>",
        "mailto:someone@example.org",
        "https://x.example/\nrm -rf",
        "https://x.example/\r",
        std::string("https://x.example/\0x", 19),
        "https://x.example/\x1b[2J",
        "https://x.example/\x7f",
        "https://x.example/a b",
        " https://x.example/",
        "https://",
        "/relative/path",
        "",
    };
    // Traces are cleared for each input, so the count of one applies to this address alone.
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        traces.clear();
        navigateToURL(URLRequest(url));
        ASSERT_EQ(traces.size(), 1u);
        // rfind with position 0 only matches at the start, so this is a starts-with check.
        EXPECT_EQ(traces[0].rfind("navigateToURL: refused", 0), 0u);
        // The refused address is echoed into the trace without any raw control character, so a
        // newline or escape in the input cannot break the log.
        for (const char c : traces[0]) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << "raw control character";
    }
    EXPECT_TRUE(opened.empty());
}

// The real opener starts xdg-open without a shell: a stand-in xdg-open on PATH records its arguments.
TEST_F(NavigateToURLTest, DefaultOpenerPassesTheAddressAsOneArgumentWithoutShell) {
    // Clears the recorder installed by SetUp so the built-in opener runs.
    UrlOpener::set(nullptr);
    // The process id makes the directory unique for concurrent test runs.
    const fs::path dir = fs::temp_directory_path() / ("lark-xdg-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path out = dir / "args.txt";
    const fs::path marker = dir / "shell-ran";
    {
        std::ofstream script(dir / "xdg-open");
        // The script writes its argument count and first argument to a .tmp file, then renames it,
        // so the polling below never reads a half-written file.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << out.string() << ".tmp\"\nmv \""
               << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    }
    // Makes the script executable so it can be found and run from PATH.
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    // The address carries a command separator, $(...) and backticks, each trying to create the
    // marker. It uses %20 and ${IFS} instead of spaces because a literal space would be refused
    // before the opener runs.
    const std::string url = "https://x.example/?a=1;touch%20" + marker.string() + "&b=$(touch${IFS}" +
                            marker.string() + ")`touch${IFS}" + marker.string() + "`";
    // PATH is put back right after the call.
    navigateToURL(URLRequest(url));
    ::setenv("PATH", oldPath.c_str(), 1);

    // The script's output is awaited for up to ten seconds; the polling lets the opener finish
    // after navigateToURL returns.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(out) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(out));
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    // A count of 1 with the full address means it was not split into several words.
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    // If any shell had interpreted the address, the marker file would exist.
    EXPECT_FALSE(fs::exists(marker));
    Net::shutdown();
    fs::remove_all(dir);
}

}  // namespace
