// The question banks of the eight themed quizzes: every count and rule of each bank (row kinds, true-or-false
// spellings, lengths, blanks, the telling rows), the text rules all of them keep, and the capital-cities bank
// checked row by row against a table of the world's capitals.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/trivia/QuizBank.h"
#include "games/trivia/ThemedQuizSettings.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"

namespace lark::test {
namespace {

using QuizRow = QuizBank::Row;

// Goes from the game number to the bank file named in that game's settings, then loads the rows
// from that file.
const std::vector<QuizRow>& quizBank(int game) { return QuizBank::rows(ThemedQuizSettings::forGame(game).bankFile); }

// Lengths are taken from the runtime's string length, not from std::string::size. All the length
// figures below are therefore in the runtime's units.
int lengthOf(const std::string& s) { return rt::str::length(s); }
std::string upperText(const std::string& s) { return rt::str::toUpperCase(s); }
// Matching goes through the runtime's upper-casing, so "true", "True" and "TRUE" all count as the
// same answer.
bool isTrueFalse(const std::string& s) { return upperText(s) == "TRUE" || upperText(s) == "FALSE"; }

enum class RowKind { Three, TrueFalse, TwoAnswer, Other };
RowKind kindOf(const QuizRow& r) {
    // A row of four is a question with three answers, whatever the answers hold.
    if (r.size() == 4) return RowKind::Three;
    if (r.size() != 3) return RowKind::Other;
    // For a row of three, both answers being true or false makes a true-or-false row. Exactly one
    // being true or false makes the row Other. Neither makes it a two-answer row. So {"q", "Yes",
    // "No"} is two-answer, while {"q", "true", "maybe"} is Other.
    if (isTrueFalse(r[1]) && isTrueFalse(r[2])) return RowKind::TrueFalse;
    return isTrueFalse(r[1]) || isTrueFalse(r[2]) ? RowKind::Other : RowKind::TwoAnswer;
}

int countKind(const std::vector<QuizRow>& rows, RowKind k) {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [k](const QuizRow& r) { return kindOf(r) == k; }));
}

// Matches only a row equal in every element: order, letter case and blanks all count.
bool holds(const std::vector<QuizRow>& rows, const QuizRow& wanted) {
    return std::find(rows.begin(), rows.end(), wanted) != rows.end();
}

// What the font shows in capitals: Latin letters (with the accents the banks use), digits, blanks and the
// punctuation of English text, typographic apostrophes and dashes included.
bool showable(const std::string& text) {
    // The set is built once, as UTF-16, so that each accented capital is a single code unit to
    // search for. Texts are upper-cased before the check, so a lower-case accented letter passes
    // only if upper-casing turns it into one of these capitals.
    static const std::u16string extra = rt::str::toU16("ÁÀÂÄÃÅÇÉÈÊËÍÌÎÏÑÓÒÔÖÕÚÙÛÜŃŠŽ .,;:?!'\"-()&/_’‘“”–—");
    for (char16_t c : rt::str::toU16(upperText(text))) {
        // Latin capitals and digits pass at once. Any other code unit must be in the extra set, or
        // the text fails.
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) continue;
        if (extra.find(c) == std::u16string::npos) return false;
    }
    return true;
}

// The rules every text of a quiz bank keeps; `trailingBlankAllowed` for the idioms' ": " and meanings.
void expectCleanText(const std::string& text, bool trailingBlankAllowed = false) {
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(showable(text)) << text;
    EXPECT_EQ(text.find("  "), std::string::npos) << "double blank: " << text;
    // A leading blank is never allowed. A trailing blank is allowed only when the caller asks for
    // it.
    EXPECT_NE(text.front(), ' ') << text;
    if (!trailingBlankAllowed) {
        EXPECT_NE(text.back(), ' ') << text;
    }
}

