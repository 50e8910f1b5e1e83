/*
 * Holds one process-wide settings object. configure() reads settings.json and then passes the
 * highest-ranked nonempty services address to setServicesUrl, which checks it. Each link from the
 * file is checked on its own, and a bad one keeps its default. resolve() decides for each
 * requested address whether it may be fetched and what it becomes.
 */
#include "runtime/net/NetSettings.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/net/NetText.h"
#include "runtime/value/Trace.h"

namespace rt {

namespace {

void warn(const std::string& message) {
    std::cerr << "larkspoon: " << message << '\n';
    traceLine(message);
}

// "http://" or "https://" followed by at least one host character.
bool isWebAddress(const std::string& url) {
    const std::string scheme = net::urlScheme(url);
    if (scheme != "http" && scheme != "https") return false;
    const std::size_t hostStart = scheme.size() + 3;
    return url.compare(scheme.size(), 3, "://") == 0 && url.size() > hostStart && url[hostStart] != '/';
}

}  // namespace

NetSettings& NetSettings::instance() {
    static NetSettings settings;
    return settings;
}

NetSettings::NetSettings() {
    reset();
}

void NetSettings::reset() {
    servicesUrl_.clear();
    storePage = "https://apps.example/store/apps/details?id=app.larkspoon.pro";
    socialPage = "https://social.example/thelarkspoon";
    photoPage = "https://photos.example/larkspoonpro/";
    privacyPage = "https://larkspoon.example/privacy/";
    developerPage = "https://apps.example/store/apps/dev?id=tamberlink";
    storeSearchPage = "https://retail.example/s?rh=n%3Amobile-apps%2Cp_4%3ATamberlink";
    storeAppPrefix = "https://apps.example/store/apps/details?id=";
    connectTimeoutMs = 10000;
    totalTimeoutMs = 30000;
    textCap = 1u << 20;
    imageCap = 4u << 20;
}

bool NetSettings::setServicesUrl(const std::string& url) {
    // Cleared first, so a refused address leaves the program offline rather than keeping an older
    // one.
    servicesUrl_.clear();
    if (url.empty()) return true;
    // The comparison with escapeUrl rejects any address holding blanks, control or non-ASCII
    // bytes, or the other characters escapeUrl encodes.
    if (!isWebAddress(url) || net::escapeUrl(url) != url) {
        warn("services address ignored (not an http or https address): " + net::printable(url));
        return false;
    }
    servicesUrl_ = url;
    while (servicesUrl_.size() > 1 && servicesUrl_.back() == '/') servicesUrl_.pop_back();
    return true;
}

void NetSettings::configure(const std::string& commandLineUrl, const std::string& dataFolder) {
    std::string fromFile;
    // The file is read even when another source wins, because its links apply either way.
    if (!dataFolder.empty()) readSettingsFile(dataFolder + "/settings.json", fromFile);
    const char* env = std::getenv("LARKSPOON_SERVICES_URL");
    if (!commandLineUrl.empty())
        setServicesUrl(commandLineUrl);
    else if (env && *env)
        setServicesUrl(env);
    else
        setServicesUrl(fromFile);
    traceLine(online() ? "net: services at " + servicesUrl_ : std::string("net: no services address, offline"));
}

void NetSettings::readSettingsFile(const std::string& path, std::string& servicesFromFile) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;  // no file: nothing to override
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        warn("ignoring " + path + ": not a JSON object");
        return;
    }
    // This is taken unchecked here; it reaches setServicesUrl only when neither the command line
    // nor the environment gave an address.
    if (auto it = doc.find("servicesUrl"); it != doc.end() && it->is_string()) servicesFromFile = it->get<std::string>();
    auto links = doc.find("links");
    if (links == doc.end() || !links->is_object()) return;
    const std::pair<const char*, std::string*> known[] = {
        {"storePage", &storePage},         {"socialPage", &socialPage},       {"photoPage", &photoPage},
        {"privacyPage", &privacyPage},     {"developerPage", &developerPage}, {"storeSearchPage", &storeSearchPage},
        {"storeAppPrefix", &storeAppPrefix},
    };
    for (const auto& [key, field] : known) {
        auto it = links->find(key);
        if (it == links->end()) continue;
        if (it->is_string() && isWebAddress(it->get<std::string>()))
            *field = it->get<std::string>();
        else
            warn(std::string("ignoring link \"") + key + "\" in " + path + ": not an http or https address");
    }
}

NetSettings::Target NetSettings::resolve(const std::string& url) const {
    Target t;
    const std::string scheme = net::urlScheme(url);
    if (!scheme.empty()) {
        // A foreign scheme is refused even while offline; t still carries the default Refused
        // kind.
        if (scheme != "http" && scheme != "https") return t;  // Refused
        if (!online()) {
            t.kind = Target::Offline;
            return t;
        }
        t.kind = Target::Allowed;
        t.url = url;
        return t;
    }
    if (!online()) {
        t.kind = Target::Offline;
        return t;
    }
    t.kind = Target::Allowed;
    t.url = servicesUrl_ + (url.empty() || url[0] != '/' ? "/" : "") + url;
    return t;
}

}  // namespace rt
