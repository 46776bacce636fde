// Entity containers. A group is itself an entity, so one call draws, moves, hides or deselects a
// whole set. CLayeredEntityGroup is the frame container: it paints its members layer by layer in
// a fixed order of element kinds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/entities/ChartEntity.h"

class CEntityGroup : public CChartEntity {
public:
    // bOwnsMembers: the group deletes its members when cleared or destroyed.
    explicit CEntityGroup(bool bOwnsMembers = false);
    ~CEntityGroup() override;

    // ---- Forwarded virtual operations ----------------------------------------------------------

    // A new owning CEntityGroup holding a duplicate of every member, in order.
    std::unique_ptr<CChartEntity> Clone() const override;
    // Forwarded to every member; the group's own flag is left alone.
    void SetVisible(bool bVisible) override;
    void SetSelectionState(int nState) override;
    // Every member in list order (the group's own visible flag is not consulted).
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    void FreezeToPixels(const CPaintContext& ctx) override;
    void ThawFromPixels(const CPaintContext& ctx) override;
    void MoveBy(const CGeVector2d& v) override;
    void MoveFromTo(const CGePoint2d& p, const CGePoint2d& q) override;
    const char* GetClassName() const override;

    // ---- Membership ----------------------------------------------------------------------------

    // Appends at the end (no check for duplicates).
    void Add(CChartEntity* pEntity);
    // Owning: deletes every member. Otherwise: deselects every member. The list is emptied.
    void RemoveAll();
    // Unlinks the first member that is pEntity (by pointer) without deleting or deselecting it.
    // False when it is not a member.
    bool Remove(CChartEntity* pEntity);
    // Room for n members in all, so adding them moves no node storage.
    void Reserve(std::size_t n) { m_nodes.reserve(n); }
    int GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    // First member in list order, or null.
    CChartEntity* GetFirst() const;

    // True when some member has the same identifier.
    bool Contains(const CChartEntity* pEntity) const;
    bool ContainsKind(int nKind) const;
    // First member of that kind, or null.
    CChartEntity* FindByKind(int nKind) const;
    // Appends every member of that kind to group, in list order (pointers, no clones).
    void CollectByKind(int nKind, CEntityGroup& group) const;
    // First data point (kind 16) of that series and category, or null.
    CChartEntity* FindDataPoint(int nSeries, int nCategory) const;
    // First legend key (kind 20) of that series, or null.
    CChartEntity* FindLegendKey(int nSeries) const;
    // True when a data point (kind 16) of that series is a member.
    bool HasSeriesMember(int nSeries) const;
    // Removes and deletes every member of that kind, whether the group owns its members or not.
    // Returns 0.
    int DeleteAllOfKind(int nKind);
    // Returns 1.
    int SetOwnsMembers(bool bOwns);
    bool OwnsMembers() const { return m_bOwns; }

    // ---- Iteration -----------------------------------------------------------------------------
    // Members in insertion order. The iterator reads the next node before the current member is
    // handed out, so removing the current member inside a loop is safe.

    class const_iterator {
    public:
        CChartEntity* operator*() const;
        const_iterator& operator++();
        bool operator==(const const_iterator& o) const { return m_cur == o.m_cur; }
        bool operator!=(const const_iterator& o) const { return m_cur != o.m_cur; }

    private:
        friend class CEntityGroup;
        const_iterator(const CEntityGroup* g, std::uint32_t cur);
        const CEntityGroup* m_group;
        std::uint32_t m_cur;
        std::uint32_t m_next;
    };
    const_iterator begin() const;
    const_iterator end() const;

    // Calls fn(pEntity) for every member in list order (safe against removing the current one).
    template <class Fn>
    void ForEach(Fn&& fn) const
    {
        for (CChartEntity* p : *this) fn(p);
    }

    CEntityGroup(const CEntityGroup&) = delete;
    CEntityGroup& operator=(const CEntityGroup&) = delete;

protected:
    static constexpr std::uint32_t kNil = 0xFFFFFFFFu;

    // Doubly linked list in insertion order, nodes in one array addressed by index (stable
    // across growth, reused through a free list), so a big chart costs one small node per
    // member. nextOfKind threads a per-paint chain through the nodes of each element kind.
    struct Node {
        CChartEntity* pEntity;
        std::uint32_t prev;
        std::uint32_t next;
        std::uint32_t nextOfKind;
    };

    std::uint32_t Head() const { return m_head; }
    const Node& NodeAt(std::uint32_t i) const { return m_nodes[i]; }
    Node& NodeAt(std::uint32_t i) { return m_nodes[i]; }
    void Unlink(std::uint32_t i);

private:
    std::vector<Node> m_nodes;
    std::uint32_t m_head = kNil;
    std::uint32_t m_tail = kNil;
    std::uint32_t m_free = kNil;
    int m_nCount = 0;
    bool m_bOwns;
};

// Paints its members by element kind, back to front, in this order of kinds; members of any
// other kind (0 included) are never painted by this group.
inline constexpr int kLayerOrder[] = {1, 2,  3, 4, 12, 11, 10, 9,  16, 6,
                                      5, 17, 8, 7, 15, 13, 14, 18, 19, 20};

class CLayeredEntityGroup : public CEntityGroup {
public:
    explicit CLayeredEntityGroup(bool bOwnsMembers = false);
    ~CLayeredEntityGroup() override;

    // Clone (inherited) gives a plain owning CEntityGroup.
    // Walks the list once, threading the members into per-kind chains (insertion order kept),
    // then paints the chains in layer order.
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    const char* GetClassName() const override;
};