// Rules of the question banks (all but the idioms): texts, answers that differ within their row, and the
// question appearing at most `maxRepeats` times.
void expectQuestionBankRules(const std::vector<QuizRow>& rows) {
    for (const QuizRow& r : rows) {
        SCOPED_TRACE(r[0]);
        // Rows of any other length, and three-element rows that mix true or false with other
        // answers, fail here.
        EXPECT_NE(kindOf(r), RowKind::Other);
        for (const std::string& t : r) expectCleanText(t);
        std::set<std::string> answers;
        // The answers are upper-cased before they go into the set, so "True" and "true" in one row
        // count as a repeat and the set comes out smaller than r.size() - 1.
        for (std::size_t k = 1; k < r.size(); ++k) answers.insert(upperText(r[k]));
        EXPECT_EQ(answers.size(), r.size() - 1) << "an answer repeated within the row";
    }
}

std::map<std::string, int> questionCounts(const std::vector<QuizRow>& rows) {
    std::map<std::string, int> seen;
    // Questions are keyed in upper case, so two questions that differ only in letter case count as
    // one.
    for (const QuizRow& r : rows) ++seen[upperText(r[0])];
    return seen;
}

struct Extremes {
    // The shortest figures start at 1 << 20 so that the first real length always replaces them.
    int shortestQuestion = 1 << 20, longestQuestion = 0, shortestAnswer = 1 << 20, longestAnswer = 0;
};
Extremes extremes(const std::vector<QuizRow>& rows) {
    Extremes e;
    for (const QuizRow& r : rows) {
        e.shortestQuestion = std::min(e.shortestQuestion, lengthOf(r[0]));
        e.longestQuestion = std::max(e.longestQuestion, lengthOf(r[0]));
        for (std::size_t k = 1; k < r.size(); ++k) {
            e.shortestAnswer = std::min(e.shortestAnswer, lengthOf(r[k]));
            e.longestAnswer = std::max(e.longestAnswer, lengthOf(r[k]));
        }
    }
    return e;
}

int withUnderscores(const std::vector<QuizRow>& rows) {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const QuizRow& r) {
        // Two underscores in a row mark a blank to fill in within the question.
        return r[0].find("__") != std::string::npos;
    }));
}

// ---- the seven themed banks ----

struct BankFigures {
    int game;
    // For one bank: the number of rows, then the rows of each kind, then how many true-or-false
    // rows have TRUE as their right answer, then the number of distinct questions.
    int rows, three, trueFalse, rightTrue, twoAnswer, distinctQuestions;
};

TEST(QuizBanks, RowCountsAndKinds) {
    // For each bank the three kinds add up to the row count, for example 87 + 14 + 2 = 103 for
    // game 112. Game 96 has 110 rows but only 109 distinct questions, because one question stands
    // twice.
    const BankFigures table[] = {
        {112, 103, 87, 14, 8, 2, 103}, {101, 186, 182, 3, 1, 1, 186}, {96, 110, 102, 7, 6, 1, 109},
        {92, 89, 87, 2, 2, 0, 89},     {76, 78, 65, 11, 10, 2, 78},   {64, 73, 67, 6, 4, 0, 73},
        {111, 123, 123, 0, 0, 0, 123},
    };
    int total = 0;
    for (const BankFigures& f : table) {
        SCOPED_TRACE(f.game);
        const auto& rows = quizBank(f.game);
        ASSERT_EQ(static_cast<int>(rows.size()), f.rows);
        EXPECT_EQ(countKind(rows, RowKind::Three), f.three);
        EXPECT_EQ(countKind(rows, RowKind::TrueFalse), f.trueFalse);
        EXPECT_EQ(countKind(rows, RowKind::TwoAnswer), f.twoAnswer);
        int rightTrue = 0;
        // The right answer is stored first, in r[1]. The bool result adds 1 for each true-or-false
        // row whose right answer is TRUE in any letter case.
        for (const QuizRow& r : rows) rightTrue += kindOf(r) == RowKind::TrueFalse && upperText(r[1]) == "TRUE";
        EXPECT_EQ(rightTrue, f.rightTrue);
        EXPECT_EQ(static_cast<int>(questionCounts(rows).size()), f.distinctQuestions);
        expectQuestionBankRules(rows);
        total += f.rows;
    }
    // The seven banks add up to 103 + 186 + 110 + 89 + 78 + 73 + 123 = 762 rows. The idioms bank
    // of game 45 adds 229, giving 991.
    EXPECT_EQ(total + static_cast<int>(quizBank(45).size()), 991);
}

