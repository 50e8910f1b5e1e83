// The program's command line: every option, its checks and its defaults.
#include <gtest/gtest.h>

#include "runtime/player/ProgramOptions.h"
#include "runtime/value/SourceDir.h"

namespace rt {
namespace {

// Values are read both as a separate word ("--seed 42") and in the "--name=value" form
// ("--scale=1.5").
TEST(ProgramOptions, ReadsEveryOption) {
    ProgramOptions o;
    std::string err;
    ASSERT_TRUE(o.parse({"--data-dir", "/tmp/d", "--seed", "42", "--trace", "--scale=1.5", "--mute", "--headless",
                         "--frames", "5", "--screenshot", "out.png", "--script", "play.txt", "--document", "doc",
                         "--services-url", "http://127.0.0.1:9/", "--check-document"},
                        err))
        << err;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 42u);
    // Giving --seed also sets seedGiven.
    EXPECT_TRUE(o.seedGiven);
    EXPECT_TRUE(o.trace);
    EXPECT_DOUBLE_EQ(o.scale, 1.5);
    EXPECT_TRUE(o.mute);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.script, "play.txt");
    EXPECT_EQ(o.document, "doc");
    EXPECT_EQ(o.servicesUrl, "http://127.0.0.1:9/");
    EXPECT_TRUE(o.checkDocument);
    // help stays false unless --help itself is given.
    EXPECT_FALSE(o.help);
}

// With no arguments the document defaults to the source tree's "document" folder, frames is -1,
// and seedGiven is false.
TEST(ProgramOptions, DefaultsWithoutOptions) {
    ProgramOptions o;
    std::string err;
    ASSERT_TRUE(o.parse(std::vector<std::string>{}, err));
    EXPECT_EQ(o.document, rt::sourcePath("/document"));
    EXPECT_EQ(o.dataDir, "");
    EXPECT_FALSE(o.seedGiven);
    EXPECT_EQ(o.frames, -1);
    EXPECT_FALSE(o.headless);
}

// Each case parses into a fresh object; parse returns false and puts exactly that message in err.
TEST(ProgramOptions, BadCommandLinesAreMessages) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number, got 'ten'"},
        {{"--frames", "-1"}, "--frames needs a whole number, got '-1'"},
        {{"--seed", "1.5"}, "--seed needs a whole number, got '1.5'"},
        {{"--scale", "0"}, "--scale needs a number from 0.25 to 8, got '0'"},
        {{"--scale", "nan"}, "--scale needs a number from 0.25 to 8, got 'nan'"},
        {{"--data-dir="}, "--data-dir needs a value"},
        {{"--mute=yes"}, "--mute takes no value"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"game"}, "unknown option 'game'"},
        {{"--script", "a.txt"}, "--script needs --headless"},
    };
    // Covered: a missing value, frames not a whole number or negative, seed not whole, scale
    // outside 0.25 to 8 or NaN, "=" with nothing after it, a value on a flag, unknown words, and
    // --script without --headless.
    for (const auto& c : cases) {
        ProgramOptions o;
        std::string err;
        EXPECT_FALSE(o.parse(c.args, err)) << c.error;
        EXPECT_EQ(err, c.error);
    }
}

TEST(ProgramOptions, HelpListsEveryOption) {
    ProgramOptions o;
    std::string err;
    // --help parses successfully; helpText, called statically with the program name, must mention
    // every option the parser accepts.
    ASSERT_TRUE(o.parse({"--help"}, err));
    EXPECT_TRUE(o.help);
    std::string help = ProgramOptions::helpText("larkspoon");
    for (const char* opt : {"--data-dir", "--seed", "--trace", "--scale", "--mute", "--headless", "--frames",
                            "--screenshot", "--script", "--document", "--services-url", "--check-document", "--help"})
        EXPECT_NE(help.find(opt), std::string::npos) << opt;
}

}  // namespace
}  // namespace rt
