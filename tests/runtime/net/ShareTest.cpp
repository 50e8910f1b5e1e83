/*
 * Tests Share::share, which copies text to a clipboard hook and writes one trace line describing
 * the outcome. The fixture captures trace lines and clears the clipboard hook in TearDown, so
 * later tests start without a clipboard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/net/Share.h"
#include "runtime/value/Trace.h"

using namespace rt;

namespace {

class ShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        setTraceSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        setTraceSink(nullptr);
        Share::setClipboard(nullptr);
    }
    std::vector<std::string> traces;
};

TEST_F(ShareTest, TextGoesToTheClipboardAndTheTraceSaysSo) {
    std::vector<std::string> clipboard;
    Share::setClipboard([&](const std::string& text) {
        clipboard.push_back(text);
        return true;
    });
    const std::string text = "I just scored 3400 points in LARKSPOON PRO! Can you beat my score? Download now: x";
    // Sharing succeeds only because the hook reports true; the text is copied once.
    EXPECT_TRUE(Share::share(text, Value(nullptr), text, Value(nullptr)));
    EXPECT_EQ(clipboard, std::vector<std::string>{text});
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("clipboard"), std::string::npos);
    EXPECT_NE(traces[0].find(text), std::string::npos);
}

// Both a missing hook and a hook that returns false make share return false. Each attempt writes
// its own "nothing shared" trace line, so two attempts give two lines.
TEST_F(ShareTest, WithoutAWorkingClipboardNothingIsSharedAndTheTraceSaysSo) {
    EXPECT_FALSE(Share::share("hello"));
    Share::setClipboard([](const std::string&) { return false; });
    EXPECT_FALSE(Share::share("hello"));
    ASSERT_EQ(traces.size(), 2u);
    for (const auto& line : traces) EXPECT_NE(line.find("nothing shared"), std::string::npos);
}

}  // namespace