TEST(QuizBanks, TrueOrFalseSpellings) {
    // Each bank writes its true-or-false answers in the letter case its game was given.
    const std::map<int, std::set<std::string>> spellings{
        {112, {"true", "True", "false", "False"}}, {101, {"true", "false"}}, {92, {"true", "false"}},
        {76, {"TRUE", "FALSE"}},                    {64, {"TRUE", "FALSE"}},
    };
    for (const auto& [game, wanted] : spellings) {
        SCOPED_TRACE(game);
        std::set<std::string> seen;
        for (const QuizRow& r : quizBank(game))
            if (kindOf(r) == RowKind::TrueFalse) seen.insert({r[1], r[2]});
        EXPECT_EQ(seen, wanted);
    }
    // Game 101's one question answered by yes or no.
    int yesNo = 0;
    // The Yes-or-No row is a two-answer row. It is matched in exact case and with Yes as the right
    // answer.
    for (const QuizRow& r : quizBank(101)) yesNo += r.size() == 3 && r[1] == "Yes" && r[2] == "No";
    EXPECT_EQ(yesNo, 1);
}

TEST(QuizBanks, TheThanksgivingBanksComposition) {
    const auto& rows = quizBank(112);
    const Extremes e = extremes(rows);
    EXPECT_EQ(e.shortestQuestion, 13);
    EXPECT_EQ(e.longestQuestion, 107);
    EXPECT_EQ(e.shortestAnswer, 1);
    EXPECT_EQ(e.longestAnswer, 45);
    EXPECT_EQ(withUnderscores(rows), 6);
    int question = 0, colon = 0;
    for (const QuizRow& r : rows) {
        const char last = r[0].back();
        question += last == '?';
        colon += last == ':';
        if (kindOf(r) == RowKind::TrueFalse) {
            EXPECT_EQ(last, '.') << r[0];
        }
    }
    // The threshold uses integer division: 103 * 3 / 4 = 77, so at least 78 of the 103 questions
    // must end with a question mark.
    EXPECT_GT(question, static_cast<int>(rows.size()) * 3 / 4) << "most end with a question mark";
    EXPECT_GE(colon, 2);
    EXPECT_LE(colon, 6) << "a few end with a colon";
    // The sixteen short rows stand in exactly seven runs among the others.
    int runs = 0;
    // A run starts at a three-element row whose previous row is not three elements long. The check
    // i == 0 short-circuits, so rows[-1] is never read.
    for (std::size_t i = 0; i < rows.size(); ++i) runs += rows[i].size() == 3 && (i == 0 || rows[i - 1].size() != 3);
    EXPECT_EQ(runs, 7);
    EXPECT_TRUE(holds(rows, {"What is a baby turkey called?", "A poult", "A nestling", "A chick"}));
    EXPECT_TRUE(holds(rows, {"All turkeys can fly.", "false", "true"}));
    EXPECT_TRUE(holds(rows, {"Which weighs more: Domestic Turkey or Wild Turkey?", "Domestic Turkey", "Wild Turkey"}));
}

TEST(QuizBanks, TheMovieBanksComposition) {
    const auto& rows = quizBank(101);
    const Extremes e = extremes(rows);
    EXPECT_EQ(e.longestQuestion, 113);
    EXPECT_EQ(e.longestAnswer, 42);
    EXPECT_EQ(withUnderscores(rows), 3);
    for (const QuizRow& r : rows)
        if (r[0].find("__") != std::string::npos) {
            // rfind with start position 0 can only find the phrase at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(r[0].rfind("Complete the line", 0), 0u) << r[0];
        }
    int rightFalse = 0;
    // The right answer comes first, so these are the true-or-false rows whose right answer is
    // "false", written in lower case.
    for (const QuizRow& r : rows) rightFalse += kindOf(r) == RowKind::TrueFalse && r[1] == "false";
    EXPECT_EQ(rightFalse, 2);
    EXPECT_TRUE(holds(rows, {"What year was Jurassic Park released?", "1993", "1999", "2001"}));
    EXPECT_TRUE(holds(rows, {"What date is 'Groundhog Day'?", "February 2", "April 2", "January 2"}));
    EXPECT_TRUE(holds(rows, {"Frozen 2 is set in the Caribbean. True or false?", "false", "true"}));
}

