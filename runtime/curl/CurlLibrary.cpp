/*
 * Defines the libcurl entry points the runtime calls. Each one forwards to the real function,
 * which dlsym finds in a library that dlopen opens on first use. handle() opens the library once,
 * inside a static initializer, and records success in gLoaded, so loaded() can answer without
 * opening anything. Each forwarder looks up its target once and keeps it in a function-local
 * static. When the library or the symbol is missing, it returns the failure value given to the
 * macro. The two variadic functions read their single extra argument with the type libcurl expects
 * before passing it on.
 */
#include "runtime/curl/CurlLibrary.h"

// The header's type-checking wrappers are macros named like the functions defined here.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#undef CURL_DISABLE_TYPECHECK
#include <dlfcn.h>

#include <atomic>
#include <cstdarg>

namespace rt {

namespace {

// Opened by its versioned soname. A failed open leaves handle() null for the rest of the process,
// because the static is never initialized again.
constexpr const char* kCurlLibrary = "libcurl.so.4";

// Atomic because open() may run on another thread while loaded() is read.
std::atomic<bool> gLoaded{false};

void* handle() {
    static void* h = [] {
        // RTLD_NOW resolves all of the library's symbols at open time, so unresolved dependencies
        // fail here rather than at some later call. RTLD_LOCAL keeps the library's symbols out of
        // the lookup for libraries loaded afterwards.
        void* lib = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
        if (lib) gLoaded = true;
        return lib;
    }();
    return h;
}

template <class F>
F real(const char* name) {
    void* lib = handle();
    return lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
}

}  // namespace

bool CurlLibrary::loaded() { return gLoaded; }

bool CurlLibrary::open() { return handle() != nullptr; }

}  // namespace rt

// Each function: its real self, looked up once, or the answer libcurl gives when it fails.
#define LARK_CURL_FORWARD(Ret, name, params, args, failed)                                 \
    Ret name params {                                                                     \
        static const auto fn = rt::real<decltype(&name)>(#name);                          \
        if (!fn) return failed;                                                           \
        return fn args;                                                                   \
    }

extern "C" {

// decltype(&name) takes the prototype declared in curl.h, so the pointer type matches the header.
// Without the library, for example, curl_global_init returns CURLE_FAILED_INIT.
LARK_CURL_FORWARD(CURLcode, curl_global_init, (long flags), (flags), CURLE_FAILED_INIT)
LARK_CURL_FORWARD(void, curl_global_cleanup, (void), (), void())
LARK_CURL_FORWARD(CURL*, curl_easy_init, (void), (), nullptr)
LARK_CURL_FORWARD(void, curl_easy_cleanup, (CURL * curl), (curl), void())
LARK_CURL_FORWARD(const char*, curl_easy_strerror, (CURLcode code), (code), "libcurl could not be loaded")
LARK_CURL_FORWARD(CURLM*, curl_multi_init, (void), (), nullptr)
LARK_CURL_FORWARD(CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi), CURLM_INTERNAL_ERROR)
LARK_CURL_FORWARD(CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* easy), (multi, easy), CURLM_INTERNAL_ERROR)
LARK_CURL_FORWARD(CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* easy), (multi, easy),
                  CURLM_INTERNAL_ERROR)
LARK_CURL_FORWARD(CURLMsg*, curl_multi_info_read, (CURLM * multi, int* left), (multi, left), nullptr)
LARK_CURL_FORWARD(CURLMcode, curl_multi_perform, (CURLM * multi, int* running), (multi, running), CURLM_INTERNAL_ERROR)
LARK_CURL_FORWARD(CURLMcode, curl_multi_poll,
                  (CURLM * multi, struct curl_waitfd extra_fds[], unsigned int extra_nfds, int timeout_ms, int* ret),
                  (multi, extra_fds, extra_nfds, timeout_ms, ret), CURLM_INTERNAL_ERROR)
LARK_CURL_FORWARD(CURLMcode, curl_multi_wakeup, (CURLM * multi), (multi), CURLM_INTERNAL_ERROR)
LARK_CURL_FORWARD(struct curl_slist*, curl_slist_append, (struct curl_slist * list, const char* data), (list, data),
                  nullptr)
LARK_CURL_FORWARD(void, curl_slist_free_all, (struct curl_slist * list), (list), void())

// The two functions that take one more argument of a type their option names: libcurl encodes the type in
// the option's number (a long below 10000, a pointer below 20000, a function below 30000, an offset below
// 40000, a blob pointer above); information always goes into a pointer.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    static const auto fn = rt::real<decltype(&curl_easy_setopt)>("curl_easy_setopt");
    if (!fn) return CURLE_FAILED_INIT;
    va_list ap;
    va_start(ap, option);
    CURLcode result;
    // Rounds down to the type band: option 20011 gives 20011 / 10000 * 10000 = 20000, a function
    // pointer, and any option from 10000 to 19999 gives 10000.
    const int kind = static_cast<int>(option) / 10000 * 10000;
    if (kind == CURLOPTTYPE_LONG) {
        // va_arg has to read the exact type the caller passed; long options are read as long.
        result = fn(curl, option, va_arg(ap, long));
    } else if (kind == CURLOPTTYPE_FUNCTIONPOINT) {
        result = fn(curl, option, va_arg(ap, void (*)()));
    } else if (kind == CURLOPTTYPE_OFF_T) {
        result = fn(curl, option, va_arg(ap, curl_off_t));
    } else {
        // Object, string and list options, and the blob options above 40000, are all read as
        // void*.
        result = fn(curl, option, va_arg(ap, void*));
    }
    va_end(ap);
    return result;
}

CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    static const auto fn = rt::real<decltype(&curl_easy_getinfo)>("curl_easy_getinfo");
    if (!fn) return CURLE_FAILED_INIT;
    va_list ap;
    va_start(ap, info);
    // Every info kind is written through a pointer, so reading one void* covers them all.
    CURLcode result = fn(curl, info, va_arg(ap, void*));
    va_end(ap);
    return result;
}

}  // extern "C"

#undef LARK_CURL_FORWARD
