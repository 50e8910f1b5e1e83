// The application's document as it is in document/, whatever files it holds. A start reads definitions
// only when they are first used, so what it no longer checks is checked here for every file: everything
// reads and passes (as --check-document does), and the document's own reader gives the same symbols,
// placements and sounds as a JSON tree of the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/store/Json.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/Document.h"
#include "runtime/value/SourceDir.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using Tree = nlohmann::ordered_json;

// Lists the .json files directly in document/, skipping names that begin with a dot. Sorting by
// path makes the list match, one to one, the file order the loader must report.
std::vector<fs::path> documentFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(rt::sourcePath("/document")))
        if (e.path().extension() == ".json" && e.path().filename().string()[0] != '.') files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Parses a file with an independent JSON library. ordered_json keeps keys in file order, which the
// property comparison depends on.
Tree treeOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return Tree::parse(s.str());
}

TEST(DocumentFiles, EveryFileOfTheDocumentReadsAndPassesEveryCheck) {
    // Loading the whole folder must report no problems, list exactly the files found here in the
    // same order, and read every symbol.
    auto doc = Document::load(rt::sourcePath("/document"));
    for (const std::string& problem : doc->problems()) ADD_FAILURE() << problem;
    std::vector<std::string> loaded = doc->files();
    std::vector<fs::path> expected = documentFiles();
    ASSERT_EQ(loaded.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(loaded[i], expected[i].string());
    // Equality of the two counts means no symbol definition was left unread, and so unchecked.
    EXPECT_EQ(doc->symbolsRead(), doc->symbolNames().size()) << "the check read every symbol";
}

// Falls back to the given default for a missing key. A present key holding a non-number makes
// get<double> throw, which fails the test.
double num(const Tree& j, const char* key, double otherwise) { return j.contains(key) ? j[key].get<double>() : otherwise; }

// Drops the leading character and reads the rest as hexadecimal, so "#ff8000" gives 0xff8000.
std::uint32_t colourOf(const Tree& j) { return static_cast<std::uint32_t>(std::stoul(j.get<std::string>().substr(1), nullptr, 16)); }

// A drawing step: its operation and, in order, its numbers as the command keeps them.
void expectStep(const Tree& step, const GraphicsCommand& c, const std::string& where) {
    using Op = GraphicsCommand::Op;
    // Maps each step name to the command's operation. ops.at throws on a name not listed here,
    // which fails the test.
    static const std::map<std::string, Op> ops = {
        {"lineStyle", Op::LineStyle}, {"beginFill", Op::BeginFill}, {"endFill", Op::EndFill},
        {"moveTo", Op::MoveTo},       {"lineTo", Op::LineTo},       {"curveTo", Op::CurveTo},
        {"rect", Op::Rect},           {"roundRect", Op::RoundRect}, {"circle", Op::Circle},
        {"ellipse", Op::Ellipse}};
    std::string name = step[0].get<std::string>();
    ASSERT_EQ(c.op, ops.at(name)) << where;
    std::vector<double> numbers;
    // Numbers fill the command's argument slots in order. A "#" string in lineStyle or beginFill
    // is compared with color and takes no slot, so ["beginFill","#00ff00",0.5] expects a[0] to be
    // 0.5.
    for (std::size_t i = 1; i < step.size(); ++i) {
        if (step[i].is_number()) {
            numbers.push_back(step[i].get<double>());
        } else if ((name == "lineStyle" || name == "beginFill") && step[i].get<std::string>()[0] == '#') {
            EXPECT_EQ(c.color, colourOf(step[i])) << where;
        }
    }
    // A negative line thickness is no line, which the command keeps as NaN.
    if (name == "lineStyle" && numbers[0] < 0) numbers[0] = std::nan("");
    // NaN never equals itself, so NaN slots are compared with isnan instead.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (std::isnan(numbers[i])) EXPECT_TRUE(std::isnan(c.a[i])) << where << " number " << i;
        else EXPECT_EQ(c.a[i], numbers[i]) << where << " number " << i;
    }
}

