/*
 * Tests pooling at two levels: a local TypePoolOf<Probe> for reuse, order and capacity, and the
 * global ObjectPool, which keeps one pool per class. Take marks an object as in use; Return resets
 * it and queues it as idle, or disposes and frees it when the pool is full. The local pools start
 * empty in each test, while the global ones are shared.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "LogCapture.h"
#include "core/Core.h"

namespace game {
namespace {

// A pooled class that records what the pool does to it.
struct Probe final : IPoolable {
    // Static, so the counts can be read after the object is gone. They carry over between tests,
    // so a test has to zero them before it counts.
    static inline int destroyed = 0;
    static inline int destroyedAfterDispose = 0;
    ~Probe() override {
        ++destroyed;
        // A disposal count above 0 at this point proves that DisposeFromPool ran before the object
        // was freed.
        if (disposals > 0) ++destroyedAfterDispose;
    }

    std::type_index GetPoolType() const override { return typeid(Probe); }
    void ResetForPool() override {
        ++resets;
        payload = 0;
    }
    void DisposeFromPool() override { ++disposals; }
    bool IsPooled() const override { return pooled; }
    void SetPooled(bool p) override { pooled = p; }

    int payload = 0;
    int resets = 0;
    int disposals = 0;
    bool pooled = false;

  private:
    // The constructor is private, so the pool can create a Probe only through this friend.
    friend struct game::PoolAccess;
    Probe() = default;
};

// Taken through the global pool by the tests below only, so its pool starts empty.
struct GlobalProbe final : IPoolable {
    std::type_index GetPoolType() const override { return typeid(GlobalProbe); }
    void ResetForPool() override { payload = 0; }
    void DisposeFromPool() override {}
    bool IsPooled() const override { return pooled; }
    void SetPooled(bool p) override { pooled = p; }
    int payload = 0;
    bool pooled = false;
};

// No test takes this class from ObjectPool, so no pool for it exists.
struct NeverTaken final : IPoolable {
    std::type_index GetPoolType() const override { return typeid(NeverTaken); }
    void ResetForPool() override { ++resets; }
    void DisposeFromPool() override {}
    bool IsPooled() const override { return false; }
    void SetPooled(bool) override {}
    int resets = 0;
};

TEST(TypePoolTest, TakeReturnTakeReusesTheResetInstance) {
    TypePoolOf<Probe> pool;
    auto* first = static_cast<Probe*>(pool.Take());
    EXPECT_FALSE(first->IsPooled());
    first->payload = 42;
    pool.Return(first);
    EXPECT_TRUE(first->IsPooled());
    auto* again = static_cast<Probe*>(pool.Take());
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->IsPooled());
    EXPECT_EQ(again->payload, 0);
    EXPECT_EQ(pool.OwnedCount(), 1u);
}

TEST(TypePoolTest, ReturnedTwiceIsResetTwiceButQueuedOnce) {
    TypePoolOf<Probe> pool;
    auto* probe = static_cast<Probe*>(pool.Take());
    pool.Return(probe);
    // The object is already idle, so it is reset but not queued again. A second entry would let
    // two Takes hand out the same object.
    pool.Return(probe);
    EXPECT_EQ(probe->resets, 2);
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(pool.Take(), probe);
    EXPECT_NE(pool.Take(), probe);  // nothing else idle: a new one
}

TEST(TypePoolTest, IdleInstancesComeBackOldestFirst) {
    TypePoolOf<Probe> pool;
    IPoolable* a = pool.Take();
    IPoolable* b = pool.Take();
    EXPECT_NE(a, b);
    // b goes back before a and so comes out first, although it was created later.
    pool.Return(b);
    pool.Return(a);
    EXPECT_EQ(pool.Take(), b);
    EXPECT_EQ(pool.Take(), a);
    EXPECT_EQ(pool.OwnedCount(), 2u);
}

TEST(TypePoolTest, FullPoolDisposesAndFreesTheReturnedObject) {
    // The capacity limits the idle objects, not those in use: three can be out of a pool of 2, and
    // only the third return finds it full.
    TypePoolOf<Probe> pool(2);
    IPoolable* objects[3] = {pool.Take(), pool.Take(), pool.Take()};
    pool.Return(objects[0]);
    pool.Return(objects[1]);
    Probe::destroyed = 0;
    Probe::destroyedAfterDispose = 0;
    pool.Return(objects[2]);
    EXPECT_EQ(Probe::destroyed, 1);
    EXPECT_EQ(Probe::destroyedAfterDispose, 1);
    EXPECT_EQ(pool.IdleCount(), 2u);
    // The freed object must also leave the owned list, or the pool would still count it as its
    // own.
    EXPECT_EQ(pool.OwnedCount(), 2u);
}

TEST(ObjectPoolTest, TakesThroughOnePoolPerClass) {
    auto* first = ObjectPool::Take<GlobalProbe>();
    TypePool* pool = ObjectPool::FindPool(typeid(GlobalProbe));
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Capacity(), 30000);
    first->payload = 7;
    ObjectPool::Recycle(first);
    EXPECT_EQ(pool->IdleCount(), 1u);
    auto* again = ObjectPool::Take<GlobalProbe>();
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->payload, 0);
    EXPECT_FALSE(again->IsPooled());
    ObjectPool::Recycle(again);
}

TEST(ObjectPoolTest, RecyclingAnUnknownTypeWarnsAndLeavesItAlone) {
    test::LogCapture log;
    // Lives on the stack, so the pool must neither free nor queue it.
    NeverTaken stranger;
    ObjectPool::Recycle(&stranger);
    // Null is ignored without a warning, so the count below stays 1.
    ObjectPool::Recycle(nullptr);
    EXPECT_EQ(stranger.resets, 0);
    EXPECT_EQ(ObjectPool::FindPool(typeid(NeverTaken)), nullptr);
    ASSERT_EQ(log.Count(platform::LogType::Warning, "pools not have type list "), 1);
    // Type names depend on the compiler, so only the class name is looked for within the line.
    EXPECT_EQ(log.Count(platform::LogType::Warning, "NeverTaken"), 1);
}

}  // namespace
}  // namespace game
