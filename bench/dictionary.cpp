// Word-list lookups: the index against the linear substring search on the same probes. Prints the ratio
// and fails when any answer differs; then runs the per-lookup benchmarks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "runtime/value/Strings.h"
#include "shared/dictionary/Dictionary.h"

namespace {

using lark::Dictionary;
using lark::WordList;

// Counts a probe as present only when it stands between two commas in the list's text, so "aa"
// matches ",aa," but not ",aah,".
bool bySearch(const WordList& list, const std::string& probe) {
    return list.text().find("," + probe + ",") != std::string::npos;
}

// 10,000 probes from both lists: words as they stand, words changed into near misses, upper-case forms,
// and the awkward ones (empty, separators, several tokens, the lists' first and last entries).
std::vector<std::string> makeProbes() {
    std::vector<std::string> words1;
    // words1's text is split on spaces and each token loses its first and last character; tokens
    // of two characters or fewer would leave nothing and are skipped.
    for (const auto& token : rt::str::split(Dictionary::words1()->text(), " "))
        if (token.size() > 2) words1.push_back(token.substr(1, token.size() - 2));
    std::vector<std::string> words2 = rt::str::split(Dictionary::words2()->text(), ",");
    std::vector<std::string> probes = {"", ",", " ", ", ,", "aa, ,aah", "2", "zzz", "a", "aa", "true",
                                       "false", "FALSE", "abbey's", "zyzzyvas", "2,1080", "zz,zzt"};
    // A fixed seed gives every run the same probes, so timings and answer counts can be compared
    // between runs.
    std::mt19937 gen(20240521);
    auto pick = [&gen](const std::vector<std::string>& v) { return v[gen() % v.size()]; };
    while (probes.size() < 10000) {
        // One draw picks the list and another picks the change: two of the five cases keep the
        // word as a hit, and the other three append a letter, replace one, or upper-case it.
        std::string w = pick(gen() % 2 ? words1 : words2);
        switch (gen() % 5) {
            case 0:
            case 1: break;                                   // a hit
            case 2: w += static_cast<char>('a' + gen() % 26); break;  // mostly misses
            case 3:
                // The empty check keeps the modulo below from dividing by zero.
                if (!w.empty()) w[gen() % w.size()] = static_cast<char>('a' + gen() % 26);
                break;
            case 4:
                for (char& c : w)
                    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
                break;
        }
        probes.push_back(w);
    }
    return probes;
}

// Built on the first call, so the timed benchmarks and main all walk the same 10,000 probes.
const std::vector<std::string>& probes() {
    static const std::vector<std::string> p = makeProbes();
    return p;
}

void BM_IndexLookup(benchmark::State& state) {
    const WordList& w1 = *Dictionary::words1();
    const WordList& w2 = *Dictionary::words2();
    std::size_t i = 0;
    for (auto _ : state) {
        // The counter wraps through the probes, so any number of iterations cycles the same set.
        const std::string& p = probes()[i++ % probes().size()];
        benchmark::DoNotOptimize(w1.contains(p));
        benchmark::DoNotOptimize(w2.contains(p));
    }
}
BENCHMARK(BM_IndexLookup);

void BM_SubstringSearch(benchmark::State& state) {
    const WordList& w1 = *Dictionary::words1();
    const WordList& w2 = *Dictionary::words2();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& p = probes()[i++ % probes().size()];
        benchmark::DoNotOptimize(bySearch(w1, p));
        benchmark::DoNotOptimize(bySearch(w2, p));
    }
}
BENCHMARK(BM_SubstringSearch)->Unit(benchmark::kMicrosecond);

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

}  // namespace

int main(int argc, char** argv) {
    const WordList& w1 = *Dictionary::words1();
    const WordList& w2 = *Dictionary::words2();
    auto t0 = Clock::now();
    // Both indexes are built here, between t0 and t1, so that cost is reported on its own and
    // stays out of the index lookup timing below.
    w1.contains("aa");  // builds both indexes
    w2.contains("aa");
    auto t1 = Clock::now();
    const auto& ps = probes();

    // These are char vectors reserved to the full count (two answers per probe), so the timed
    // loops never reallocate.
    std::vector<char> byIndex, bySubstring;
    byIndex.reserve(2 * ps.size());
    bySubstring.reserve(2 * ps.size());
    auto t2 = Clock::now();
    for (const auto& p : ps) {
        byIndex.push_back(w1.contains(p));
        byIndex.push_back(w2.contains(p));
    }
    auto t3 = Clock::now();
    for (const auto& p : ps) {
        bySubstring.push_back(bySearch(w1, p));
        bySubstring.push_back(bySearch(w2, p));
    }
    auto t4 = Clock::now();

    // The two result vectors line up one to one: entry i is the same probe on the same list in
    // both.
    std::size_t differ = 0, found = 0;
    for (std::size_t i = 0; i < byIndex.size(); ++i) {
        differ += byIndex[i] != bySubstring[i];
        found += bySubstring[i] != 0;
    }
    double index = seconds(t2, t3), search = seconds(t3, t4);
    std::printf("%zu probes on words1 (%zu chars) and words2 (%zu chars): %zu lookups, %zu found\n", ps.size(),
                w1.length(), w2.length(), byIndex.size(), found);
    std::printf("index built in %.1f ms\n", 1e3 * seconds(t0, t1));
    std::printf("index:     %10.3f ms  (%.3f us per lookup)\n", 1e3 * index, 1e6 * index / byIndex.size());
    std::printf("substring: %10.3f ms  (%.3f us per lookup)\n", 1e3 * search, 1e6 * search / byIndex.size());
    // For example, 30 ms of substring search against 0.3 ms of index lookups prints "100 times
    // faster".
    std::printf("ratio: %.0f times faster; answers that differ: %zu\n", search / index, differ);
    // A mismatch exits before the Google Benchmark runs start.
    if (differ != 0) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
