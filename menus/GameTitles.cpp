/*
 * Maps game numbers to titles and answers title lookups for four sets. The full table is indexed
 * by game number, with empty entries at 0 and 100. Each set has its own range of covered numbers,
 * and some sets replace a title with a family name. `getName` scans the game numbers in ascending
 * order and takes the first covered one that loosely equals the argument. If nothing matches, the
 * latest-scores and category sets fall back to a default title.
 */
#include "menus/GameTitles.h"

#include <array>
#include <cmath>

namespace lark {

namespace {

// Index = game number; 100 stands for the overall total and has no title.
const std::array<std::string, 124>& fullTable() {
    // 124 entries so that index 123 exists. Index 0 is empty and never reached, because every
    // lookup first checks for at least 1.
    static const std::array<std::string, 124> t = {
        "",
        "VUZO RAVIR", "WORD SEARCH", "WS UNLIMITED", "RARA ZIVOZUV", "WORD MASTER",                  // 1-5
        "PUZZLE WORDS", "WORD GRAM", "WORD FILL", "WORD FLOOD", "WORD MANIA",                       // 6-10
        "ZEDAZUD", "SPELLING CHECK", "SPELLING CHALLENGE", "SPELLING TEST", "DECIDE & CORRECT",     // 11-15
        "SPELLING GAPS - PRO", "SPELLING GAPS - EASY", "4 WORDS 1 RIGHT", "4 WORDS 1 WRONG",        // 16-19
        "WORD QUIZ 1", "GUESS JOKES", "WORD QUIZ 2", "GUESS ANIMALS", "GUESS COUNTRIES",            // 20-24
        "SYNONYMS 1", "SYNONYMS 2", "SYNONYMS 3", "ANTONYMS 1", "ANTONYMS 2", "ANTONYMS 3",         // 25-30
        "THE HEARTS 3", "THE HEARTS 1", "THE HEARTS 2", "4 DOTS", "OVER THE BRIDGE",               // 31-35
        "BALLOONS POP!", "GRAMMAR TEST", "HIDDEN WORDS", "ONE BY ONE", "COLONIES",                  // 36-40
        "SPELLING TILES", "WORD SEARCH DAILY", "ANAGRAMS", "WORD CAGE", "IDIOMS",                   // 41-45
        "GUESS AND FIND", "BROKEN SENTENCES", "BROKEN WORDS", "PREPOSITIONS TEST",                  // 46-49
        "CHRISTMAS RUSH", "CHRISTMAS THIEF", "WORD TOWER", "FIND PAIRS", "WORDLE",                  // 50-54
        "WORD CHESS 1", "WORD CHESS 2", "WORD CHESS 3", "SPELLING FAST", "PLURALS TEST",           // 55-59
        "HIDDEN NUMBERS", "LEFT OR RIGHT", "CRUSH AND COUNT", "MATH TEST", "VALENTINE'S QUIZ",     // 60-64
        "HIDDEN WORD 1", "HIDDEN WORD 2", "RIDDLES", "WORDER", "WORDS EVERYWHERE",                 // 65-69
        "WS CHAMPION 1", "WS CHAMPION 2", "WS CHAMPION 3", "WS CHAMPION 4", "WS CHAMPION 5",       // 70-74
        "WS CHAMPION 6", "EASTER QUIZ", "WS ANIMALS", "DAVE VADAR AZERU", "WS FRUITS AND VEGGIES",  // 75-79
        "WS COUNTRIES", "D-E 150", "JUNGLE COLLAPSE", "RABBIT THE CLIMBER", "CONNECTIONS",          // 80-84
        "BUBBLINS", "IRREGULAR VERBS", "ARTICLES", "TRUE OR FALSE?", "MATH BREAK",                  // 85-89
        "PAST TENSES", "PRONOUNS", "HALLOWEEN QUIZ", "ADDING GRID", "W&C CLASSIC",                  // 90-94
        "W&C TIME ATTACK", "X-MAS QUIZ", "TWO NUMBERS", "FAMOUS QUOTES", "PRESENT TENSES",          // 95-99
        "",                                                                                         // 100
        "MOVIE QUIZ", "SINGULARS", "MURPHY LAWS", "MEMORY CARDS", "FIND FORMULA",                  // 101-105
        "FLICK RACER 1", "FLICK RACER 2", "WORD HUNT", "DIAMONDS MINE", "MATH FLOOD",              // 106-110
        "CAPITAL CITIES", "THANKSGIVING QUIZ", "WORD LINK", "MATH PAIRS", "16 SIZES",              // 111-115
        "CONDITIONALS", "PHRASAL VERBS", "MEMORY GAME 1", "MEMORY GAME 2", "MEMORY GAME 3",        // 116-120
        "MEMORY GAME 4", "MEMORY GAME 5", "MEMORY GAME 6",                                          // 121-123
    };
    return t;
}

// Whether set `set` has a title for `n`. It returns false for any number outside the set,
// including 0, 100 and anything above 123.
bool covers(GameTitles::Set set, int n) {
    switch (set) {
        case GameTitles::Set::Full: return (n >= 1 && n <= 99) || (n >= 101 && n <= 123);
        case GameTitles::Set::LatestScores:
        // These two sets stop at 116, so games 117 to 123 fall to the fallback. For example, 118
        // in the category set gives "WORD SEARCH".
        case GameTitles::Set::Category: return (n >= 1 && n <= 99) || (n >= 101 && n <= 116);
        case GameTitles::Set::Challenges:
            // Challenges cover exactly these 21 numbers. Game 2 is not in the list, so its
            // challenge title is "".
            for (int c : {1, 4, 5, 6, 9, 11, 14, 15, 16, 17, 18, 19, 20, 34, 35, 38, 40, 41, 44, 45, 47})
                if (c == n) return true;
            return false;
    }
    return false;
}

std::string titleIn(GameTitles::Set set, int n) {
    // Titles that replace the full table's entry. Category groups variants under one family name:
    // 26 gives "SYNONYMS" rather than "SYNONYMS 2", and 107 gives "FLICK RACER".
    if (set == GameTitles::Set::LatestScores && n == 88) return "TRUE OR FALSE";
    if (set == GameTitles::Set::Category) {
        if (n >= 25 && n <= 27) return "SYNONYMS";
        if (n >= 28 && n <= 30) return "ANTONYMS";
        if (n >= 31 && n <= 33) return "THE HEARTS";
        if (n >= 55 && n <= 57) return "WORD CHESS";
        if (n == 88) return "TRUE OR FALSE";
        if (n == 94) return "WORDS & CARDS";
        if (n == 103) return "MURPHY'S LAWS";
        if (n == 106 || n == 107) return "FLICK RACER";
    }
    // Only reached for numbers `covers` has accepted, so the index is always between 1 and 123.
    return fullTable()[static_cast<std::size_t>(n)];
}

}  // namespace

bool GameTitles::isGame(double n) {
    // The whole-number check stops 2.5 from being cast down to 2 and counted as a game.
    return n >= 1 && n <= 123 && n == std::floor(n) && covers(Set::Full, static_cast<int>(n));
}

const std::string& GameTitles::title(int game) {
    static const std::string none;
    // Numbers outside 1..123 return a shared empty string. Number 100 returns the table's empty
    // entry.
    if (game < 1 || game > 123) return none;
    return fullTable()[static_cast<std::size_t>(game)];
}

std::string GameTitles::getName(const rt::Value& n, Set set) {
    // Each covered number is compared with the argument by loose equality, so 12 and "12" both match.
    std::string result;
    // The loop ends at the first match, so a single title is taken even for set members with the
    // same title.
    for (int g = 1; g <= 123 && result.empty(); ++g)
        if (covers(set, g) && n.looseEquals(rt::Value(g))) result = titleIn(set, g);
    // Only these two sets have a fallback: `getName(100, Set::Category)` gives "WORD SEARCH",
    // while `Set::Full` gives "".
    if (result.empty() && (set == Set::LatestScores || set == Set::Category)) result = "WORD SEARCH";
    return result;
}

}  // namespace lark