void expectText(const Tree& j, const TextSpec& t, const std::string& where) {
    // Each field is compared with its key when present. When absent, the reader's default is
    // expected: empty text, width 100, height 20, type "dynamic", autoSize "none", maxChars 0, and
    // no value for the format fields and background.
    EXPECT_EQ(t.text, j.value("text", std::string())) << where;
    EXPECT_EQ(t.html, j.value("html", false)) << where;
    EXPECT_EQ(t.width, num(j, "width", 100)) << where;
    EXPECT_EQ(t.height, num(j, "height", 20)) << where;
    EXPECT_EQ(t.format.font, j.contains("font") ? std::optional(j["font"].get<std::string>()) : std::nullopt) << where;
    EXPECT_EQ(t.format.size, j.contains("size") ? std::optional(j["size"].get<double>()) : std::nullopt) << where;
    EXPECT_EQ(t.format.color, j.contains("color") ? std::optional(colourOf(j["color"])) : std::nullopt) << where;
    EXPECT_EQ(t.format.bold, j.contains("bold") ? std::optional(j["bold"].get<bool>()) : std::nullopt) << where;
    EXPECT_EQ(t.format.italic, j.contains("italic") ? std::optional(j["italic"].get<bool>()) : std::nullopt) << where;
    EXPECT_EQ(t.format.align, j.contains("align") ? std::optional(j["align"].get<std::string>()) : std::nullopt) << where;
    EXPECT_EQ(t.type, j.value("type", std::string("dynamic"))) << where;
    EXPECT_EQ(t.multiline, j.value("multiline", false)) << where;
    EXPECT_EQ(t.wordWrap, j.value("wordWrap", false)) << where;
    EXPECT_EQ(t.selectable, j.value("selectable", false)) << where;
    EXPECT_EQ(t.border, j.value("border", false)) << where;
    EXPECT_EQ(t.maxChars, j.value("maxChars", 0)) << where;
    EXPECT_EQ(t.restrict, j.value("restrict", std::string())) << where;
    EXPECT_EQ(t.autoSize, j.value("autoSize", std::string("none"))) << where;
    EXPECT_EQ(t.background, j.contains("background") ? std::optional(colourOf(j["background"])) : std::nullopt) << where;
}

void expectPlacement(const Tree& j, const Placement& p, const std::string& file, const std::string& where) {
    // Every placement must record the file it came from, which can be an extending file rather
    // than the symbol's own. A missing "to" expects 1 << 30.
    EXPECT_EQ(p.file, file) << where;
    EXPECT_EQ(p.name, j.value("name", std::string())) << where;
    EXPECT_EQ(p.from, j.value("from", 1)) << where;
    EXPECT_EQ(p.to, j.value("to", 1 << 30)) << where;
    for (const char* key : {"x", "y", "rotation"}) {
        double want = num(j, key, 0);
        // Picks the member by the key's first letter, so "rotation" falls to the last branch.
        double got = key[0] == 'x' ? p.x : key[0] == 'y' ? p.y : p.rotation;
        EXPECT_EQ(got, want) << where << " " << key;
    }
    EXPECT_EQ(p.scaleX, num(j, "scaleX", 1)) << where;
    EXPECT_EQ(p.scaleY, num(j, "scaleY", 1)) << where;
    EXPECT_EQ(p.alpha, num(j, "alpha", 1)) << where;
    EXPECT_EQ(p.visible, j.value("visible", true)) << where;
    auto flag = [&](const char* key) { return j.contains(key) ? std::optional(j[key].get<bool>()) : std::nullopt; };
    EXPECT_EQ(p.buttonMode, flag("buttonMode")) << where;
    EXPECT_EQ(p.mouseEnabled, flag("mouseEnabled")) << where;
    EXPECT_EQ(p.mouseChildren, flag("mouseChildren")) << where;
    EXPECT_EQ(p.tint, j.contains("tint") ? std::optional(colourOf(j["tint"])) : std::nullopt) << where;
    // The content kind follows the first key present among symbol, bitmap and text. A tree with
    // none of them is a shape whose steps are compared one by one.
    if (j.contains("symbol")) {
        EXPECT_EQ(p.kind, Placement::Kind::Symbol) << where;
        EXPECT_EQ(p.symbol, j["symbol"].get<std::string>()) << where;
    } else if (j.contains("bitmap")) {
        EXPECT_EQ(p.kind, Placement::Kind::Bitmap) << where;
        EXPECT_EQ(p.bitmap, j["bitmap"].get<std::string>()) << where;
    } else if (j.contains("text")) {
        ASSERT_EQ(p.kind, Placement::Kind::Text) << where;
        // ASSERT is used because the text pointer is dereferenced on the next line.
        ASSERT_TRUE(p.text) << where;
        expectText(j["text"], *p.text, where);
    } else {
        ASSERT_EQ(p.kind, Placement::Kind::Shape) << where;
        const auto& steps = j["shape"];
        ASSERT_EQ(p.shape.commands().size(), steps.size()) << where;
        for (std::size_t i = 0; i < steps.size(); ++i)
            expectStep(steps[i], p.shape.commands()[i], where + " shape step " + std::to_string(i + 1));
    }
    // Filter defaults are blur 4, strength, alpha and quality 1, and colour 0.
    std::size_t filters = j.contains("filters") ? j["filters"].size() : 0;
    ASSERT_EQ(p.filters.size(), filters) << where;
    for (std::size_t i = 0; i < filters; ++i) {
        const Tree& f = j["filters"][i];
        EXPECT_EQ(p.filters[i].kind, f["kind"].get<std::string>()) << where;
        EXPECT_EQ(p.filters[i].color, f.contains("color") ? colourOf(f["color"]) : 0u) << where;
        EXPECT_EQ(p.filters[i].blurX, num(f, "blurX", 4)) << where;
        EXPECT_EQ(p.filters[i].blurY, num(f, "blurY", 4)) << where;
        EXPECT_EQ(p.filters[i].strength, num(f, "strength", 1)) << where;
        EXPECT_EQ(p.filters[i].alpha, num(f, "alpha", 1)) << where;
        EXPECT_EQ(p.filters[i].quality, f.value("quality", 1)) << where;
    }
    std::size_t props = j.contains("props") ? j["props"].size() : 0;
    ASSERT_EQ(p.props.size(), props) << where;
    // Properties must keep the file's key order. Each value is converted to a runtime value and
    // printed by the runtime's writer, so both sides are compared in the same form.
    std::size_t i = 0;
    if (props)
        for (const auto& [key, value] : j["props"].items()) {
            EXPECT_EQ(p.props[i].first, key) << where;
            EXPECT_EQ(toJson(p.props[i].second), toJson(jsonToValue(value))) << where << " property " << key;
            ++i;
        }
}