TEST(QuizBanks, TheChristmasBankAsksOneQuestionTwiceWithOneRightAnswer) {
    const auto& rows = quizBank(96);
    std::map<std::string, std::set<std::string>> rights;
    // Keyed by the exact question text, with the right answers upper-cased. A question that stands
    // twice must give the same right answer both times.
    for (const QuizRow& r : rows) rights[r[0]].insert(upperText(r[1]));
    int twice = 0;
    for (const auto& [question, n] : questionCounts(rows)) {
        EXPECT_LE(n, 2) << question;
        twice += n == 2;
    }
    EXPECT_EQ(twice, 1);
    for (const auto& [question, answers] : rights) EXPECT_EQ(answers.size(), 1u) << question;
    EXPECT_TRUE(
        holds(rows, {"What is the 26th December called in Britain?", "Boxing Day", "Running Day", "Eating Day"}));
    EXPECT_TRUE(
        holds(rows, {"True or False: The first Christmas tree appeared in the United States.", "False", "true"}));
    EXPECT_TRUE(holds(rows, {"In which direction should you stir mincemeat for good luck; clockwise or anti-clockwise?",
                             "Clockwise", "anti-clockwise"}));
}

TEST(QuizBanks, TheHalloweenEasterAndValentinesTellingRows) {
    const auto& halloween = quizBank(92);
    EXPECT_TRUE(holds(halloween, {"Where is Transylvania?", "Romania", "Scotland", "Hungary"}));
    EXPECT_TRUE(holds(halloween, {"Pumpkins are not only orange, but also white, blue, and green.", "true", "false"}));
    // Every three-element row of the Halloween bank must be a true-or-false row with "true" first,
    // in lower case.
    for (const QuizRow& r : halloween)
        if (r.size() == 3) {
            EXPECT_EQ((QuizRow{r[0], "true", "false"}), r);
        }
    const auto& easter = quizBank(76);
    EXPECT_TRUE(holds(easter, {"What flower is associated with Easter?", "lily", "rose", "pansy"}));
    EXPECT_TRUE(holds(easter, {"The rabbit is an ancient symbol of fertility.", "TRUE", "FALSE"}));
    EXPECT_TRUE(holds(easter, {"The word 'Easter' appears in the Old Testament in the Bible.", "FALSE", "TRUE"}));
    const auto& valentines = quizBank(64);
    EXPECT_TRUE(holds(valentines, {"What fruit is also known as the 'love apple'?", "tomato", "apple", "cherry"}));
    // The old row on birds is kept in its place as a true statement of what people believed in the Middle Ages.
    EXPECT_TRUE(holds(valentines,
                      {"In the Middle Ages, many people believed that birds chose their mates on 14 February.", "TRUE",
                       "FALSE"}));
    // No Valentine's question may contain the words "by the Romans" anywhere in its text.
    for (const QuizRow& r : valentines) EXPECT_EQ(r[0].find("by the Romans"), std::string::npos) << r[0];
}

// ---- capital cities ----

