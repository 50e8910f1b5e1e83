// URL loading as a whole, for the program's orderly end and for tests.
#pragma once

namespace rt {

class Net {
public:
    // Stops every transfer, joins the worker thread, drops every undelivered result and collects finished
    // browser launchers. Loading works again afterwards (the next load starts a new worker).
    static void shutdown();
};

}  // namespace rt
