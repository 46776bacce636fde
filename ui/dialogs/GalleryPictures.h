// Pictures of the 26 gallery subtypes, drawn by the chart engine itself from a small fixed table:
// an up look and a focus look (sunken, highlighted frame) per type and size.
#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <tuple>

// The picture of chart type nType (1..26) at size, drawn afresh; bFocus: the look of the
// selected button.
QImage GalleryPicture(int nType, QSize size, bool bFocus);
// The chart alone, without a button frame (for picture sheets).
QImage RenderGalleryChart(int nType, QSize size);

// Drawn pictures kept for reuse, the least recently used dropped past the capacity. A picture
// takes a chart rebuild to draw, and paging through the families asks for the same ones again.
class CGalleryPictures {
public:
    // Both looks of every type at one button size: a whole gallery without a redraw.
    static constexpr std::size_t kDefaultCapacity = 2 * 26;

    explicit CGalleryPictures(std::size_t nCapacity = kDefaultCapacity);

    // The set that open galleries share: made on the first call, freed when the last holder
    // lets go, so nothing stays behind once no gallery is open.
    static std::shared_ptr<CGalleryPictures> Shared();

    // The kept picture (the same image data while it is kept), else drawn and kept.
    QImage Picture(int nType, QSize size, bool bFocus);
    std::size_t Count() const { return m_index.size(); }
    std::size_t Capacity() const { return m_nCapacity; }

private:
    using Key = std::tuple<int, int, int, bool>;
    struct Entry {
        Key key;
        QImage image;
    };

    std::size_t m_nCapacity;
    std::list<Entry> m_recent;  // most recently used first
    std::map<Key, std::list<Entry>::iterator> m_index;
};
