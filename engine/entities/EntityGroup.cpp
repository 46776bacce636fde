/*
 * Keeps a group of entity pointers as a doubly linked list threaded through a vector of nodes by
 * 32-bit index, with removed nodes chained on a free list that Add reuses. Iteration runs from
 * head to tail, and the iterator saves the next index before the loop body uses the current
 * member, so the body may unlink that member. The ownership flag decides whether RemoveAll and
 * destruction delete the members; a group that does not own them only clears their selection in
 * RemoveAll. Visibility, selection, drawing, freezing and moving are forwarded to members in list
 * order, and CLayeredEntityGroup reorders painting by element kind.
 */
#include "engine/entities/EntityGroup.h"

#include "platform/dc.h"

#include <array>
#include <limits>

// ---- Construction ---------------------------------------------------------------------------

CEntityGroup::CEntityGroup(bool bOwnsMembers) : m_bOwns(bOwnsMembers) {}

CEntityGroup::~CEntityGroup()
{
    // A non-owning group leaves its members alive and untouched.
    if (m_bOwns) {
        for (CChartEntity* p : *this) delete p;
    }
}

std::unique_ptr<CChartEntity> CEntityGroup::Clone() const
{
    // The copy always owns its members, even when this group does not, because it holds duplicates
    // created here.
    auto pCopy = std::make_unique<CEntityGroup>(true);
    pCopy->m_nodes.reserve(static_cast<std::size_t>(m_nCount));
    // The copy owns its members: each duplicate is handed over to it.
    for (CChartEntity* p : *this) pCopy->Add(p->Clone().release());
    return pCopy;
}

const char* CEntityGroup::GetClassName() const
{
    return "CEntityGroup";
}

// ---- Forwarded operations -------------------------------------------------------------------

void CEntityGroup::SetVisible(bool bVisible)
{
    for (CChartEntity* p : *this) p->SetVisible(bVisible);
}

void CEntityGroup::SetSelectionState(int nState)
{
    for (CChartEntity* p : *this) p->SetSelectionState(nState);
}

void CEntityGroup::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    for (CChartEntity* p : *this) p->Draw(dc, ctx, nMode);
}

void CEntityGroup::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    for (CChartEntity* p : *this) p->DrawSelection(dc, ctx);
}

void CEntityGroup::FreezeToPixels(const CPaintContext& ctx)
{
    for (CChartEntity* p : *this) p->FreezeToPixels(ctx);
}

void CEntityGroup::ThawFromPixels(const CPaintContext& ctx)
{
    for (CChartEntity* p : *this) p->ThawFromPixels(ctx);
}

void CEntityGroup::MoveBy(const CGeVector2d& v)
{
    for (CChartEntity* p : *this) p->MoveBy(v);
}

void CEntityGroup::MoveFromTo(const CGePoint2d& p, const CGePoint2d& q)
{
    for (CChartEntity* e : *this) e->MoveFromTo(p, q);
}

// ---- Membership -----------------------------------------------------------------------------

void CEntityGroup::Add(CChartEntity* pEntity)
{
    std::uint32_t i;
    // A freed node is reused before the vector grows, so indices stay dense after removals.
    if (m_free != kNil) {
        i = m_free;
        m_free = m_nodes[i].next;
    } else {
        // Indices are 32-bit; kNil is reserved.
        if (m_nodes.size() >= std::numeric_limits<std::uint32_t>::max() - 1) return;
        i = static_cast<std::uint32_t>(m_nodes.size());
        m_nodes.push_back(Node{});
    }
    Node& n = m_nodes[i];
    n.pEntity = pEntity;
    // Appended at the tail: list order is insertion order, which forwarding and painting within
    // one kind follow.
    n.prev = m_tail;
    n.next = kNil;
    // Layered painting rebuilds this link on each paint; a new member starts with it empty.
    n.nextOfKind = kNil;
    if (m_tail != kNil)
        m_nodes[m_tail].next = i;
    else
        m_head = i;
    m_tail = i;
    ++m_nCount;
}

