// Entity storage: entities come from pooled slots and go back to them, whichever class and
// however they are deleted (through the base, by a container, after a clone).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/entities/EntityGroup.h"
#include "engine/entities/EntityPool.h"
#include "engine/entities/LineEntity.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/shapes/SeriesLineEntity.h"
#include "geodra/gepoint2d.h"

namespace {

TEST(EntityPool, SlotsComeBackAndAreReused)
{
    // Holds the blocks while the others come and go.
    const std::unique_ptr<CChartEntity> keeper(new CLineEntity(CGePoint2d(0, 0), CGePoint2d(1, 1)));
    const std::size_t before = entitypool::GetUsage().liveSlots;
    std::vector<CChartEntity*> made;
    std::set<void*> addresses;
    for (int i = 0; i < 5000; ++i) {  // 1250 of each class
        CChartEntity* e = nullptr;
        switch (i % 4) {
        case 0:
            e = new CSeriesLineEntity(CGePoint2d(i, 0), CGePoint2d(i + 1, 1));
            break;
        case 1:
            e = new CRectEntity(CGePoint2d(0, 0), CGePoint2d(i, i));
            break;
        case 2:
            e = new CTextEntity(CGePoint2d(0, 0), CGePoint2d(1, 1), std::string(i % 50, 'x'));
            break;
        default:
            e = new CLineEntity(CGePoint2d(0, 0), CGePoint2d(1, i));
            break;
        }
        // Aligned for the doubles and pointers entities hold, and never handed out twice.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(e) % 8, 0u);
        EXPECT_TRUE(addresses.insert(e).second);
        made.push_back(e);
    }
    EXPECT_EQ(entitypool::GetUsage().liveSlots, before + made.size());

    // Deleted through the base (each class's own size goes back), half of them by an owning
    // container.
    CEntityGroup owner(true);
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (i % 2)
            owner.Add(made[i]);
        else
            delete made[i];
    }
    owner.RemoveAll();
    EXPECT_EQ(entitypool::GetUsage().liveSlots, before);

    // As many of one class again reuse the slots: no new block.
    const std::size_t blocks = entitypool::GetUsage().blockBytes;
    std::vector<std::unique_ptr<CChartEntity>> again;
    for (int i = 0; i < 1250; ++i)
        again.emplace_back(new CSeriesLineEntity(CGePoint2d(0, 0), CGePoint2d(1, 1)));
    EXPECT_EQ(entitypool::GetUsage().blockBytes, blocks);
}

TEST(EntityPool, ClonesAndGroupsUseThePoolsToo)
{
    const std::size_t before = entitypool::GetUsage().liveSlots;
    {
        CEntityGroup group(true);
        for (int i = 0; i < 100; ++i)
            group.Add(new CRectEntity(CGePoint2d(0, 0), CGePoint2d(i, 1)));
        std::unique_ptr<CChartEntity> copy = group.Clone();  // a new group of 100 clones
        EXPECT_EQ(entitypool::GetUsage().liveSlots, before + 201);
    }
    EXPECT_EQ(entitypool::GetUsage().liveSlots, before);
}

TEST(EntityPool, BlocksGoBackWithTheLastEntity)
{
    ASSERT_EQ(entitypool::GetUsage().liveSlots, 0u);
    {
        std::vector<std::unique_ptr<CChartEntity>> big;
        for (int i = 0; i < 20000; ++i)
            big.emplace_back(new CRectEntity(CGePoint2d(0, 0), CGePoint2d(i, 1)));
        EXPECT_GT(entitypool::GetUsage().blockBytes, 20000 * sizeof(CRectEntity));
    }
    EXPECT_EQ(entitypool::GetUsage().blockBytes, 0u);
    // And the pools work as before afterwards.
    const std::unique_ptr<CChartEntity> next(new CRectEntity(CGePoint2d(0, 0), CGePoint2d(1, 1)));
    EXPECT_EQ(entitypool::GetUsage().liveSlots, 1u);
    EXPECT_GT(entitypool::GetUsage().blockBytes, 0u);
}

}  // namespace
