// CEntityGroup and CLayeredEntityGroup: ownership, queries, iteration and the layer order.
#include <gtest/gtest.h>

#include <memory>

#include "EntityTestSupport.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "geodra/geodra.h"

namespace {

// Every probe made here writes to the fixture's one log, so a test can compare the order in which
// entities were drawn or destroyed against the ids it noted.
class ContainerTest : public EntityTest {
protected:
    // Returns a bare heap pointer; the test must hand it to an owning group (or to
    // DeleteAllOfKind) for it to be deleted. Indices default to -1, the value a new entity reports
    // as none.
    CProbeEntity* Probe(int nKind, int nSeries = -1, int nCategory = -1)
    {
        auto* p = new CProbeEntity(&log, nKind);
        p->SetIndices(nSeries, nCategory);
        return p;
    }
    // Declared in the fixture, so it outlives every group a test body builds, and probe
    // destructors can still append to it.
    ProbeLog log;
};

TEST_F(ContainerTest, RemoveAllDeselectsForTheSelectionAndDeletesForTheFrame)
{
    CLayeredEntityGroup layers(false);
    // Ownership can be switched on after construction; from here on RemoveAll and the destructor
    // delete the members.
    layers.SetOwnsMembers(true);
    CEntityGroup selection(false);
    CProbeEntity* a = Probe(kKindDataPoint, 0, 0);
    CProbeEntity* b = Probe(kKindDataPoint, 0, 1);
    layers.Add(a);
    layers.Add(b);
    // Set before the entities join the selection, so the selection's RemoveAll has a state to
    // reset to kSelNone.
    a->SetSelectionState(kSelSeries);
    b->SetSelectionState(kSelSeries);
    selection.Add(a);
    selection.Add(b);

    // The same two entities sit in both groups: the non-owning selection only lets go of them and
    // deselects them, and nothing is deleted.
    selection.RemoveAll();
    EXPECT_EQ(selection.GetCount(), 0);
    EXPECT_TRUE(log.deleted.empty());
    EXPECT_EQ(a->GetSelectionState(), kSelNone);
    EXPECT_EQ(b->GetSelectionState(), kSelNone);

    // Ids are read now because a and b dangle once the owning group has deleted them.
    const int idA = a->GetId(), idB = b->GetId();
    layers.RemoveAll();
    EXPECT_EQ(layers.GetCount(), 0);
    // Deletion follows insertion order: a, then b.
    EXPECT_EQ(log.deleted, (std::vector<int>{idA, idB}));

    // The emptied group is usable again.
    layers.Add(Probe(kKindChartArea));
    EXPECT_EQ(layers.GetCount(), 1);
}

// Only the two probes in the owning group die at the end of the inner scope; kept survives the
// borrowing group and dies only at reset, which brings the count from 2 to 3.
TEST_F(ContainerTest, DestructorDeletesOnlyWhenOwning)
{
    auto kept = std::make_unique<CProbeEntity>(&log, kKindLegend);
    {
        CEntityGroup owning(true);
        owning.Add(Probe(kKindLegend));
        owning.Add(Probe(kKindLegendText));
        CEntityGroup borrowing(false);
        borrowing.Add(kept.get());
    }
    EXPECT_EQ(log.deleted.size(), 2u);
    kept.reset();
    EXPECT_EQ(log.deleted.size(), 3u);
}

TEST_F(ContainerTest, QueriesMatchKindAndIndicesInListOrder)
{
    CEntityGroup g(true);
    // label, point and point2 share indices (1, 2), so FindDataPoint must reject label by its kind
    // and then return the earlier of the two points.
    CProbeEntity* label = Probe(kKindDataLabel, 1, 2);  // same indices, other kind
    CProbeEntity* point = Probe(kKindDataPoint, 1, 2);
    CProbeEntity* point2 = Probe(kKindDataPoint, 1, 2);
    CProbeEntity* key = Probe(kKindLegendKey, 1);
    CProbeEntity* text = Probe(kKindLegendText, 3);
    g.Add(label);
    g.Add(point);
    g.Add(point2);
    g.Add(key);
    g.Add(text);

    EXPECT_EQ(g.GetCount(), 5);
    EXPECT_EQ(g.GetFirst(), label);
    EXPECT_EQ(g.FindDataPoint(1, 2), point);
    EXPECT_EQ(g.FindDataPoint(1, 3), nullptr);
    EXPECT_EQ(g.FindLegendKey(1), key);
    EXPECT_EQ(g.FindLegendKey(3), nullptr);  // a legend text, not a key
    // Series 3 is held only by a legend text, which does not count as a series member here.
    EXPECT_TRUE(g.HasSeriesMember(1));
    EXPECT_FALSE(g.HasSeriesMember(3));
    EXPECT_TRUE(g.ContainsKind(kKindLegendText));
    EXPECT_FALSE(g.ContainsKind(kKindChartTitle));
    // Both points match; the one added first is returned.
    EXPECT_EQ(g.FindByKind(kKindDataPoint), point);
    EXPECT_EQ(g.FindByKind(kKindChartTitle), nullptr);
    EXPECT_TRUE(g.Contains(text));
    CChartEntity stranger;
    EXPECT_FALSE(g.Contains(&stranger));

    // The copies go into a non-owning group, so its RemoveAll deletes nothing and g keeps sole
    // ownership.
    CEntityGroup points(false);
    g.CollectByKind(kKindDataPoint, points);
    ASSERT_EQ(points.GetCount(), 2);
    EXPECT_EQ(points.GetFirst(), point);
    points.RemoveAll();
    EXPECT_TRUE(log.deleted.empty());
}

// g starts with 3 members, 2 of them data points; each is appended once, giving 5, so the scan
// covers only the members present when it began.
TEST_F(ContainerTest, CollectingIntoTheGroupItselfAppendsEachMatchOnce)
{
    CProbeEntity a(&log, kKindDataPoint), b(&log, kKindValueAxis), c(&log, kKindDataPoint);
    CEntityGroup g(false);
    g.Add(&a);
    g.Add(&b);
    g.Add(&c);
    g.CollectByKind(kKindDataPoint, g);
    EXPECT_EQ(g.GetCount(), 5);
}

// Although g does not own its members, both data labels are deleted; the title, owned by its
// unique_ptr, is the only member left.
TEST_F(ContainerTest, DeleteAllOfKindDeletesEvenWithoutOwnership)
{
    CEntityGroup g(false);
    auto title = std::make_unique<CProbeEntity>(&log, kKindChartTitle);
    g.Add(Probe(kKindDataLabel));
    g.Add(title.get());
    g.Add(Probe(kKindDataLabel));
    EXPECT_EQ(g.DeleteAllOfKind(kKindDataLabel), 0);
    EXPECT_EQ(log.deleted.size(), 2u);
    EXPECT_EQ(g.GetCount(), 1);
    EXPECT_EQ(g.GetFirst(), title.get());
}

TEST_F(ContainerTest, CloneGivesAnOwningGroupOfNewEntitiesInOrder)
{
    CLayeredEntityGroup g(false);
    std::vector<std::unique_ptr<CRectEntity>> members;
    for (int i = 0; i < 3; ++i) {
        members.push_back(std::make_unique<CRectEntity>(W(i, 0), W(i + 1, 1)));
        // Kinds run DataPoint, DataPoint + 1, DataPoint, so the clone has to copy each member's
        // kind rather than one shared value.
        members.back()->SetElementKind(kKindDataPoint + (i == 1 ? 1 : 0));
        g.Add(members.back().get());
    }
    // Cloning a layered group is expected to give a plain owning CEntityGroup of fresh entities
    // with new ids, none of them shared with g.
    std::unique_ptr<CChartEntity> copy = g.Clone();
    auto* cg = dynamic_cast<CEntityGroup*>(copy.get());
    ASSERT_NE(cg, nullptr);
    EXPECT_EQ(dynamic_cast<CLayeredEntityGroup*>(copy.get()), nullptr);
    EXPECT_TRUE(cg->OwnsMembers());
    ASSERT_EQ(cg->GetCount(), 3);
    int i = 0;
    for (CChartEntity* p : *cg) {
        EXPECT_NE(p->GetId(), members[i]->GetId());
        EXPECT_FALSE(g.Contains(p));
        EXPECT_EQ(p->GetElementKind(), members[i]->GetElementKind());
        // Corner x runs 0, 1, 2, which shows that the clones keep the members' order.
        EXPECT_EQ(static_cast<CRectEntity*>(p)->GetCorner1().x, members[i]->GetCorner1().x);
        ++i;
    }
}

TEST_F(ContainerTest, ForwardedOperationsReachEveryMemberButNotTheGroupFlag)
{
    CEntityGroup g(true);
    auto* r1 = new CRectEntity(W(0, 0), W(10, 10));
    auto* r2 = new CRectEntity(W(20, 20), W(30, 30));
    g.Add(r1);
    g.Add(r2);
    // Forwarded to the members only; the group's own flag stays on.
    g.SetVisible(false);
    EXPECT_TRUE(g.IsVisible());
    EXPECT_FALSE(r1->IsVisible());
    EXPECT_FALSE(r2->IsVisible());
    g.SetVisible(true);
    g.SetSelectionState(kSelSingle);
    EXPECT_EQ(r2->GetSelectionState(), kSelSingle);
    // r1 corner 1 is world (0, 200), so x becomes 5; r2 corner 2 is world (30, 170), so y becomes
    // 165, which is 200 - 30 - 5.
    g.MoveBy(CGeVector2d(5, -5));
    EXPECT_EQ(r1->GetCorner1().x, 5);
    EXPECT_EQ(r2->GetCorner2().y, 200 - 30 - 5);
    // From (1, 1) to (0, 2) is the vector (-1, 1), so r1's x goes from 5 to 4.
    g.MoveFromTo(CGePoint2d(1, 1), CGePoint2d(0, 2));
    EXPECT_EQ(r1->GetCorner1().x, 4);

    // A group with its own visible flag off still draws its members.
    static_cast<CChartEntity&>(g).CChartEntity::SetVisible(false);
    g.Draw(dc, ctx, kDrawNormal);
    EXPECT_EQ(dc.Count(DcOp::Rectangle), 2u);
    g.DrawSelection(dc, ctx);
    // Eight handles per selected rectangle, for two rectangles.
    EXPECT_EQ(dc.Count(DcOp::FillRect), 16u);
    // After both moves r1 spans pixels x 4..14 and y 4..14, and r2 spans 24..34, so pixel (5, 195)
    // lies outside both and the group reports no hit.
    EXPECT_FALSE(g.HitTest(5, 195, ctx));
}

TEST_F(ContainerTest, RemovingTheCurrentMemberDuringIterationIsSafe)
{
    CEntityGroup g(false);
    std::vector<std::unique_ptr<CProbeEntity>> all;
    for (int k : {kKindDataPoint, kKindDataLabel, kKindDataPoint, kKindDataLabel}) {
        all.push_back(std::make_unique<CProbeEntity>(&log, k));
        g.Add(all.back().get());
    }
    int visited = 0;
    for (CChartEntity* p : g) {
        ++visited;
        // Each of the four members is still visited even though two are removed while the loop is
        // on them.
        if (p->GetElementKind() == kKindDataPoint) g.Remove(p);
    }
    EXPECT_EQ(visited, 4);
    EXPECT_EQ(g.GetCount(), 2);
    g.ForEach([&](CChartEntity* p) { g.Remove(p); });
    EXPECT_EQ(g.GetCount(), 0);
    EXPECT_EQ(g.GetFirst(), nullptr);

    // Removed slots are reused; order is still insertion order.
    g.Add(all[3].get());
    g.Add(all[0].get());
    EXPECT_EQ(g.GetFirst(), all[3].get());
}

TEST_F(ContainerTest, LayeredGroupPaintsByKindInTheFixedOrderAndSkipsKindZero)
{
    // The expected draw order below is the fixed layer order. Kinds 0, 99 and -1 are absent from
    // it, so 21 of the 24 probes are painted.
    CLayeredEntityGroup layers(true);
    // Added in reverse layer order, with two of kind 16 and one of kind 0.
    std::vector<int> kinds = {20, 19, 18, 14, 13, 15, 7, 8, 17, 5,  6,  16,
                              9,  10, 11, 12, 4,  3,  2, 1, 0,  16, 99, -1};
    std::vector<int> ids;
    for (int k : kinds) {
        CProbeEntity* p = Probe(k);
        ids.push_back(p->GetId());
        layers.Add(p);
    }
    layers.Draw(dc, ctx, kDrawNormal);
    std::vector<int> drawnKinds;
    // Maps each drawn id back to the kind it was created with.
    for (int id : log.drawn)
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id) drawnKinds.push_back(kinds[i]);
    EXPECT_EQ(drawnKinds, (std::vector<int>{1, 2,  3, 4, 12, 11, 10, 9,  16, 16, 6,
                                            5, 17, 8, 7, 15, 13, 14, 18, 19, 20}));
    // The two data points in insertion order.
    EXPECT_EQ(log.drawn[8], ids[11]);
    EXPECT_EQ(log.drawn[9], ids[21]);

    // A kind changed after Add is painted in its new layer.
    layers.FindByKind(0)->SetElementKind(kKindChartArea);
    log.drawn.clear();
    layers.Draw(dc, ctx, kDrawNormal);
    EXPECT_EQ(log.drawn[1], ids[20]);
    EXPECT_EQ(log.drawn.size(), 22u);
}

TEST_F(ContainerTest, LayeredGroupPassesTheModeAndSelectionGoesThroughTheSelection)
{
    CLayeredEntityGroup layers(true);
    auto* r = new CRectEntity(W(10, 10), W(20, 20));
    r->SetElementKind(kKindPlotArea);
    layers.Add(r);
    // The mode reaches the member: its rectangle is recorded with the XOR ROP2.
    layers.Draw(dc, ctx, kDrawXorOutline);
    ASSERT_EQ(dc.Count(DcOp::Rectangle), 1u);
    EXPECT_EQ(dc.Records()[0].rop2, R2_XORPEN);
}

}  // namespace
