// The built program, run as a user would: headless screenshots and scripts, the window in a virtual
// display, and the messages for a bad document or command line.
#include <gtest/gtest.h>

#include <cairo.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Declared so that the spawned program inherits this process's environment after the test's extra
// entries.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// What one run of the program left behind.
struct Outcome {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    std::string out, err;
    // Wall-clock time from the spawn to the end of waitpid.
    double seconds = 0;
};

// Reads the whole file in binary mode, so the captured bytes come back exactly as written.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pid and the test name keep concurrent test processes, and the tests within one
        // process, from sharing a folder.
        dir = fs::temp_directory_path() /
              ("lark-app-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run that had the same pid and test name before the
        // fresh folders are made.
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    // Also removes the stdout and stderr captures that every run writes into dir.
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program with `args` (and the test's own data folder unless `args` names one), `extraEnv` added
    // to the environment.
    Outcome run(std::vector<std::string> args, const std::vector<std::string>& extraEnv = {}) {
        // Only an exact "--data-dir" argument counts; the unwritable-folder test passes its own,
        // so no second one is added.
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
            args.push_back("--data-dir");
            args.push_back((dir / "data").string());
        }
        // LARK_BIN becomes argv[0] and is also the path that posix_spawn starts.
        args.insert(args.begin(), LARK_BIN);
        std::vector<char*> argv;
        // argv points into the strings of args, and envp into envStore, so both vectors must live
        // until the spawn returns.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envStore(extraEnv);
        // extraEnv entries are placed ahead of every inherited entry.
        for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : envStore) envp.push_back(e.data());
        envp.push_back(nullptr);

        fs::path out = dir / "stdout", err = dir / "stderr";
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        // Both streams go to files that are truncated on each run, so an Outcome holds only its
        // own run's output even though one test reuses the same two paths.
        posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        Outcome r;
        auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        // posix_spawn, not posix_spawnp, so argv[0] must be a path and no PATH search takes place;
        // rc is an error number and not -1.
        int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&fa);
        // On failure the Outcome keeps status -1 and empty output.
        if (rc != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return r;
        }
        int st = 0;
        // Blocks until the child ends, with no timeout, so a program that never exits stalls the
        // test.
        waitpid(pid, &st, 0);
        r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        // Read only after the child has exited, so both files are complete.
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }

    fs::path dir;
};