void CEntityGroup::Unlink(std::uint32_t i)
{
    // Bypasses the node in constant time by its index and clears its entity pointer; the vector
    // keeps its size.
    Node& n = m_nodes[i];
    if (n.prev != kNil)
        m_nodes[n.prev].next = n.next;
    else
        m_head = n.next;
    if (n.next != kNil)
        m_nodes[n.next].prev = n.prev;
    else
        m_tail = n.prev;
    n.pEntity = nullptr;
    n.prev = kNil;
    // The iterator keeps its own copy of the next index, so the node can go on the free list.
    n.next = m_free;
    m_free = i;
    --m_nCount;
}

void CEntityGroup::RemoveAll()
{
    // Take the list out first, so an entity's destructor or deselection that reaches back into
    // this group finds it consistent (and empty).
    std::vector<Node> nodes;
    nodes.swap(m_nodes);
    std::uint32_t i = m_head;
    m_head = m_tail = m_free = kNil;
    m_nCount = 0;
    while (i != kNil) {
        const std::uint32_t next = nodes[i].next;
        if (m_bOwns)
            delete nodes[i].pEntity;
        else
            nodes[i].pEntity->SetSelectionState(kSelNone);
        i = next;
    }
    // Keep the node storage for the next rebuild.
    if (m_nodes.empty()) {
        nodes.clear();
        m_nodes.swap(nodes);
    }
}

bool CEntityGroup::Remove(CChartEntity* pEntity)
{
    // Linear search by pointer; when the same pointer was added twice, only the occurrence nearest
    // the head is removed. Returns false when the pointer is absent.
    for (std::uint32_t i = m_head; i != kNil; i = m_nodes[i].next) {
        if (m_nodes[i].pEntity == pEntity) {
            Unlink(i);
            return true;
        }
    }
    return false;
}

CChartEntity* CEntityGroup::GetFirst() const
{
    // Null for an empty group.
    return m_head == kNil ? nullptr : m_nodes[m_head].pEntity;
}

bool CEntityGroup::Contains(const CChartEntity* pEntity) const
{
    // Members are matched by identifier rather than address; pEntity must not be null, since it is
    // dereferenced before the loop.
    const int id = pEntity->GetId();
    for (CChartEntity* p : *this)
        if (p->GetId() == id) return true;
    return false;
}

bool CEntityGroup::ContainsKind(int nKind) const
{
    return FindByKind(nKind) != nullptr;
}

CChartEntity* CEntityGroup::FindByKind(int nKind) const
{
    // The first match in list order wins.
    for (CChartEntity* p : *this)
        if (p->GetElementKind() == nKind) return p;
    return nullptr;
}

void CEntityGroup::CollectByKind(int nKind, CEntityGroup& group) const
{
    // Collecting a group into itself must not walk the members it appends.
    const std::uint32_t last = m_tail;
    for (std::uint32_t i = m_head; i != kNil;) {
        // Entries are read by index after each Add, which can grow the vector. Example: members at
        // indices 0 and 1, both of kind 5, collected into this group: last is 1, the copies land
        // at indices 2 and 3, and the walk stops after index 1.
        const std::uint32_t next = (i == last) ? kNil : m_nodes[i].next;
        CChartEntity* p = m_nodes[i].pEntity;
        if (p->GetElementKind() == nKind) group.Add(p);
        i = next;
    }
}

CChartEntity* CEntityGroup::FindDataPoint(int nSeries, int nCategory) const
{
    for (CChartEntity* p : *this)
        if (p->GetElementKind() == kKindDataPoint && p->GetSeriesIndex() == nSeries &&
            p->GetCategoryIndex() == nCategory)
            return p;
    return nullptr;
}

CChartEntity* CEntityGroup::FindLegendKey(int nSeries) const
{
    for (CChartEntity* p : *this)
        if (p->GetElementKind() == kKindLegendKey && p->GetSeriesIndex() == nSeries) return p;
    return nullptr;
}