// The capital of every country the bank may ask about, as usually written in English in 2026, with the
// capitals of other countries that stand in it as wrong answers.
const std::map<std::string, std::string>& worldCapitals() {
    // Built once on first call. The capital strings must match the bank's spelling exactly,
    // accents included, because the test compares them with ==.
    static const std::map<std::string, std::string> t{
        {"Afghanistan", "Kabul"}, {"Albania", "Tirana"}, {"Algeria", "Algiers"}, {"Andorra", "Andorra la Vella"},
        {"Angola", "Luanda"}, {"Argentina", "Buenos Aires"}, {"Armenia", "Yerevan"}, {"Australia", "Canberra"},
        {"Austria", "Vienna"}, {"Azerbaijan", "Baku"}, {"Bahamas", "Nassau"}, {"Bahrain", "Manama"},
        {"Bangladesh", "Dhaka"}, {"Barbados", "Bridgetown"}, {"Belarus", "Minsk"}, {"Belgium", "Brussels"},
        {"Belize", "Belmopan"}, {"Bhutan", "Thimphu"}, {"Botswana", "Gaborone"}, {"Brazil", "Brasília"},
        {"Bulgaria", "Sofia"}, {"Burkina Faso", "Ouagadougou"}, {"Cambodia", "Phnom Penh"},
        {"Cameroon", "Yaoundé"}, {"Canada", "Ottawa"}, {"Chile", "Santiago"}, {"China", "Beijing"},
        {"Colombia", "Bogotá"}, {"Costa Rica", "San José"}, {"Croatia", "Zagreb"}, {"Cuba", "Havana"},
        {"Cyprus", "Nicosia"}, {"Czechia", "Prague"}, {"Denmark", "Copenhagen"}, {"Djibouti", "Djibouti"},
        {"Dominican Republic", "Santo Domingo"}, {"DR Congo", "Kinshasa"}, {"Ecuador", "Quito"},
        {"El Salvador", "San Salvador"}, {"Eritrea", "Asmara"}, {"Estonia", "Tallinn"}, {"Ethiopia", "Addis Ababa"},
        {"Fiji", "Suva"}, {"Finland", "Helsinki"}, {"France", "Paris"}, {"Gambia", "Banjul"},
        {"Georgia", "Tbilisi"}, {"Germany", "Berlin"}, {"Ghana", "Accra"}, {"Greece", "Athens"},
        {"Guatemala", "Guatemala City"}, {"Guinea", "Conakry"}, {"Guyana", "Georgetown"},
        {"Haiti", "Port-au-Prince"}, {"Honduras", "Tegucigalpa"}, {"Hungary", "Budapest"}, {"Iceland", "Reykjavik"},
        {"India", "New Delhi"}, {"Iran", "Tehran"}, {"Iraq", "Baghdad"}, {"Ireland", "Dublin"}, {"Italy", "Rome"},
        {"Jamaica", "Kingston"}, {"Japan", "Tokyo"}, {"Jordan", "Amman"}, {"Kazakhstan", "Astana"},
        {"Kenya", "Nairobi"}, {"Kuwait", "Kuwait City"}, {"Kyrgyzstan", "Bishkek"}, {"Laos", "Vientiane"},
        {"Latvia", "Riga"}, {"Lebanon", "Beirut"}, {"Liberia", "Monrovia"}, {"Libya", "Tripoli"},
        {"Liechtenstein", "Vaduz"}, {"Lithuania", "Vilnius"}, {"Luxembourg", "Luxembourg"},
        {"Madagascar", "Antananarivo"}, {"Malawi", "Lilongwe"}, {"Maldives", "Malé"}, {"Mali", "Bamako"},
        {"Malta", "Valletta"}, {"Marshall Islands", "Majuro"}, {"Mauritania", "Nouakchott"},
        {"Mauritius", "Port Louis"}, {"Mexico", "Mexico City"}, {"Micronesia", "Palikir"}, {"Moldova", "Chisinau"},
        {"Mongolia", "Ulaanbaatar"}, {"Montenegro", "Podgorica"}, {"Morocco", "Rabat"}, {"Mozambique", "Maputo"},
        {"Myanmar", "Naypyidaw"}, {"Namibia", "Windhoek"}, {"Nepal", "Kathmandu"}, {"New Zealand", "Wellington"},
        {"Nicaragua", "Managua"}, {"Niger", "Niamey"}, {"Nigeria", "Abuja"}, {"North Korea", "Pyongyang"},
        {"North Macedonia", "Skopje"}, {"Norway", "Oslo"}, {"Oman", "Muscat"}, {"Pakistan", "Islamabad"},
        {"Palau", "Ngerulmud"}, {"Panama", "Panama City"}, {"Papua New Guinea", "Port Moresby"},
        {"Paraguay", "Asunción"}, {"Peru", "Lima"}, {"Philippines", "Manila"}, {"Poland", "Warsaw"},
        {"Portugal", "Lisbon"}, {"Qatar", "Doha"}, {"Republic of the Congo", "Brazzaville"},
        {"Romania", "Bucharest"}, {"Russia", "Moscow"}, {"Rwanda", "Kigali"}, {"Samoa", "Apia"},
        {"San Marino", "San Marino"}, {"Saudi Arabia", "Riyadh"}, {"Senegal", "Dakar"}, {"Serbia", "Belgrade"},
        {"Sierra Leone", "Freetown"}, {"Singapore", "Singapore"}, {"Slovakia", "Bratislava"},
        {"Slovenia", "Ljubljana"}, {"Somalia", "Mogadishu"}, {"South Korea", "Seoul"}, {"Spain", "Madrid"},
        {"Suriname", "Paramaribo"}, {"Sweden", "Stockholm"}, {"Switzerland", "Bern"}, {"Syria", "Damascus"},
        {"Tajikistan", "Dushanbe"}, {"Thailand", "Bangkok"}, {"Trinidad and Tobago", "Port of Spain"},
        {"Tunisia", "Tunis"}, {"Turkmenistan", "Ashgabat"}, {"Uganda", "Kampala"}, {"Ukraine", "Kyiv"},
        {"United Arab Emirates", "Abu Dhabi"}, {"United Kingdom", "London"}, {"United States", "Washington, D.C."},
        {"Uruguay", "Montevideo"}, {"Uzbekistan", "Tashkent"}, {"Vatican City", "Vatican City"},
        {"Venezuela", "Caracas"}, {"Vietnam", "Hanoi"}, {"Zambia", "Lusaka"}, {"Zimbabwe", "Harare"},
    };
    return t;
}

