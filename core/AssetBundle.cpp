/*
 * Turns the bytes of a JSON document into a list of named, typed text assets and answers lookups
 * on it. Parsing is all or nothing: size, document shape, asset count and then each entry are
 * checked in turn, and the first failure returns no bundle, with the reason in `why`. Lookups scan
 * the list in document order and share the assets they return instead of copying them.
 */
#include "core/AssetBundle.h"

#include <set>

#include <nlohmann/json.hpp>

namespace {

// The limit counts bytes, not characters. Bytes from 0x80 up pass, so UTF-8 text is accepted; read
// as signed char they could be negative and fail the test against 0x20.
bool plainText(const std::string& s, std::size_t maxBytes) {
    if (s.empty() || s.size() > maxBytes) return false;
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// Reads one entry; false (with the reason) when it is not a well-formed asset.
bool readAsset(const nlohmann::json& e, BundleAsset& out, std::string& why) {
    // The contains() tests come first because operator[] on a const JSON object must not be given
    // a missing key.
    if (!e.is_object() || !e.contains("name") || !e.contains("type") || !e.contains("data") ||
        !e["name"].is_string() || !e["type"].is_string() || !e["data"].is_string()) {
        why = "an asset needs a name, a type and data as text";
        return false;
    }
    out.name = e["name"].get<std::string>();
    out.type = e["type"].get<std::string>();
    out.data = e["data"].get<std::string>();
    if (!plainText(out.name, AssetBundle::kMaxNameBytes) || !plainText(out.type, 64)) {
        why = "bad asset name or type";
        return false;
    }
    return true;
}

}  // namespace

std::optional<AssetBundle> AssetBundle::parse(const eng::Bytes& body, std::string& why) {
    if (body.size() > kMaxBytes) {
        why = "bundle too large (" + std::to_string(body.size()) + " bytes)";
        return std::nullopt;
    }
    // The final false turns exceptions off: malformed JSON comes back as a discarded value, which
    // the next test catches.
    auto doc = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("assets") || !doc["assets"].is_array()) {
        why = "not a bundle document";
        return std::nullopt;
    }
    if (doc["assets"].size() > kMaxAssets) {
        why = "too many assets";
        return std::nullopt;
    }
    AssetBundle bundle;
    std::set<std::string> seen;
    for (auto& e : doc["assets"]) {
        BundleAsset a;
        if (!readAsset(e, a, why)) return std::nullopt;
        // The name alone must be unique, even between assets of different types, so load() has at
        // most one match.
        if (!seen.insert(a.name).second) {
            why = "asset name \"" + a.name + "\" appears twice";
            return std::nullopt;
        }
        bundle.assets_.push_back(std::make_shared<const BundleAsset>(std::move(a)));
    }
    return bundle;
}

std::vector<std::string> AssetBundle::names() const {
    std::vector<std::string> out;
    for (auto& a : assets_) out.push_back(a->name);
    return out;
}

// Name and type must both match; a known name asked for under another type gives null, just as an
// unknown name does.
AssetBundle::Asset AssetBundle::load(const std::string& name, const std::string& type) const {
    for (auto& a : assets_)
        if (a->name == name && a->type == type) return a;
    return nullptr;
}

std::vector<AssetBundle::Asset> AssetBundle::loadAll(const std::string& type) const {
    std::vector<Asset> out;
    for (auto& a : assets_)
        if (a->type == type) out.push_back(a);
    return out;
}
