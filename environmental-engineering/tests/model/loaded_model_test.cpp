// The loaded model: the built-in pack, loaded once, with the dispatcher as its hook.
#include "model/loaded_model.h"

#include <gtest/gtest.h>

#include <thread>

#include "model/dispatch.h"

namespace {

// The pack has 99 procedures, no formulas and 69 kinds, and its native hook is exactly
// dispatch_native.
TEST(LoadedModel, IsTheBuiltInPackWithTheDispatcher) {
    const ov::Model& model = enveng::loaded_model();
    EXPECT_EQ(model.model, "environmental_engineering");
    EXPECT_EQ(model.procedures.size(), 99u);
    EXPECT_EQ(model.formulas.size(), 0u);
    EXPECT_EQ(model.kinds.size(), 69u);
    EXPECT_EQ(model.native_hook, &enveng::dispatch_native);
}

// Four threads all see the same model address as the main thread. A later call to
// loaded_model_once leaves that address unchanged.
TEST(LoadedModel, LoadsOnceForEveryThread) {
    const ov::Model* seen[4] = {};
    std::thread threads[4];
    for (int i = 0; i < 4; ++i)
        threads[i] = std::thread([&, i] { seen[i] = &enveng::loaded_model(); });
    for (std::thread& t : threads) t.join();
    enveng::loaded_model_once();
    for (const ov::Model* m : seen) EXPECT_EQ(m, &enveng::loaded_model());
}

}  // namespace
