#pragma once
// The one string-array argument that button handlers and messages carry.
// Reading past the end gives the empty text, so a short array never crashes a handler.
#include <charconv>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class Args {
public:
    Args() = default;
    Args(std::initializer_list<std::string> items) : items_(items) {}
    explicit Args(std::vector<std::string> items) : items_(std::move(items)) {}

    const std::string& operator[](std::size_t i) const { return i < items_.size() ? items_[i] : emptyText(); }
    const std::string& at(std::size_t i) const { return (*this)[i]; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void push_back(std::string s) { items_.push_back(std::move(s)); }
    // Writing needs an element that exists; out of range writes are ignored.
    void set(std::size_t i, std::string s) { if (i < items_.size()) items_[i] = std::move(s); }
    const std::vector<std::string>& items() const { return items_; }
    std::vector<std::string>& items() { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    friend bool operator==(const Args&, const Args&) = default;

private:
    static const std::string& emptyText() {
        static const std::string e;
        return e;
    }
    std::vector<std::string> items_;
};

// Values packed as text for a routine of several parameters (read back by the routine's
// registration): numbers in their shortest exact form, bools as "true" / "false".
inline std::string argText(const std::string& s) { return s; }
inline std::string argText(const char* s) { return s; }
inline std::string argText(bool b) { return b ? "true" : "false"; }
template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>)
std::string argText(N n) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}
template <class... A>
Args packArgs(const A&... a) {
    return Args(std::vector<std::string>{argText(a)...});
}

}  // namespace eng
