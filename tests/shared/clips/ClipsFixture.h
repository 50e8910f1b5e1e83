// Loads the clips' document file once and makes it current, so that clips created by name find their
// symbols; helpers create clips and drive their timelines as the frame loop would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/timeline/Document.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/SourceDir.h"

namespace lark::test {

class ClipsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!document()) document() = rt::Document::load(rt::sourcePath("/document/clips.json"));
    }
    void SetUp() override { rt::Document::setCurrent(document()); }
    void TearDown() override { rt::Document::setCurrent(nullptr); }

    static std::shared_ptr<rt::Document>& document() {
        static std::shared_ptr<rt::Document> doc;
        return doc;
    }

    // A clip made by name whose queued frame-1 script has run, as before the first drawing.
    static rt::MovieClipPtr made(const std::string& name) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::SymbolRegistry::instance().create(name));
        rt::MovieClip::flushPendingScripts();
        return clip;
    }

    // n ticks of the frame loop for one clip.
    static void tick(const rt::MovieClipPtr& clip, int n = 1) {
        for (int i = 0; i < n; ++i) {
            clip->advance();
            rt::MovieClip::flushPendingScripts();
        }
    }

    static std::vector<std::string> split(const std::string& list) {
        std::istringstream in(list);
        std::vector<std::string> out;
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    }
};

}  // namespace lark::test
