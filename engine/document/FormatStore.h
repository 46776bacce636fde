// The formats the user applied through the format dialogs, kept with the chart state so that a
// rebuild (a resize, a type change, a dialog closed with OK) gives them back to the new entities.
#pragma once

#include <vector>

#include "engine/host/FormatDialogs.h"

class CChartEntity;
class CEntityGroup;
class CPaintContext;
struct CFormatTransfer;

// Which entities a format belongs to: an element kind, with a series and a category where the
// element has them (-1: any).
struct CElementKey {
    int nKind = 0;
    int nSeries = -1;
    int nCategory = -1;

    bool Matches(const CChartEntity& e) const;
};

// What a format writes: the page values the dialog returned (bHas... says which parts apply).
struct CAppliedFormat {
    CFormatResult values;
    // Data points of a legend key's series: a chosen fill colour becomes their line colour too.
    bool bLineFromFill = false;
    // The font values written (kFont... bits): all for a title; only those the user changed,
    // and no size, for texts the chart lays out itself (tick labels, the chart's texts).
    unsigned nFontParts = kFontAll;
};

class CFormatStore {
public:
    struct Entry {
        std::vector<CElementKey> targets;
        CAppliedFormat format;
    };

    // Applies fmt to every entity of group that one of targets matches, and keeps it for the
    // next rebuilds.
    void Apply(CEntityGroup& group, const std::vector<CElementKey>& targets,
               const CAppliedFormat& fmt, const CPaintContext& ctx);
    // Gives the kept formats back to the entities of group, in the order they were applied;
    // nKind >= 0 only those targeting that kind.
    void Replay(CEntityGroup& group, const CPaintContext& ctx, int nKind = -1) const;

    // The element of that kind was cleared: its formats go.
    void DropKind(int nKind);
    // Series nSeries was deleted: its formats go, and later series move down by one.
    void DropSeries(int nSeries);
    void Clear() { m_entries.clear(); }

    const std::vector<Entry>& GetEntries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

// ---- Dialog transfer ------------------------------------------------------------------------

// Border and area transfer fields from an entity; bPen: also its pen style and width.
void FillPatternTransfer(const CChartEntity& e, CFormatTransfer& t, bool bPen);
// Font transfer fields from a text entity (size = font height / 1.5); nothing for other shapes.
void FillFontTransfer(const CChartEntity& e, CFormatTransfer& t);
// Writes the page values into one entity: border, area, then font (text entities).
void ApplyFormatToEntity(CChartEntity& e, const CAppliedFormat& fmt, const CPaintContext& ctx);
