// The quizzes' document files are written by document/tools/gen_trivia.py: running it again writes exactly
// the files that are in the document.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/value/SourceDir.h"

namespace lark::test {
namespace {

// Reads a whole file into a string. A file that cannot be opened gives an empty string, which the
// emptiness check below reports.
std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(QuizDocument, TheGeneratorWritesTheQuizFilesAsTheyAre) {
    // The generator is a Python script, so the test skips when python3 cannot be started.
    if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3 to run the generator";
    std::string out = (std::filesystem::temp_directory_path() / "larktrivia-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX of the writable buffer in place, giving a fresh
    // directory.
    ASSERT_NE(::mkdtemp(out.data()), nullptr);
    const std::string script = rt::sourcePath("/document/tools/gen_trivia.py");
    // The paths are single-quoted for the shell.
    ASSERT_EQ(std::system(("python3 '" + script + "' '" + out + "'").c_str()), 0);
    for (int game : {112, 111, 101, 96, 92, 76, 64, 45}) {
        const std::string name = "game" + std::to_string(game) + ".json";
        const std::string written = fileText(std::filesystem::path(out) / name);
        EXPECT_FALSE(written.empty()) << name;
        // Each generated file must match the committed document file byte for byte.
        EXPECT_EQ(written, fileText(rt::sourcePath("/document/" + name))) << name << ": not as the generator writes it";
    }
    std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace lark::test
