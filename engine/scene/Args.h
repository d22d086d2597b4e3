#pragma once
// The one string-array argument that button handlers and messages carry.
// Reading past the end gives the empty text, so a short array never crashes a handler.
#include <initializer_list>
#include <string>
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

}  // namespace eng
