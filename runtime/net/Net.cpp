/*
 * Stops the transfer worker, then reaps UrlOpener's finished launches.
 */
#include "runtime/net/Net.h"

#include "runtime/net/HttpWorker.h"
#include "runtime/net/UrlOpener.h"

namespace rt {

void Net::shutdown() {
    HttpWorker::instance().shutdown();
    UrlOpener::reap();
}

}  // namespace rt