bool CEntityGroup::HasSeriesMember(int nSeries) const
{
    // Only data-point members count; a legend key of the series alone does not.
    for (CChartEntity* p : *this)
        if (p->GetElementKind() == kKindDataPoint && p->GetSeriesIndex() == nSeries) return true;
    return false;
}

int CEntityGroup::DeleteAllOfKind(int nKind)
{
    for (std::uint32_t i = m_head; i != kNil;) {
        // Read before Unlink, which overwrites the node's next with the free-list link.
        const std::uint32_t next = m_nodes[i].next;
        CChartEntity* p = m_nodes[i].pEntity;
        if (p->GetElementKind() == nKind) {
            Unlink(i);
            // Deletes the matched members whatever the ownership flag says.
            delete p;
        }
        i = next;
    }
    return 0;
}

int CEntityGroup::SetOwnsMembers(bool bOwns)
{
    // Takes effect at the next RemoveAll or at destruction; members already in the group are not
    // touched now.
    m_bOwns = bOwns;
    return 1;
}

// ---- Iteration ------------------------------------------------------------------------------

CEntityGroup::const_iterator::const_iterator(const CEntityGroup* g, std::uint32_t cur)
    : m_group(g),
      m_cur(cur),
      m_next(cur == kNil ? kNil : g->m_nodes[cur].next)
{
}

CChartEntity* CEntityGroup::const_iterator::operator*() const
{
    return m_group->m_nodes[m_cur].pEntity;
}

CEntityGroup::const_iterator& CEntityGroup::const_iterator::operator++()
{
    // Moves to the index saved earlier, then saves the new node's next, so unlinking the current
    // member inside a loop does not derail the walk.
    m_cur = m_next;
    m_next = (m_cur == kNil) ? kNil : m_group->m_nodes[m_cur].next;
    return *this;
}

CEntityGroup::const_iterator CEntityGroup::begin() const
{
    return const_iterator(this, m_head);
}

CEntityGroup::const_iterator CEntityGroup::end() const
{
    return const_iterator(this, kNil);
}

// ---- Layered painting -----------------------------------------------------------------------

CLayeredEntityGroup::CLayeredEntityGroup(bool bOwnsMembers) : CEntityGroup(bOwnsMembers) {}

CLayeredEntityGroup::~CLayeredEntityGroup() = default;

const char* CLayeredEntityGroup::GetClassName() const
{
    return "CLayeredEntityGroup";
}

void CLayeredEntityGroup::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    // One walk threads every paintable member into the chain of its kind (kinds can change
    // after Add, so the chains are rebuilt for each paint; no allocation).
    std::array<std::uint32_t, kKindCount> head;
    std::array<std::uint32_t, kKindCount> tail;
    head.fill(kNil);
    tail.fill(kNil);
    for (std::uint32_t i = Head(); i != kNil; i = NodeAt(i).next) {
        Node& n = NodeAt(i);
        const int kind = n.pEntity->GetElementKind();
        // Kind 0 and values outside 1 to 20 are left out of every chain and are not painted here.
        if (kind <= kKindNone || kind >= kKindCount) continue;
        // Reset on each paint, so a member that was last in its chain on an earlier paint does not
        // keep an old successor.
        n.nextOfKind = kNil;
        if (tail[kind] == kNil)
            head[kind] = i;
        else
            NodeAt(tail[kind]).nextOfKind = i;
        tail[kind] = i;
    }
    // One batch for the whole paint: the device coalesces the plain lines the members draw
    // (a crowded pixel column painted once) without changing the picture.
    const CDcBatch batch(dc);
    // Layers follow kLayerOrder, and inside one kind members paint in list order. Example: members
    // A (kind 15), B (kind 2) and C (kind 15) give the chains 15: A then C, and 2: B.
    for (int kind : kLayerOrder) {
        for (std::uint32_t i = head[kind]; i != kNil;) {
            // Next is read before Draw, the same guard the plain iteration uses.
            const std::uint32_t next = NodeAt(i).nextOfKind;
            NodeAt(i).pEntity->Draw(dc, ctx, nMode);
            i = next;
        }
    }
}