// A virtual X display started for one test; its number is reported by the server once it is ready.
class VirtualDisplay {
public:
    // -displayfd makes Xvfb choose a free display number and write it, followed by a newline, to
    // that descriptor once the server is ready.
    VirtualDisplay() {
        int fds[2];
        // Without a pipe, display stays empty and pid_ stays 0, so the destructor has nothing to
        // stop.
        if (pipe(fds) != 0) return;
        std::string fd = std::to_string(fds[1]);
        // An 800 x 1000 screen at 24-bit depth, which is larger than the 400 x 700 stage.
        std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "800x1000x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        // The child closes its copy of the read end and inherits the write end, whose number was
        // passed as the -displayfd argument.
        posix_spawn_file_actions_addclose(&fa, fds[0]);
        // Xvfb's own messages are discarded so they do not mix with the test's output.
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        // posix_spawnp searches PATH for Xvfb.
        int rc = posix_spawnp(&pid_, "Xvfb", &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        // The parent closes its write end, so the read loop below sees end-of-file instead of
        // blocking forever if Xvfb exits without writing.
        close(fds[1]);
        if (rc != 0) {
            pid_ = 0;
            close(fds[0]);
            return;
        }
        // Bytes are read one at a time up to the newline or end-of-file, so a reply of "99"
        // followed by a newline gives the display ":99".
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        // When nothing was read, display() stays empty, which the window test reports as Xvfb
        // failing to start.
        if (!number.empty()) display_ = ":" + number;
    }
    // Stops the server and reaps it, so no Xvfb process outlives the test.
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

TEST_F(AppTest, HeadlessScreenshotIsTheStageAndNotBlank) {
    fs::path png = dir / "out.png";
    // Five headless frames, then the stage is saved to a PNG that must measure 400 x 700.
    Outcome r = run({"--headless", "--frames", "5", "--screenshot", png.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // On a bad file cairo returns a surface carrying an error status rather than null, which the
    // next assertion checks.
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), 400);
    EXPECT_EQ(cairo_image_surface_get_height(s), 700);
    // Not blank: art or text on the background, i.e. many colours and a fair number of pixels that
    // differ from the commonest one.
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Rows lie stride bytes apart, which can be more than 400 * 4, so each pixel is addressed
    // through the stride.
    int stride = cairo_image_surface_get_stride(s);
    std::map<std::uint32_t, long> counts;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 400; ++x)
            ++counts[*reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xffffff];
    cairo_surface_destroy(s);
    long commonest = 0;
    // commonest ends as the count of the most frequent colour, typically the background.
    for (const auto& [colour, n] : counts) commonest = std::max(commonest, n);
    EXPECT_GT(counts.size(), 10u);
    // 400 * 700 is 280,000 pixels, and more than 1000 of them must differ from the commonest
    // colour.
    EXPECT_GT(400 * 700 - commonest, 1000);
}

TEST_F(AppTest, HeadlessScriptPrintsAndFailsByLine) {
    // A document of its own, so the test does not follow the application's screens.
    std::ofstream(dir / "doc.json") << R"({"stage": {"root": "Main"}, "symbols": {"Main": {"frames": 2,
        "labels": {"intro": 1, "menu": 2},
        "placements": [{"name": "tf_title", "text": {"text": "Hello", "width": 200, "height": 30}}]}}})";
    // The document's Main has two frames labelled intro and menu, and a text field tf_title
    // reading "Hello".
    std::string doc = (dir / "doc.json").string();
    std::ofstream(dir / "good.txt") << "# the first screen\nframes 2\nprint tf_title.text\ngoto menu\n"
                                       "print currentFrame\n";
    // The script skips its # line, advances two frames, prints the field, then jumps to the label
    // menu, which is frame 2.
    Outcome good = run({"--headless", "--document", doc, "--script", (dir / "good.txt").string()});
    EXPECT_EQ(good.status, 0) << good.err;
    // print writes "name = value", with strings quoted and numbers bare.
    EXPECT_EQ(good.out, "tf_title.text = \"Hello\"\ncurrentFrame = 2\n");

    std::ofstream(dir / "bad.txt") << "print currentFrame\n\npress modes.btn99\nprint currentFrame\n";
    Outcome bad = run({"--headless", "--document", doc, "--script", (dir / "bad.txt").string()});
    EXPECT_EQ(bad.status, 1);
    // Only the print before the failure reached standard output.
    EXPECT_EQ(bad.out, "currentFrame = 1\n");
    EXPECT_NE(bad.err.find("larkspoon: script line 3: no object at 'modes.btn99'"), std::string::npos) << bad.err;
}

TEST_F(AppTest, WindowOpensInAVirtualDisplayAndExitsAfterItsFrames) {
    VirtualDisplay x;
    // The test stops here when no display number came back.
    ASSERT_FALSE(x.display().empty()) << "Xvfb could not be started (the set-up script installs it)";
    // DISPLAY and SDL_VIDEODRIVER=x11 send the window to the virtual server; the run ends on its
    // own after 40 frames.
    Outcome r = run({"--frames", "40", "--mute", "--trace"}, {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The expected trace line names the 400 x 700 stage.
    EXPECT_NE(r.err.find("window open for a stage of 400 x 700"), std::string::npos) << r.err;
    // Forty frames at forty per second on the wall clock.
    EXPECT_GE(r.seconds, 0.9);
}

TEST_F(AppTest, StartUpReadsNoWordList) {
    // With no word lists to be found, a start that read one would say so on standard error.
    fs::create_directories(dir / "no-lists");
    // After 400 frames the root must rest on the label menu.
    std::ofstream(dir / "menu.txt") << "frames 400\nprint currentLabel\n";
    // LARKSPOON_DATA_DIR points at an empty folder, so any attempt to read a word list would fail
    // and be reported.
    Outcome r = run({"--headless", "--script", (dir / "menu.txt").string()},
                    {"LARKSPOON_DATA_DIR=" + (dir / "no-lists").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "currentLabel = \"menu\"\n");
    EXPECT_EQ(r.err.find("word list"), std::string::npos) << r.err;
}

TEST_F(AppTest, CheckDocumentListsEveryProblemAndAStartLeavesThemForFirstUse) {
    // The application's own document must pass the check.
    Outcome good = run({"--check-document"});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_NE(good.out.find("no problems"), std::string::npos) << good.out;

    fs::path doc = dir / "doc";
    fs::create_directories(doc);
    // Main places Later only from frame 3, and parts.json gives Later an unknown property and Beep
    // a bad wave value.
    std::ofstream(doc / "main.json") << R"({"stage": {"root": "Main"}, "symbols": {"Main": {"frames": 3,
        "placements": [{"name": "later", "symbol": "Later", "from": 3}]}}})";
    std::ofstream(doc / "parts.json") << R"({"symbols": {"Later": {"frames": 2, "colour": 1}},
        "sounds": {"Beep": {"wave": "hum"}}})";
    // The check exits 1, names each problem with the path of the file it is in, and ends with a
    // count.
    Outcome bad = run({"--check-document", "--document", doc.string()});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find((doc / "parts.json").string() + ": symbol 'Later': unknown property 'colour'"),
              std::string::npos)
        << bad.err;
    EXPECT_NE(bad.err.find((doc / "parts.json").string() + ": sound 'Beep': 'wave' must be one of"), std::string::npos)
        << bad.err;
    EXPECT_NE(bad.err.find("2 problems"), std::string::npos) << bad.err;

    // The start does not read 'Later'; its first use reports it, and the run goes on.
    Outcome early = run({"--headless", "--document", doc.string(), "--frames", "1"});
    EXPECT_EQ(early.status, 0) << early.err;
    EXPECT_EQ(early.err, "");
    Outcome used = run({"--headless", "--document", doc.string(), "--frames", "4"});
    EXPECT_EQ(used.status, 0) << used.err;
    EXPECT_NE(used.err.find("symbol 'Later': unknown property 'colour' (symbol 'Later' is left out)"), std::string::npos)
        << used.err;
}