TEST(DocumentFiles, TheReaderGivesWhatAJsonTreeOfTheFilesGives) {
    auto doc = Document::load(rt::sourcePath("/document"));
    // Every symbol's definition with the "extend" parts of every file after it, in file order.
    struct Expected {
        std::string file;
        Tree def;
        std::vector<std::pair<std::string, Tree>> parts;
    };
    std::map<std::string, Expected> symbols;
    std::map<std::string, std::pair<std::string, Tree>> sounds;
    std::vector<std::pair<std::string, std::pair<std::string, Tree>>> parts;
    for (const fs::path& file : documentFiles()) {
        Tree tree = treeOf(file);
        // A symbol or sound defined again in a later file replaces the earlier one, including its
        // file name and its collected parts.
        if (tree.contains("symbols"))
            for (const auto& [name, def] : tree["symbols"].items()) symbols[name] = {file.string(), def, {}};
        if (tree.contains("sounds"))
            for (const auto& [name, def] : tree["sounds"].items()) sounds[name] = {file.string(), def};
        if (tree.contains("extend"))
            for (const auto& [name, part] : tree["extend"].items()) parts.push_back({name, {file.string(), part}});
    }
    // Extend parts are attached only after every file is read, in file order, so a part from any
    // file reaches its symbol. at throws for a part that names no symbol.
    for (auto& [name, part] : parts) symbols.at(name).parts.push_back(part);
    // Equal counts ensure the reader holds no symbol or sound that the trees lack.
    ASSERT_EQ(doc->symbolNames().size(), symbols.size());
    ASSERT_EQ(doc->soundNames().size(), sounds.size());

    std::size_t placements = 0;
    for (const auto& [name, want] : symbols) {
        const SymbolDef& got = doc->requireSymbol(name);
        std::string where = want.file + ": " + name;
        EXPECT_EQ(got.name, name);
        EXPECT_EQ(got.file, want.file);
        EXPECT_EQ(got.frames, want.def.value("frames", 1)) << where;
        EXPECT_EQ(got.className, want.def.value("class", std::string())) << where;
        EXPECT_EQ(got.rests, want.def.value("rests", std::vector<int>())) << where;
        // Labels start from the definition, then each part's labels apply in order, so a label
        // given again moves to the later frame.
        std::map<std::string, int> labels = want.def.value("labels", std::map<std::string, int>());
        std::vector<std::pair<std::string, const Tree*>> all;
        // Placements are expected in this order: the definition's own, then each part's, each
        // paired with the file it came from.
        if (want.def.contains("placements"))
            for (const auto& p : want.def["placements"]) all.push_back({want.file, &p});
        for (const auto& [file, part] : want.parts) {
            for (const auto& [label, frame] : part.value("labels", std::map<std::string, int>())) labels[label] = frame;
            if (part.contains("placements"))
                for (const auto& p : part["placements"]) all.push_back({file, &p});
        }
        EXPECT_EQ(got.labels, labels) << where;
        ASSERT_EQ(got.placements.size(), all.size()) << where;
        for (std::size_t i = 0; i < all.size(); ++i)
            expectPlacement(*all[i].second, got.placements[i], all[i].first, where + " placement " + std::to_string(i + 1));
        placements += all.size();
    }
    for (const auto& [name, want] : sounds) {
        const SoundDef* got = doc->sound(name);
        ASSERT_TRUE(got) << name;
        const Tree& j = want.second;
        EXPECT_EQ(got->file, want.first);
        // Absent keys expect a sine wave, freq 440, duration 0.2, volume 0.8 and no loop. Each
        // note's first three numbers are compared in order.
        EXPECT_EQ(got->wave, j.value("wave", std::string("sine"))) << name;
        EXPECT_EQ(got->freq, num(j, "freq", 440)) << name;
        EXPECT_EQ(got->duration, num(j, "duration", 0.2)) << name;
        EXPECT_EQ(got->volume, num(j, "volume", 0.8)) << name;
        EXPECT_EQ(got->loop, j.value("loop", false)) << name;
        std::size_t notes = j.contains("notes") ? j["notes"].size() : 0;
        ASSERT_EQ(got->notes.size(), notes) << name;
        for (std::size_t i = 0; i < notes; ++i)
            for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(got->notes[i][k], j["notes"][i][k].get<double>()) << name;
    }
    // The lower bound keeps an empty or stub folder from passing simply by having nothing to
    // compare.
    EXPECT_GT(placements, 1000u) << "the real document";
}

}  // namespace
}  // namespace rt
