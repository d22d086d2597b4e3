#pragma once
// The places a stage's move menu offers: view number to move-button name, kept in the order
// the stage added them, because that order is the order of the buttons on the menu.
#include <string>
#include <utility>
#include <vector>

class MovePlaceList {
public:
    using Entry = std::pair<int, std::string>;

    // Adds the place at the end; a view already listed keeps its position and takes the name.
    void Add(int iView, const std::string& strName) { (*this)[iView] = strName; }
    std::string& operator[](int iView) {
        for (auto& e : entries_)
            if (e.first == iView) return e.second;
        entries_.emplace_back(iView, std::string());
        return entries_.back().second;
    }
    // The name listed for the view, or null.
    const std::string* find(int iView) const {
        for (const auto& e : entries_)
            if (e.first == iView) return &e.second;
        return nullptr;
    }
    bool ContainsKey(int iView) const { return find(iView) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};
