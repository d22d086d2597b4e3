/*
 * Scans JSON text through SAX callbacks, so its brackets and scene objects are counted without a
 * tree being built. Each opening bracket pushes a level and each closing one pops it. A callback
 * that returns false ends the parse, and the reason it left in excess becomes the result of
 * check(); a syntax error also ends it but leaves excess empty.
 */
#include "engine/scene/JsonShape.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace eng {
namespace {

using nlohmann::json;

// Counts while the parser reads; returning false stops the parse there.
class ShapeScan : public nlohmann::json_sax<json> {
public:
    explicit ShapeScan(const JsonShape& bounds) : bounds_(bounds) {}
    std::string excess;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        // The enclosing level decides whether this object counts, so it is read before open()
        // pushes the object's own level. With maxObjects 2, the third counted object stops the
        // scan.
        if (!levels_.empty() && levels_.back().holdsObjects && ++objects_ > bounds_.maxObjects)
            return stop("holds more than " + std::to_string(bounds_.maxObjects) + " objects");
        return open(false);
    }
    bool key(string_t& k) override {
        lastKey_ = k;
        return true;
    }
    bool end_object() override { return close(); }
    // The argument is worked out before open() clears lastKey_. In "children": [[{}]] the inner
    // array is therefore not marked, and its object is not counted.
    bool start_array(std::size_t) override { return open(lastKey_ == "roots" || lastKey_ == "children"); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Level {
        bool holdsObjects;
    };
    bool open(bool holdsObjects) {
        lastKey_.clear();
        levels_.push_back({holdsObjects});
        // The new level is already included: maxDepth 2 accepts two open brackets and stops at the
        // third.
        if (int(levels_.size()) > bounds_.maxDepth)
            return stop("nested more than " + std::to_string(bounds_.maxDepth) + " deep");
        return true;
    }
    bool close() {
        if (!levels_.empty()) levels_.pop_back();
        return true;
    }
    bool stop(std::string why) {
        excess = std::move(why);
        return false;
    }

    const JsonShape& bounds_;
    std::vector<Level> levels_;
    std::string lastKey_;
    std::size_t objects_ = 0;
};

}  // namespace

std::string JsonShape::check(std::string_view text) const {
    ShapeScan scan(*this);
    json::sax_parse(text, &scan, json::input_format_t::json, false);
    return scan.excess;
}

}  // namespace eng
