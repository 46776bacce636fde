/*
 * Keeps the explicit names in m_named and the logical length in m_size; every index from
 * m_named.size() up to m_size is a numbered default that Numbered writes into a caller's scratch
 * string on each read. Set, Append and Erase first turn the defaults they would shift or skip into
 * stored names through NameUpTo, so that m_named always stays a prefix of the array.
 */
#include "engine/data/NameArray.h"

#include <charconv>

namespace {

// The default of entry i: its position counted from one.
std::string_view Numbered(std::size_t i, std::string& scratch)
{
    // Room for any 64-bit size_t in decimal (at most 20 digits); index 0 gives "1", index 41 gives
    // "42".
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, i + 1);
    scratch.assign(buf, r.ptr);
    return scratch;
}

}  // namespace

CNameArray::CNameArray(std::initializer_list<std::string> names)
    : m_named(names),
      m_size(m_named.size())
{
}

CNameArray::CNameArray(std::vector<std::string> names)
    : m_named(std::move(names)),
      m_size(m_named.size())
{
}

std::string CNameArray::At(std::size_t i) const
{
    std::string scratch;
    return std::string(View(i, scratch));
}

// A default's view points into scratch, so it stays valid only until scratch is reused or
// destroyed.
std::string_view CNameArray::View(std::size_t i, std::string& scratch) const
{
    if (i < m_named.size()) return m_named[i];
    return Numbered(i, scratch);
}

void CNameArray::NameUpTo(std::size_t count)
{
    // The clamp keeps NameUpTo from ever naming entries past m_size.
    if (count > m_size) count = m_size;
    if (count <= m_named.size()) return;
    m_named.reserve(count);
    std::string scratch;
    for (std::size_t i = m_named.size(); i < count; ++i) m_named.emplace_back(Numbered(i, scratch));
}

void CNameArray::Set(std::size_t i, std::string name)
{
    if (i >= m_size) return;
    // With size 5 and two names, Set(3, "x") first stores "3" at index 2, then "x" at index 3, so
    // the named count becomes 4.
    NameUpTo(i + 1);
    m_named[i] = std::move(name);
}

void CNameArray::Append(std::string name)
{
    // push_back puts the name at m_named.size(), so all the defaults are named first to make that
    // index equal m_size.
    NameUpTo(m_size);
    m_named.push_back(std::move(name));
    ++m_size;
}

void CNameArray::GrowNumbered(std::size_t count)
{
    // Only m_size moves; the new entries get no strings until a call names them.
    if (count > m_size) m_size = count;
}

void CNameArray::Erase(std::size_t i)
{
    if (i >= m_size) return;
    // The defaults after i are numbered by position: they keep their text when named first.
    NameUpTo(m_size);
    m_named.erase(m_named.begin() + static_cast<std::ptrdiff_t>(i));
    --m_size;
}

std::vector<std::string> CNameArray::ToVector() const
{
    std::vector<std::string> out;
    out.reserve(m_size);
    for (std::size_t i = 0; i < m_size; ++i) out.push_back(At(i));
    return out;
}

// Compares texts, so a stored "3" at index 2 equals the default there.
bool operator==(const CNameArray& a, const CNameArray& b)
{
    if (a.m_size != b.m_size) return false;
    std::string sa, sb;
    for (std::size_t i = 0; i < a.m_size; ++i)
        if (a.View(i, sa) != b.View(i, sb)) return false;
    return true;
}