// A data folder that cannot be written: one line on standard error for the whole run, naming the folder.
TEST_F(AppTest, ADataFolderThatCannotBeWrittenIsReportedOnce) {
    // A plain file stands where the data folder should be.
    std::ofstream(dir / "plain") << "a file, not a folder";
    std::ofstream(dir / "menu.txt") << "frames 400\nprint currentLabel\n";
    // The --data-dir given here stops run from adding the test's own folder.
    Outcome r = run({"--headless", "--script", (dir / "menu.txt").string(), "--data-dir", (dir / "plain").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "currentLabel = \"menu\"\n");
    // The whole of standard error must be exactly this one line, even over 400 frames.
    EXPECT_EQ(r.err, "larkspoon: cannot write to the data folder " + (dir / "plain").string() +
                         " (Not a directory); nothing will be saved\n");
}

TEST_F(AppTest, ABadDocumentOrCommandLineIsAMessageNotACrash) {
    fs::create_directories(dir / "broken");
    // Truncated JSON, cut off after the width.
    std::ofstream(dir / "broken" / "stage.json") << "{\"stage\": {\"width\": 400,";
    fs::create_directories(dir / "rootless");
    // Well-formed JSON whose root names a symbol that does not exist.
    std::ofstream(dir / "rootless" / "stage.json") << "{\"stage\": {\"root\": \"Nowhere\"}}";
    // Each case holds its arguments, the exit status expected and a piece of text that standard
    // error must contain.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--headless", "--document", (dir / "missing").string()}, 1,
         "larkspoon: cannot start the document: " + (dir / "missing").string() + ": no such document folder\n"},
        {{"--headless", "--document", (dir / "missing.json").string()}, 1,
         (dir / "missing.json").string() + ": no such document file\n"},
        {{"--headless", "--document", (dir / "broken").string()}, 1, "stage.json"},
        {{"--headless", "--document", (dir / "rootless").string()}, 1, "Nowhere"},
        {{"--document", (dir / "missing").string()}, 1, (dir / "missing").string() + ": no such document folder"},
        {{"--frames", "x"}, 2, "--frames needs a whole number"},
        {{"--headless", "--script", (dir / "none.txt").string()}, 1,
         "larkspoon: cannot read the script '" + (dir / "none.txt").string() + "' (No such file or directory)\n"},
    };
    for (const auto& c : cases) {
        // The dummy SDL video driver means the case run without --headless opens no real window.
        Outcome r = run(c.args, {"SDL_VIDEODRIVER=dummy"});
        // The last argument labels which case failed.
        EXPECT_EQ(r.status, c.status) << c.args[c.args.size() - 1] << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Any sanitizer report on standard error fails the case, even when the status and message
        // match.
        EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    }
    // --help exits 0 and lists its options, among them --screenshot, on standard output.
    Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--screenshot FILE"), std::string::npos);
}

}  // namespace
