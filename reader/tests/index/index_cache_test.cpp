#include "reader/index_cache.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/small_model.h"

namespace ov {
namespace {

// Every test gives its models a version of its own: the cache is process-wide and keyed by
// address, and a freed model's address may come back.

TEST(ModelFingerprint, CoversIdentityAndTheCapabilityList) {
    const Model base = reader_test::small_model("fingerprint");
    const struct {
        const char* change;
        std::function<void(Model&)> apply;
        bool changes_fingerprint;
    } cases[] = {
        {"nothing", [](Model&) {}, false},
        {"version", [](Model& m) { m.version = "2"; }, true},
        {"model id", [](Model& m) { m.model = "other"; }, true},
        {"number of forms", [](Model& m) { m.forms.pop_back(); }, true},
        {"a key", [](Model& m) { m.procedures[1].key += "_2"; }, true},
        {"a name", [](Model& m) { m.procedures[1].name += "s"; }, true},
        {"number of templates", [](Model& m) { m.procedures[1].templates.push_back("x"); }, true},
        {"number of inputs", [](Model& m) { m.procedures[1].inputs.pop_back(); }, true},
        {"a formula key", [](Model& m) { m.formulas.emplace_back().key = "f"; }, true},
        {"a meaning", [](Model& m) { m.procedures[1].inputs[0].meaning = "x"; }, false},
        {"a topic", [](Model& m) { m.procedures[1].topic = "x"; }, false},
        {"a keyword", [](Model& m) { m.procedures[1].keywords.push_back("x"); }, false},
        {"a method", [](Model& m) { m.procedures[1].method = "x"; }, false},
        {"a question", [](Model& m) { m.procedures[1].questions.push_back("x"); }, false},
        {"a form's content", [](Model& m) { m.forms[0] = JsonValue(); }, false},
        // The key/name boundary is marked, so moving text across it is a change.
        {"text moved from key to name",
         [](Model& m) {
             m.procedures[1].key.pop_back();
             m.procedures[1].name = "e" + m.procedures[1].name;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Model changed = base;
        c.apply(changed);
        EXPECT_EQ(model_fingerprint(changed) != model_fingerprint(base), c.changes_fingerprint);
    }
}

TEST(QuestionIndexCache, SameModelSameIndex) {
    Model model = reader_test::small_model("cache-same");
    const std::shared_ptr<const QuestionIndex> first = question_index(model);
    EXPECT_EQ(question_index(model), first);

    // A meaning alone does not make a new index; a version does.
    model.procedures[0].inputs[0].meaning = "grain size";
    EXPECT_EQ(question_index(model), first);
    model.version = "cache-same-2";
    const std::shared_ptr<const QuestionIndex> second = question_index(model);
    EXPECT_NE(second, first);
    EXPECT_EQ(question_index(model), second);

    // Another record with identical data has an index of its own.
    const Model twin = model;
    EXPECT_NE(question_index(twin), second);
}

TEST(QuestionIndexCache, HandlesOutliveEviction) {
    std::vector<Model> models;
    models.reserve(kQuestionIndexCacheSize + 1);
    for (std::size_t i = 0; i <= kQuestionIndexCacheSize; ++i) {
        models.push_back(reader_test::small_model("cache-evict-" + std::to_string(i)));
    }
    const std::shared_ptr<const QuestionIndex> oldest = question_index(models[0]);
    for (std::size_t i = 1; i < models.size(); ++i) question_index(models[i]);
    // 64 newer entries pushed the first one out: it is built again, the old handle still works.
    const std::shared_ptr<const QuestionIndex> rebuilt = question_index(models[0]);
    EXPECT_NE(rebuilt, oldest);
    EXPECT_EQ(oldest->capabilities.at(0).key, "enveng_settling_velocity");
    EXPECT_EQ(oldest->vocabulary, rebuilt->vocabulary);
    // The newest entries are still there.
    EXPECT_EQ(question_index(models.back()), question_index(models.back()));
}

TEST(QuestionIndexCache, ThreadsBuildingAtOnceBothGetAWorkingIndex) {
    const Model model = reader_test::small_model("cache-race");
    std::shared_ptr<const QuestionIndex> a;
    std::shared_ptr<const QuestionIndex> b;
    std::thread ta([&] { a = question_index(model); });
    std::thread tb([&] { b = question_index(model); });
    ta.join();
    tb.join();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->capabilities.size(), 4u);
    EXPECT_EQ(b->vocabulary, a->vocabulary);
    const std::shared_ptr<const QuestionIndex> later = question_index(model);
    EXPECT_TRUE(later == a || later == b);
}

}  // namespace
}  // namespace ov