// Former names of capitals: never offered as a wrong answer for the city they named.
const std::map<std::string, std::set<std::string>>& formerNames() {
    // Keyed by today's name of the capital, with the city's earlier names as the value. Only the
    // wrong answers of that city's own row are checked against these names.
    static const std::map<std::string, std::set<std::string>> t{
        {"Kyiv", {"Kiev"}},
        {"Astana", {"Nur-Sultan", "Akmola", "Aqmola", "Tselinograd", "Akmolinsk"}},
        {"Beijing", {"Peking", "Peiping"}},
        {"Ulaanbaatar", {"Ulan Bator", "Urga"}},
        {"Chisinau", {"Kishinev"}},
        {"Tallinn", {"Reval"}},
        {"Vilnius", {"Wilno", "Vilna"}},
        {"Harare", {"Salisbury"}},
        {"Kinshasa", {"Léopoldville", "Leopoldville"}},
        {"Maputo", {"Lourenço Marques"}},
        {"Tokyo", {"Edo"}},
        {"Oslo", {"Christiania", "Kristiania"}},
        {"Dhaka", {"Dacca"}},
        {"Gaborone", {"Gaberones"}},
        {"Bratislava", {"Pressburg", "Pozsony"}},
        {"Ljubljana", {"Laibach"}},
        {"Zagreb", {"Agram"}},
        {"Helsinki", {"Helsingfors"}},
        {"Santo Domingo", {"Ciudad Trujillo"}},
        {"Ottawa", {"Bytown"}},
        {"Skopje", {"Üsküb"}},
        {"Tbilisi", {"Tiflis"}},
        {"Dushanbe", {"Stalinabad"}},
        {"Bishkek", {"Frunze"}},
        {"Ashgabat", {"Poltoratsk", "Ashkhabad"}},
        {"Mexico City", {"Tenochtitlan"}},
        {"Naypyidaw", {"Pyinmana"}},
    };
    return t;
}

