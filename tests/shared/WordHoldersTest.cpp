/*
 * Checks the word-list holder symbols as the loaded wordbank document creates them through the
 * symbol registry. SetUp makes that document current and TearDown clears it, so each test starts
 * from a fresh document. A holder's fields stay empty until `flushPendingScripts` runs its frame 1
 * script. After that, words1 points at the list shared by every holder and words2 at the
 * dictionary's second list. Storing a string by name rebuilds a holder's list, while any other
 * value leaves the list pointer empty.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/timeline/Document.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/value/SourceDir.h"
#include "shared/dictionary/Dictionary.h"
#include "shared/dictionary/Words1Holder.h"
#include "shared/dictionary/Words2Holder.h"

namespace {

using namespace lark;

// The holders as the document makes them: their symbols from the document's word-list file.
class WordHolders : public ::testing::Test {
protected:
    void SetUp() override { rt::Document::setCurrent(rt::Document::load(rt::sourcePath("/document/wordbank.json"))); }
    void TearDown() override { rt::Document::setCurrent(nullptr); }
};

TEST_F(WordHolders, WordsHoldersCarryTheHoldersCopyFromFrameOne) {
    // Both names must resolve to `Words1Holder`.
    for (const char* name : {"words_386", "words_worder_1417"}) {
        auto made = rt::SymbolRegistry::instance().create(name);
        auto holder = std::dynamic_pointer_cast<Words1Holder>(made);
        ASSERT_TRUE(holder) << name << " is not registered as a words holder";
        EXPECT_EQ(holder->symbolName(), name);
        EXPECT_TRUE(holder->get("words1").isNull()) << name;
        EXPECT_FALSE(holder->words1);

        // This runs the frame 1 script that assigns the shared list.
        rt::MovieClip::flushPendingScripts();
        // The very list every holder shares, not a copy of it.
        EXPECT_EQ(holder->words1, Dictionary::words1Holders()) << name;
        EXPECT_TRUE(holder->isPlaying()) << "frame 1 does not stop the clip";
        rt::Value text = holder->get("words1");
        ASSERT_TRUE(text.isString());
        // The exposed text has the same length as the dictionary's own text.
        EXPECT_EQ(text.string().size(), Dictionary::words1()->length());
        // Entries are case-sensitive: the uppercase "FALSE" appears, but the lowercase "false"
        // does not.
        EXPECT_NE(text.string().find(",FALSE,"), std::string::npos);
        EXPECT_EQ(text.string().find(",false,"), std::string::npos);
    }
}

TEST_F(WordHolders, WordbankHoldsNoValueUntilFrameOneThenWords2) {
    auto bank = std::dynamic_pointer_cast<Words2Holder>(rt::SymbolRegistry::instance().create("wordbank_330"));
    ASSERT_TRUE(bank);
    EXPECT_TRUE(bank->get("words2").isUndefined());
    rt::MovieClip::flushPendingScripts();
    EXPECT_EQ(bank->words2, Dictionary::words2());
    rt::Value text = bank->get("words2");
    ASSERT_TRUE(text.isString());
    EXPECT_EQ(text.string(), Dictionary::words2()->text());
}

TEST_F(WordHolders, FieldsTakeWhatScriptsStore) {
    Words1Holder holder;
    rt::MovieClip::flushPendingScripts();
    holder.set("words1", rt::Value(",cat, ,dog,"));
    ASSERT_TRUE(holder.words1);
    EXPECT_TRUE(holder.words1->contains("dog"));
    EXPECT_FALSE(holder.words1->contains("aa"));
    // Storing an undefined value makes the field read back as null.
    holder.set("words1", rt::Value());
    EXPECT_TRUE(holder.get("words1").isNull());

    Words2Holder bank;
    // A number is kept as a plain value, and no list is built from it.
    bank.set("words2", rt::Value(5));
    EXPECT_FALSE(bank.words2);
    EXPECT_EQ(bank.get("words2").toNumber(), 5);
    bank.set("words2", rt::Value("x,y,z"));
    EXPECT_TRUE(bank.words2->contains("y"));
    EXPECT_EQ(bank.get("words2").toString(), "x,y,z");
}

}  // namespace
