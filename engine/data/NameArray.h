// CNameArray: the names of a chart's series or of its categories. Past the named entries come
// numbered defaults ("1", "2", ... by position) that are made when they are read, so a table of
// a million categories holds no label until one is renamed.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class CNameArray {
public:
    CNameArray() = default;
    CNameArray(std::initializer_list<std::string> names);
    explicit CNameArray(std::vector<std::string> names);

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // Entries below this index are named; the others are numbered defaults.
    std::size_t NamedCount() const { return m_named.size(); }

    // Entry i; i < size().
    std::string At(std::size_t i) const;
    // Entry i without a copy when it is named; a default is made in scratch.
    std::string_view View(std::size_t i, std::string& scratch) const;

    // Sets entry i (i < size()); the defaults before it become named entries.
    void Set(std::size_t i, std::string name);
    // Adds a named entry at the end.
    void Append(std::string name);
    // Grows to count entries, adding numbered defaults; a larger array stays as it is.
    void GrowNumbered(std::size_t count);
    // Removes entry i; the entries after it move down.
    void Erase(std::size_t i);

    // Every entry, the defaults made.
    std::vector<std::string> ToVector() const;

    friend bool operator==(const CNameArray& a, const CNameArray& b);

private:
    // The defaults up to count become named entries.
    void NameUpTo(std::size_t count);

    std::vector<std::string> m_named;
    std::size_t m_size = 0;
};