TEST(CapitalCitiesBank, EveryRowAgreesWithTheTableOfCapitals) {
    const auto& rows = quizBank(111);
    const auto& capitals = worldCapitals();
    std::set<std::string> allCapitals;
    // The set of all capitals in the table is used to count how many wrong answers are real
    // capitals of other countries.
    for (const auto& [country, capital] : capitals) allCapitals.insert(capital);
    std::set<std::string> countries;
    int sameName = 0, wrongCapitals = 0, wrongs = 0, longestCountry = 0, longestAnswer = 0;
    for (const QuizRow& r : rows) {
        SCOPED_TRACE(r[0]);
        ASSERT_EQ(r.size(), 4u);
        for (const std::string& t : r) {
            // Only the first byte is checked against ASCII capitals, so a text that opens with an
            // accented letter would fail this check.
            EXPECT_TRUE(t.front() >= 'A' && t.front() <= 'Z') << "starts with a capital: " << t;
            // The loop variable is a reference, so comparing addresses picks out the country cell.
            // Country lengths are kept out of the longest-answer figure.
            longestAnswer = std::max(longestAnswer, &t == &r[0] ? 0 : lengthOf(t));
        }
        longestCountry = std::max(longestCountry, lengthOf(r[0]));
        EXPECT_TRUE(countries.insert(r[0]).second) << "each country once";
        auto it = capitals.find(r[0]);
        // This is an ASSERT, so the iterator is never dereferenced when the country is missing
        // from the table.
        ASSERT_NE(it, capitals.end()) << "a country of the table";
        EXPECT_EQ(r[1], it->second);
        // In the table, exactly five countries have a capital of the same name: Djibouti,
        // Luxembourg, San Marino, Singapore and Vatican City. With each country asked only once, a
        // count of five means all five are in the bank.
        sameName += r[1] == r[0];
        const auto former = formerNames().find(r[1]);
        for (int k = 2; k <= 3; ++k) {
            // Both texts are upper-cased, so a wrong answer that differs from the capital only in
            // letter case still fails.
            EXPECT_NE(upperText(r[k]), upperText(r[1]));
            if (former != formerNames().end()) {
                EXPECT_EQ(former->second.count(r[k]), 0u) << r[k];
            }
            ++wrongs;
            // A wrong answer counts here only when it is the capital of some country in the table.
            wrongCapitals += allCapitals.count(r[k]) && r[k] != r[1];
        }
    }
    EXPECT_EQ(sameName, 5);
    EXPECT_TRUE(holds(rows, {"Singapore", "Singapore", "Bishkek", "Bangkok"}));
    EXPECT_TRUE(holds(rows, {"Peru", "Lima", "Palikir", "Madrid"}));
    EXPECT_TRUE(holds(rows, {"Canada", "Ottawa", "Toronto", "New York"}));
    EXPECT_EQ(longestCountry, 20);
    EXPECT_EQ(longestAnswer, 16);
    // More than half of the wrong answers must be capitals. At least one must be a city that is
    // not a capital.
    EXPECT_GT(wrongCapitals * 2, wrongs) << "most wrong answers are other capitals";
    EXPECT_LT(wrongCapitals, wrongs) << "some are well-known cities that are not capitals";
}

TEST(CapitalCitiesBank, OnlyCountriesWithASettledCapitalUnderTodaysNames) {
    std::set<std::string> countries;
    for (const QuizRow& r : quizBank(111)) countries.insert(r[0]);
    // Each of these must be absent from the bank. Republic of the Congo has a row in the table of
    // capitals, but it must still not be asked.
    for (const char* unsettled :
         {"Benin", "Bolivia", "Burundi", "Côte d'Ivoire", "Ivory Coast", "Egypt", "Equatorial Guinea", "Eswatini",
          "Swaziland", "Indonesia", "Israel", "Kosovo", "Malaysia", "Nauru", "Netherlands", "The Netherlands",
          "Palestine", "South Africa", "Sri Lanka", "Sudan", "Taiwan", "Tanzania", "Yemen", "Western Sahara", "Congo",
          "Republic of the Congo", "Democratic Republic of the Congo", "Burma", "Macedonia", "Holland"})
        EXPECT_EQ(countries.count(unsettled), 0u) << unsettled;
    EXPECT_TRUE(countries.count("Kazakhstan") && countries.count("Ukraine") && countries.count("Myanmar") &&
                countries.count("North Macedonia"));
}

// ---- idioms ----

