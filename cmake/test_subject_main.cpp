// The main of every test program. A library's tests are one program; each folder of them (a
// subject) is one CTest test that runs the program with --subject=<folder>, the folder's path from
// the source root, so that only the tests written in files under that folder run. Without
// --subject the program runs all its tests, as GoogleTest's own main does. With
// --subjects=<folder>:<folder>... it runs none and fails, naming them, when some test is written
// in none of those folders, so that no test is left out of every subject.
#include <fnmatch.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr std::string_view kSubjectFlag = "--subject=";
constexpr std::string_view kSubjectsFlag = "--subjects=";

// Takes the value of flag out of the arguments; empty when it is not there.
std::string take_flag(std::string_view flag, int& argc, char** argv) {
    std::string value;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(flag)) {
            value = arg.substr(flag.size());
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return value;
}

bool written_under(const testing::TestInfo& test, const std::string& subject) {
    return std::string_view(test.file()).find("/" + subject + "/") != std::string_view::npos;
}

// The non-empty parts of a ':'-separated list.
std::vector<std::string> colon_parts(std::string_view list) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(':', start);
        if (end == std::string_view::npos) end = list.size();
        if (end > start) parts.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool matches_any(std::string_view patterns, const std::string& name) {
    for (const std::string& pattern : colon_parts(patterns))
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
    return false;
}

// GoogleTest's filter: positive patterns, then optionally '-' and negative ones, ':' between
// patterns, '*' and '?' as wildcards; no positive pattern means every test.
bool filter_admits(std::string_view filter, const std::string& name) {
    const std::size_t dash = filter.find('-');
    const std::string_view positive = filter.substr(0, dash);
    const std::string_view negative =
        dash == std::string_view::npos ? std::string_view() : filter.substr(dash + 1);
    return (positive.empty() || matches_any(positive, name)) && !matches_any(negative, name);
}

// Calls visit(test, "Suite.Name") for every test of the program.
template <typename Visit>
void for_each_test(Visit visit) {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            visit(test, std::string(suite.name()) + "." + test.name());
        }
    }
}

// Narrows the filter to the tests written under the subject's folder; false when there is none
// (a misspelt folder must fail, not pass having run nothing).
bool select_subject(const std::string& subject) {
    const std::string given = GTEST_FLAG_GET(filter);
    std::string filter;
    for_each_test([&](const testing::TestInfo& test, const std::string& name) {
        if (!written_under(test, subject) || !filter_admits(given, name)) return;
        if (!filter.empty()) filter += ':';
        filter += name;
    });
    if (filter.empty()) return false;
    GTEST_FLAG_SET(filter, filter);
    return true;
}

// Counts, and names on the error stream, the tests written in none of the ':'-separated folders.
int tests_outside(const std::string& subjects) {
    const std::vector<std::string> folders = colon_parts(subjects);
    int outside = 0;
    for_each_test([&](const testing::TestInfo& test, const std::string& name) {
        for (const std::string& folder : folders)
            if (written_under(test, folder)) return;
        std::fprintf(stderr, "%s (%s) is in no subject\n", name.c_str(), test.file());
        ++outside;
    });
    return outside;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string subject = take_flag(kSubjectFlag, argc, argv);
    const std::string subjects = take_flag(kSubjectsFlag, argc, argv);
    testing::InitGoogleMock(&argc, argv);
    if (!subjects.empty()) return tests_outside(subjects) == 0 ? 0 : 1;
    if (!subject.empty() && !select_subject(subject)) {
        std::fprintf(stderr, "%s: no test is written under the folder '%s'\n", argv[0],
                     subject.c_str());
        return 1;
    }
    return RUN_ALL_TESTS();
}
