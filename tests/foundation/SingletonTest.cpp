/*
 * Checks how a singleton's instance is made on demand, initialised, destroyed and made anew, first
 * for a plain object and then for a component that lives on a node.
 */
#include "foundation/util/Singleton.h"

#include "support/EngineTest.h"

namespace mahjong {
namespace {

using SingletonTest = EngineTest;

struct Plain : Singleton<Plain> {
    void OnInit() override { ++Instance().inits; }
    int inits = 0;
};

struct Placed : MonoSingleton<Placed> {};

TEST_F(SingletonTest, InitialisesOnceAndIsMadeAnewAfterDestroy)
{
    EXPECT_FALSE(Plain::CheckInstance());
    Plain& first = Plain::Instance();
    first.Init();
    first.Destroy();
    EXPECT_FALSE(Plain::CheckInstance());
    EXPECT_NE(&Plain::Instance(), &first);
    // Making the instance and calling Init on it run OnInit only once between them.
    EXPECT_EQ(first.inits, 1);
}

TEST_F(SingletonTest, TheFirstComponentWinsUntilItIsDestroyed)
{
    Placed& first = Placed::Instance();
    EXPECT_EQ(first.Owner().Name(), "Placed");
    // The late component loses its own node, and the first instance stays in place.
    EXPECT_TRUE(Node::CreateRoot("second").Add<Placed>().Owner().IsDestroyed());
    EXPECT_EQ(&Placed::Instance(), &first);

    first.Destroy();
    EXPECT_FALSE(Placed::CheckInstance());
    EXPECT_TRUE(Placed::Instance().IsInited());
}

} // namespace
} // namespace mahjong
