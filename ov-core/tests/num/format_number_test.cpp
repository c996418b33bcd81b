#include "num/format_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace ov {
namespace {

struct FormatCase {
    double x;
    unsigned digits;
    const char* want;
};

TEST(FormatNumber, MatchesPythonG) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const FormatCase cases[] = {
        {1234.5678, 6, "1234.57"},
        {0.000123456, 6, "0.000123456"},
        {0.0000123456, 6, "1.23456e-05"},
        {1000000, 6, "1e+06"},
        {123456, 6, "123456"},
        {100, 6, "100"},
        {0.1, 6, "0.1"},
        {-2.5, 6, "-2.5"},
        {100, 1, "1e+02"},
        {9.99, 1, "1e+01"},
        {0.5, 1, "0.5"},
        {9.99, 2, "10"},
        {100, 0, "1e+02"},  // 0 digits print as 1
        {0.0001, 6, "0.0001"},
        {0.00001, 6, "1e-05"},
        {999999.5, 6, "1e+06"},  // a tie that goes to the even digit and carries
        {999998.5, 6, "999998"},
        {123456.7, 6, "123457"},
        {1e100, 6, "1e+100"},
        {5e-324, 6, "4.94066e-324"},
        {1.7976931348623157e308, 6, "1.79769e+308"},
        {0.0, 6, "0"},
        {-0.0, 6, "-0"},
        {nan, 6, "nan"},
        {-nan, 6, "nan"},
        {inf, 6, "inf"},
        {-inf, 6, "-inf"},
        // Ties on the exact binary value go to even; 2.675 is below its apparent tie.
        {2.5, 1, "2"},
        {3.5, 1, "4"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {2.675, 3, "2.67"},
        {9007199254740993.0, 6, "9.0072e+15"},
        {0.1, 17, "0.10000000000000001"},
        {1.0 / 3.0, 12, "0.333333333333"},
        {123456789, 6, "1.23457e+08"},
        {123456789, 9, "123456789"},
        {1e22, 17, "1e+22"},
        {-1.5e-7, 3, "-1.5e-07"},
        {0.00099999, 2, "0.001"},
        {9.5e-5, 1, "0.0001"},  // rounding carries across the -4 boundary into plain form
        {1e-5, 1, "1e-05"},
        {12345.0, 5, "12345"},
        {99999.5, 5, "1e+05"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " digits " + std::to_string(c.digits));
        EXPECT_EQ(format_number(c.x, c.digits), c.want);
    }
}

TEST(FormatNumber, LongDigitCountsShowTheExactBinaryValue) {
    const std::string exact = "0.1000000000000000055511151231257827021181583404541015625";
    EXPECT_EQ(format_number(0.1, 60), exact);
    EXPECT_EQ(format_number(0.1, 65536), exact);
    EXPECT_EQ(format_number(0.1, 4000000000u), exact);          // beyond the limit: as at the limit
    EXPECT_EQ(format_number(5e-324, 65536).size(), 751u + 6u);  // "4.94...e-324", all digits
}

}  // namespace
}  // namespace ov