TEST(IdiomsBank, PairsOfIdiomAndMeaning) {
    // Indexes 74 and 75 are rows 75 and 76 when counted from 1.
    const auto& rows = quizBank(45);
    ASSERT_EQ(rows.size(), 229u);
    EXPECT_EQ(rows[74], rows[75]) << "row 75 stands again as row 76";
    int shortestIdiom = 1 << 20, longestIdiom = 0, shortestMeaning = 1 << 20, longestMeaning = 0, trailing = 0;
    std::set<std::string> idioms, meanings;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QuizRow& r = rows[i];
        SCOPED_TRACE(r[0]);
        ASSERT_EQ(r.size(), 2u);
        expectCleanText(r[0], true);
        expectCleanText(r[1], true);
        ASSERT_GE(r[0].size(), 3u);
        // Every idiom ends in ": ". The ASSERT above guarantees at least one character before that
        // ending.
        EXPECT_EQ(r[0].substr(r[0].size() - 2), ": ");
        // Title case: every word (and every part of a hyphenated one) starts with a capital.
        for (const std::string& word : rt::str::split(r[0].substr(0, r[0].size() - 2), " "))
            for (const std::string& part : rt::str::split(word, "-"))
                EXPECT_TRUE(!part.empty() && part[0] >= 'A' && part[0] <= 'Z') << part;
        // A single trailing blank on a meaning is counted and then removed, before the check for a
        // final full stop.
        const bool blank = r[1].back() == ' ';
        trailing += blank;
        const std::string meaning = blank ? r[1].substr(0, r[1].size() - 1) : r[1];
        EXPECT_EQ(meaning.back(), '.') << "ends with a full stop";
        std::size_t sentences = 0;
        // Counts each ". " inside the meaning, with ++at moving past each match. Zero matches
        // means one sentence and one match means two; "Undecided." gives 0.
        for (std::size_t at = 0; (at = meaning.find(". ", at)) != std::string::npos; ++at) ++sentences;
        EXPECT_LE(sentences, 1u) << "one or two sentences";
        shortestIdiom = std::min(shortestIdiom, lengthOf(r[0]));
        longestIdiom = std::max(longestIdiom, lengthOf(r[0]));
        shortestMeaning = std::min(shortestMeaning, lengthOf(r[1]));
        longestMeaning = std::max(longestMeaning, lengthOf(r[1]));
        // The twin row is skipped so that its equal copy does not break the uniqueness checks.
        // That leaves 228 idioms.
        if (i == 75) continue;  // the twin of row 75
        EXPECT_TRUE(idioms.insert(upperText(r[0])).second) << "no idiom twice";
        EXPECT_TRUE(meanings.insert(upperText(meaning)).second) << "no two idioms with the same meaning";
    }
    EXPECT_EQ(idioms.size(), 228u);
    EXPECT_EQ(shortestIdiom, 7);
    EXPECT_EQ(longestIdiom, 45);
    EXPECT_EQ(shortestMeaning, 5);
    EXPECT_EQ(longestMeaning, 112);
    // Rows 74 and 75 are equal, so a trailing blank on row 74 is counted twice. One is taken off
    // before comparing with 33.
    EXPECT_EQ(trailing - (rows[74][1].back() == ' ' ? 1 : 0), 33) << "33 meanings followed by one blank";
    EXPECT_TRUE(holds(rows, {"A Dime A Dozen: ", "Anything that is common and easy to get."}));
    EXPECT_TRUE(holds(rows, {"On The Fence: ", "Undecided."}));
    EXPECT_TRUE(holds(rows, {"Baker's Dozen: ", "Thirteen."}));
}

TEST(QuizBankFile, AFileThatCannotBeReadGivesAnEmptyBank) {
    EXPECT_TRUE(QuizBank::rows("banks/no-such-bank.json").empty());
    // words1.txt can be read, but it is not an array of rows, so it too must give an empty bank.
    EXPECT_TRUE(QuizBank::rows("words1.txt").empty()) << "not an array of rows";
    // The runtime-value form of a bank whose file is missing must still be an array, with length
    // 0.
    auto made = QuizBank::make("banks/no-such-bank.json");
    ASSERT_TRUE(made.isArray());
    EXPECT_EQ(made.asArray()->length(), 0u);
}

}  // namespace
}  // namespace lark::test
