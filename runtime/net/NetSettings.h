// Where the program may connect: the services' base address and the outside links, plus the limits of
// every transfer. The base address comes from --services-url, else the environment variable
// LARKSPOON_SERVICES_URL, else "servicesUrl" in settings.json of the data folder; without one the program
// is offline and no request to the services is even tried. settings.json may also replace the links:
//   { "servicesUrl": "https://...", "links": { "privacyPage": "https://...", ... } }
// Read and changed on the main thread only.
#pragma once

#include <cstddef>
#include <string>

namespace rt {

class NetSettings {
public:
    static NetSettings& instance();

    // Applies the sources in order of precedence; `commandLineUrl` is the --services-url value ("" when absent).
    void configure(const std::string& commandLineUrl, const std::string& dataFolder);
    // Back to the built-in state: offline, default links and limits (tests).
    void reset();

    const std::string& servicesUrl() const { return servicesUrl_; }
    // Only http and https addresses with a host are taken; anything else leaves the program offline.
    bool setServicesUrl(const std::string& url);
    bool online() const { return !servicesUrl_.empty(); }

    // What happens to a requested address.
    struct Target {
        enum Kind { Allowed, Offline, Refused } kind = Refused;
        std::string url;  // the absolute address when Allowed
    };
    // Absolute http/https addresses are used as they are, a relative one is appended to the base address
    // ("/promo/icon.php" on "https://host/api" is "https://host/api/promo/icon.php"), any other scheme is
    // refused. While offline nothing is Allowed.
    Target resolve(const std::string& url) const;

    // Outside links (opened with navigateToURL).
    std::string storePage;          // the application's review page in the app store
    std::string socialPage;         // the maker's page on a social network
    std::string photoPage;          // the application's page on a photo-sharing network
    std::string privacyPage;        // the maker's privacy page
    std::string developerPage;      // the maker's apps in the app store
    std::string storeSearchPage;    // a product search in a retailer's app store
    std::string storeAppPrefix;     // an application's store page without its id: prefix + id

    // Limits of every transfer (tests shorten them).
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    std::size_t textCap = 1u << 20;
    std::size_t imageCap = 4u << 20;

private:
    NetSettings();
    void readSettingsFile(const std::string& path, std::string& servicesFromFile);
    std::string servicesUrl_;
};

}  // namespace rt
