// The model constants: exact values and one dict of atomic masses per thread.
#include "kit/constants.h"

#include <gtest/gtest.h>

#include <thread>

#include "py/text.h"

namespace {

// The relations are compared as exact doubles: a day is 24 hours and a year is 365.25 days.
TEST(ModelConstants, ExactRelations) {
    EXPECT_EQ(enveng::SECONDS_PER_DAY().as_float(), 24 * enveng::SECONDS_PER_HOUR().as_float());
    EXPECT_EQ(enveng::SECONDS_PER_YEAR().as_float(), 365.25 * enveng::SECONDS_PER_DAY().as_float());
    const ov::PyValue masses = enveng::ATOMIC_MASSES();
    // The pairs are read in insertion order. Index 2 is 'O' (see the repr test), so the O2 molar
    // mass must be exactly twice the oxygen mass.
    auto pairs = masses.dict_cell().read();
    EXPECT_EQ(enveng::O2_MOLAR_MASS().as_float(), 2 * (*pairs)[2].second.as_float());
    EXPECT_EQ(enveng::GAS_CONSTANT().as_float(), 8.31446261815324);
    EXPECT_EQ(enveng::KELVIN_OFFSET().as_float(), 273.15);
    EXPECT_EQ(enveng::STANDARD_ATMOSPHERE().as_float(), 101325.0);
    EXPECT_EQ(enveng::STANDARD_GRAVITY().as_float(), 9.80665);
}

TEST(ModelConstants, AtomicMassesInTheirOrder) {
    EXPECT_EQ(ov::py_repr(enveng::ATOMIC_MASSES()),
              "{'C': 12.0107, 'H': 1.00794, 'O': 15.9994, 'N': 14.0067, 'S': 32.065, "
              "'Ca': 40.078, 'Mg': 24.305}");
}

// Repeated calls on one thread return the same dict block. Another thread gets its own block with
// the same contents.
TEST(ModelConstants, OneDictPerThread) {
    const ov::Block* here = enveng::ATOMIC_MASSES().block();
    EXPECT_EQ(enveng::ATOMIC_MASSES().block(), here);
    const ov::Block* there = nullptr;
    std::string there_repr;
    std::thread([&] {
        there = enveng::ATOMIC_MASSES().block();
        there_repr = ov::py_repr(enveng::ATOMIC_MASSES());
    }).join();
    EXPECT_NE(there, here);
    EXPECT_EQ(there_repr, ov::py_repr(enveng::ATOMIC_MASSES()));
}

}  // namespace
