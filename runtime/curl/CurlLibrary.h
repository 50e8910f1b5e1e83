// libcurl (URL loading) is opened when first needed, not when the program starts: it and the libraries it
// brings (TLS, Kerberos, LDAP, SSH, IDN and their own) are a third of what the dynamic loader would map
// before main. The program opens it on another core while the document boots (open()), so the menu's first
// request finds it ready. CurlLibrary.cpp defines each libcurl function the runtime calls; the first call
// opens the library, and every call goes on to the real function. When the library cannot be opened, the
// functions answer as libcurl does on failure (an error code or null).
#pragma once

namespace rt {

class CurlLibrary {
public:
    static bool loaded();  // the library has been opened in this process
    static bool open();    // opens it now, from any thread; false when it cannot be opened
};

}  // namespace rt
