/*
 * Tests URLLoader against a loopback HTTP server. It covers how form fields and raw text are sent,
 * how replies are decoded, how status, error, timeout and size-cap failures are reported, and how
 * a new load or close supersedes a pending one. It also checks how offline mode and refused
 * schemes avoid sending anything, and how long a pending loader stays alive. Each loader's events
 * go into an EventLog, and results arrive only when the fixture drains the main queue. The
 * services base points at the server unless a test changes it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "runtime/net/URLLoader.h"
#include "runtime/net/URLVariables.h"
#include "tests/runtime/net/NetFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace rt;
using namespace std::chrono_literals;

namespace larktest {
namespace {

class URLLoaderTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        NetSettings::instance().setServicesUrl(server.baseUrl());
    }

    // A URLLoader dispatches its events on itself, so the log listens on the loader directly.
    URLLoaderPtr makeLoader(EventLog& log) {
        auto loader = std::make_shared<URLLoader>();
        log.attach(*loader, draining_);
        return loader;
    }
    bool waitFinished(const EventLog& log, std::chrono::milliseconds limit = 10s) {
        return pumpUntil([&] { return log.finished(); }, limit);
    }

    LoopbackServer server;
};

// Contains &, =, +, %, spaces and multi-byte UTF-8, all of which break a form if they are not
// encoded.
const std::string kNickname = "Ann & Bo = 1 + 2 % 100 Ünïcødé Жук Ωμέγα";

TEST_F(URLLoaderTest, FormFieldsArriveIntactByGetAndPost) {
    server.reply("/leaderboard/submit.php", "saved=1");
    // The same fields are checked for each method: GET puts them in the query string and POST in
    // the body.
    for (const std::string& method : {URLRequestMethod::GET, URLRequestMethod::POST}) {
        SCOPED_TRACE(method);
        // Requests from the earlier iteration are counted, so exactly one new request is expected.
        const std::size_t before = server.requestCount();
        auto vars = URLVariables::make();
        vars->set("nickname", Value(kNickname));
        vars->set("score", Value(3400));
        vars->set("game", Value("12"));
        URLRequest req("/leaderboard/submit.php");
        req.method = method;
        req.data = Value(vars);
        EventLog log;
        auto loader = makeLoader(log);
        loader->load(req);
        ASSERT_TRUE(waitFinished(log));
        EXPECT_EQ(log.events, (std::vector<std::string>{"httpStatus:200", "complete"}));
        EXPECT_EQ(loader->data.toString(), "saved=1");

        const auto got = server.requests();
        ASSERT_EQ(got.size(), before + 1);
        const auto& r = got.back();
        EXPECT_EQ(r.method, method);
        EXPECT_EQ(r.path, "/leaderboard/submit.php");
        EXPECT_EQ(r.param("nickname"), kNickname);
        EXPECT_EQ(r.param("score"), "3400");
        EXPECT_EQ(r.param("game"), "12");
        // Exactly three fields arrived, so nothing extra was added to the request.
        EXPECT_EQ(r.params.size(), 3u);
        if (method == URLRequestMethod::POST) {
            EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
            // For POST the fields travel in the body, so the request target carries no query.
            EXPECT_EQ(r.target, "/leaderboard/submit.php");
        } else {
            EXPECT_TRUE(r.body.empty());
        }
    }
}

// Data added to an address that already has a query is joined with '&'. A non-form POST body is
// sent byte for byte with the caller's content type.
TEST_F(URLLoaderTest, GetDataJoinsAnExistingQueryAndTextIsSentAsItIs) {
    server.reply("/news.php", "ok");
    URLRequest req("/news.php?page=2");
    req.data = Value(URLVariables::make("lang=3"));
    EventLog log;
    auto loader = makeLoader(log);
    loader->load(req);
    ASSERT_TRUE(waitFinished(log));
    ASSERT_EQ(server.requestCount(), 1u);
    // The existing query comes first, followed by the request's variables.
    EXPECT_EQ(server.requests()[0].target, "/news.php?page=2&lang=3");

    URLRequest post("/news.php");
    post.method = URLRequestMethod::POST;
    post.data = Value("raw text, not a form");
    post.contentType = "text/plain";
    EventLog log2;
    auto loader2 = makeLoader(log2);
    loader2->load(post);
    ASSERT_TRUE(waitFinished(log2));
    ASSERT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(server.requests()[1].body, "raw text, not a form");
    EXPECT_EQ(server.requests()[1].contentType, "text/plain");
}

// VARIABLES format decodes %XX escapes and '+' as a space. A repeated name keeps its last value
// but its first position in key order. The default format keeps the reply as a plain string.
TEST_F(URLLoaderTest, VariablesReplyIsDecodedAndTextReplyIsKept) {
    const std::string reply = "name1=Ann%20Lee&score1=3400&msg=well+done%21&name1=Bo";
    server.reply("/scores.php", reply);

    EventLog log;
    auto loader = makeLoader(log);
    loader->dataFormat = URLLoaderDataFormat::VARIABLES;
    loader->load(URLRequest("/scores.php"));
    ASSERT_TRUE(waitFinished(log));
    ASSERT_EQ(log.events.back(), "complete");
    auto vars = loader->data.as<URLVariables>();
    ASSERT_TRUE(vars);
    EXPECT_EQ(vars->get("name1").toString(), "Bo");  // a repeated name keeps its last value
    EXPECT_EQ(vars->get("score1").toNumber(), 3400);
    EXPECT_EQ(vars->get("msg").toString(), "well done!");
    // name1 stays first even though its value comes from its later repeat.
    EXPECT_EQ(vars->keys(), (std::vector<std::string>{"name1", "score1", "msg"}));
    // Scripts read the same through the loader's properties.
    EXPECT_EQ(loader->get("data").get("msg").toString(), "well done!");

    EventLog textLog;
    auto textLoader = makeLoader(textLog);
    textLoader->load(URLRequest("/scores.php"));
    ASSERT_TRUE(waitFinished(textLog));
    EXPECT_TRUE(textLoader->data.isString());
    EXPECT_EQ(textLoader->data.toString(), reply);
}

// 0xFF can never start a UTF-8 character and becomes U+FFFD. 0xC3 is a lead byte followed by '('
// rather than a continuation byte, so it also becomes U+FFFD. The '(' itself is kept.
TEST_F(URLLoaderTest, TextThatIsNotUtf8ArrivesRepaired) {
    server.reply("/bytes.php", std::string("ok \xFF\xC3(", 6));
    EventLog log;
    auto loader = makeLoader(log);
    loader->load(URLRequest("/bytes.php"));
    ASSERT_TRUE(waitFinished(log));
    EXPECT_EQ(loader->data.toString(), "ok \xEF\xBF\xBD\xEF\xBF\xBD(");
}

// An unregistered path gives 404, and a registered one is set to give 500. Both report the status
// and then ioError, never complete, and data keeps its earlier value.
TEST_F(URLLoaderTest, ErrorStatusGivesStatusThenIoErrorNeverComplete) {
    server.reply("/broken.php", "server error", 500);
    for (const auto& [path, status] : {std::pair<std::string, int>{"/missing.php", 404}, {"/broken.php", 500}}) {
        SCOPED_TRACE(path);
        EventLog log;
        auto loader = makeLoader(log);
        loader->data = Value("before");
        loader->load(URLRequest(path));
        ASSERT_TRUE(waitFinished(log));
        pumpFor(50ms);
        EXPECT_EQ(log.events, (std::vector<std::string>{"httpStatus:" + std::to_string(status), "ioError"}));
        EXPECT_EQ(loader->data.toString(), "before");
    }
}

// A 300 ms total timeout and a 1000-byte text cap drive four failures: a reply that never comes, a
// body cut off mid-transfer, a body one byte over the cap, and a chunked body with no length
// header that must be stopped while it is received. Each ends in ioError, never complete, and data
// stays undefined.
TEST_F(URLLoaderTest, FailedTransfersGiveIoError) {
    NetSettings::instance().totalTimeoutMs = 300;
    NetSettings::instance().textCap = 1000;
    LoopbackServer::Reply hang;
    hang.hang = true;
    server.reply("/hang.php", hang);
    LoopbackServer::Reply cut;
    cut.body = std::string(4000, 'x');
    cut.breakOff = true;
    server.reply("/cut.php", cut);
    server.reply("/big.php", std::string(1001, 'x'));
    LoopbackServer::Reply bigChunked;
    bigChunked.body = std::string(20000, 'y');
    bigChunked.chunked = true;
    server.reply("/bigchunked.php", bigChunked);

    for (const char* path : {"/hang.php", "/cut.php", "/big.php", "/bigchunked.php"}) {
        SCOPED_TRACE(path);
        EventLog log;
        auto loader = makeLoader(log);
        const auto start = std::chrono::steady_clock::now();
        loader->load(URLRequest(path));
        ASSERT_TRUE(waitFinished(log));
        pumpFor(50ms);
        ASSERT_FALSE(log.events.empty());
        EXPECT_EQ(log.events.back(), "ioError");
        EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "complete"), 0);
        EXPECT_TRUE(loader->data.isUndefined());
        // The hung request must end by the timeout: not much before 300 ms, with 50 ms of slack,
        // and far sooner than the server would give up.
        if (std::string(path) == "/hang.php") {
            const auto took = std::chrono::steady_clock::now() - start;
            EXPECT_GE(took, 250ms);
            EXPECT_LT(took, 5s);
        }
    }
}

// The cap is inclusive: exactly 1000 bytes are accepted, both with a length header and chunked.
TEST_F(URLLoaderTest, ReplyOfExactlyTheCapIsAccepted) {
    NetSettings::instance().textCap = 1000;
    server.reply("/full.php", std::string(1000, 'x'));
    LoopbackServer::Reply chunked;
    chunked.body = std::string(1000, 'y');
    chunked.chunked = true;
    server.reply("/fullchunked.php", chunked);
    for (const char* path : {"/full.php", "/fullchunked.php"}) {
        SCOPED_TRACE(path);
        EventLog log;
        auto loader = makeLoader(log);
        loader->load(URLRequest(path));
        ASSERT_TRUE(waitFinished(log));
        EXPECT_EQ(log.events.back(), "complete");
        EXPECT_EQ(loader->data.toString().size(), 1000u);
    }
}

// A new load on the same loader discards the earlier one, whether its reply is still on the wire
// or already queued for the main thread.
TEST_F(URLLoaderTest, SecondLoadDeliversOnlyTheSecondReply) {
    LoopbackServer::Reply slow;
    slow.body = "first";
    slow.delayMs = 300;
    server.reply("/first.php", slow);
    server.reply("/second.php", "second");
    server.reply("/third.php", "third");

    // The first reply is still on the wire when the second load starts.
    EventLog log;
    auto loader = makeLoader(log);
    loader->load(URLRequest("/first.php"));
    // The first request has reached the server before it is superseded.
    ASSERT_TRUE(server.waitForRequests(1, 5s));
    loader->load(URLRequest("/second.php"));
    ASSERT_TRUE(waitFinished(log));
    // Pumps past the first reply's 300 ms delay to show that it is never delivered.
    pumpFor(600ms);
    EXPECT_EQ(log.events, (std::vector<std::string>{"httpStatus:200", "complete"}));
    EXPECT_EQ(loader->data.toString(), "second");

    // The second reply has already been handed to the main thread when the third load starts.
    EventLog log2;
    auto loader2 = makeLoader(log2);
    loader2->load(URLRequest("/second.php"));
    const auto end = std::chrono::steady_clock::now() + 5s;
    // Waits until the worker has posted the second reply to the main queue but before it is
    // drained.
    while (MainQueue::instance().pending() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    ASSERT_GT(MainQueue::instance().pending(), 0u);
    // This load must cancel the delivery that is already queued.
    loader2->load(URLRequest("/third.php"));
    ASSERT_TRUE(waitFinished(log2));
    pumpFor(100ms);
    EXPECT_EQ(log2.events, (std::vector<std::string>{"httpStatus:200", "complete"}));
    EXPECT_EQ(loader2->data.toString(), "third");
}

// Close cancels a load started just before it. Called from the status listener, it also stops the
// complete event that would follow.
TEST_F(URLLoaderTest, CloseAbandonsTheLoadEvenFromItsStatusListener) {
    server.reply("/a.php", "a");
    EventLog log;
    auto loader = makeLoader(log);
    loader->load(URLRequest("/a.php"));
    loader->close();
    pumpFor(300ms);
    EXPECT_TRUE(log.events.empty());
    // After close the loader no longer reports itself as loading.
    EXPECT_FALSE(loader->loading());

    // The listener closes the loader as soon as the status arrives.
    loader->addEventListener(HTTPStatusEvent::HTTP_STATUS, "closer", [&](Event&) { loader->close(); });
    loader->load(URLRequest("/a.php"));
    pumpUntil([&] { return !log.events.empty(); });
    pumpFor(100ms);
    EXPECT_EQ(log.events, (std::vector<std::string>{"httpStatus:200"}));
    // Removes the listener so it does not affect anything that runs later on this loader.
    loader->removeEventListener(HTTPStatusEvent::HTTP_STATUS, "closer");
}

// Success, a 404, a refused scheme and offline mode all deliver their events later from the main
// queue, never synchronously inside load.
TEST_F(URLLoaderTest, EventsComeOnTheMainThreadFromTheQueueNeverInsideLoad) {
    server.reply("/ok.php", "ok");
    struct Case {
        std::string url;
        std::string last;
        bool online;
    };
    const Case cases[] = {
        {"/ok.php", "complete", true},
        {"/missing.php", "ioError", true},
        {"file:///etc/passwd", "securityError", true},
        {"/ok.php", "ioError", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + (c.online ? " online" : " offline"));
        // An empty base makes the last case offline, which yields ioError instead of a request.
        NetSettings::instance().setServicesUrl(c.online ? server.baseUrl() : "");
        EventLog log;
        auto loader = makeLoader(log);
        loader->load(URLRequest(c.url));
        EXPECT_TRUE(log.events.empty());  // nothing synchronously, whatever the outcome
        ASSERT_TRUE(waitFinished(log));
        EXPECT_EQ(log.events.back(), c.last);
        EXPECT_TRUE(log.allOnMainInsideDrain);
    }
}

// Offline, a relative address and a full address to the server both fail with ioError alone, with
// no status event. The pause gives a stray transfer time to appear before the server and worker
// counters are checked.
TEST_F(URLLoaderTest, WithoutBaseAddressNothingIsSent) {
    NetSettings::instance().setServicesUrl("");
    const auto startedBefore = HttpWorker::instance().transfersStarted();
    for (const std::string& url : {std::string("/challenges.php"), server.baseUrl() + "/challenges.php"}) {
        SCOPED_TRACE(url);
        EventLog log;
        auto loader = makeLoader(log);
        URLRequest req(url);
        req.method = URLRequestMethod::POST;
        req.data = Value(URLVariables::make("a=1"));
        loader->load(req);
        ASSERT_TRUE(waitFinished(log));
        EXPECT_EQ(log.events, std::vector<std::string>{"ioError"});
    }
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(HttpWorker::instance().transfersStarted(), startedBefore);
}

// The scheme check ignores case, as the upper-case FILE shows. Each address gets only
// securityError, and the server is never contacted.
TEST_F(URLLoaderTest, OtherSchemesAreRefusedWithoutSending) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/x", "data:text/plain,hi",
                            "FILE:///etc/hosts"}) {
        SCOPED_TRACE(url);
        EventLog log;
        auto loader = makeLoader(log);
        loader->load(URLRequest(url));
        ASSERT_TRUE(waitFinished(log));
        EXPECT_EQ(log.events, std::vector<std::string>{"securityError"});
    }
    EXPECT_EQ(server.requestCount(), 0u);
}

// With a base path of /api/, both the leading-slash and the bare form reach the same target, and
// the query is kept.
TEST_F(URLLoaderTest, RelativeAddressesGoUnderTheBaseAddress) {
    NetSettings::instance().setServicesUrl(server.baseUrl() + "/api/");
    server.reply("/api/promo/loadIcon.php", "image=&link=");
    for (const char* url : {"/promo/loadIcon.php?num0.25", "promo/loadIcon.php?num0.25"}) {
        SCOPED_TRACE(url);
        EventLog log;
        auto loader = makeLoader(log);
        loader->load(URLRequest(url));
        ASSERT_TRUE(waitFinished(log));
        EXPECT_EQ(log.events.back(), "complete");
        EXPECT_EQ(server.requests().back().target, "/api/promo/loadIcon.php?num0.25");
    }
}

// A self-signed certificate fails verification, so the load ends in ioError with no status event.
TEST_F(URLLoaderTest, HttpsCertificatesAreVerified) {
    LoopbackServer tls(LoopbackServer::Scheme::HttpsSelfSigned);
    tls.reply("/news.php", "secret");
    NetSettings::instance().setServicesUrl(tls.baseUrl());
    EventLog log;
    auto loader = makeLoader(log);
    loader->load(URLRequest("/news.php"));
    ASSERT_TRUE(waitFinished(log));
    EXPECT_EQ(log.events, std::vector<std::string>{"ioError"});
    EXPECT_EQ(tls.requestCount(), 0u);  // the handshake failed before any request was sent
}

// Leaving the block does not free the loader, because its pending load holds it. It is released
// only after delivery, and the worker then has nothing pending.
TEST_F(URLLoaderTest, PendingLoaderStaysAliveUntilDeliveredThenIsReleased) {
    server.reply("/ok.php", "ok");
    bool completed = false;
    std::weak_ptr<URLLoader> watch;
    {
        auto loader = std::make_shared<URLLoader>();
        watch = loader;
        loader->addEventListener(Event::COMPLETE, "done", [&](Event& e) {
            completed = true;
            EXPECT_EQ(std::static_pointer_cast<URLLoader>(e.target)->data.toString(), "ok");
        });
        loader->load(URLRequest("/ok.php"));
    }
    // The loader is still alive after its last owner went out of scope.
    EXPECT_FALSE(watch.expired());
    ASSERT_TRUE(pumpUntil([&] { return completed; }));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(HttpWorker::instance().pending(), 0u);
}

// Shutdown ends a transfer the server never answers within two seconds and releases the loader it
// was keeping alive. Loading then works again.
TEST_F(URLLoaderTest, ShutdownEndsHungTransfersAndReleasesLoaders) {
    LoopbackServer::Reply hang;
    hang.hang = true;
    server.reply("/hang.php", hang);
    std::weak_ptr<URLLoader> watch;
    {
        auto loader = std::make_shared<URLLoader>();
        watch = loader;
        loader->load(URLRequest("/hang.php"));
    }
    // Waits until the hung request is on the wire, so the shutdown has a live transfer to end.
    ASSERT_TRUE(server.waitForRequests(1, 5s));
    const auto start = std::chrono::steady_clock::now();
    Net::shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_TRUE(watch.expired());

    // Loading works again after a shutdown.
    server.reply("/ok.php", "ok");
    EventLog log;
    auto loader = makeLoader(log);
    loader->load(URLRequest("/ok.php"));
    ASSERT_TRUE(waitFinished(log));
    EXPECT_EQ(log.events.back(), "complete");
}

}  // namespace
}  // namespace larktest
