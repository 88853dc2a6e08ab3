// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-ins of stdcompat.h. The browser build uses them in place of its
// library's missing parts, so they must give exactly what the standard
// library gives: where the library has them (the desktop), every case is
// also held against it, and random doubles with it.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "stdcompat.h"

namespace {

namespace fb = compat::fallback;
using compat::chars_format;

// Formats doubles with fb::to_chars and reads texts with fb::from_chars, holding the characters,
// the error code, the end pointer and, where a sign or last digit could hide, the bits of the
// value against what is expected. Fixed tables pin the rules for notation, rounding and stopping,
// and a run over random bit patterns feeds the writer's text to the reader. Where
// __cpp_lib_to_chars is undefined the comparisons with std drop out and the tables decide alone.
// The closing tests cover bit_cast and ranges_find. No test depends on another having run.
constexpr double Inf = std::numeric_limits<double>::infinity();

// The string ends at the returned pointer, because to_chars writes no terminator. 64 characters
// are ample: the longest shortest form of a double has 24, as in -2.2250738585072014e-308. A
// failure becomes "error", which no table row expects, so it shows up as a wrong text.
std::string Shortest(double v) {
    std::array<char, 64> buffer{};
    const auto [end, ec] = fb::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return ec == std::errc{} ? std::string(buffer.data(), end) : "error";
}

// Fixed notation needs the larger buffer: DBL_MAX has 309 digits before its point, so with sign
// and point 400 characters still leave room for 89 decimals.
std::string WithPrecision(double v, chars_format format, int precision) {
    std::array<char, 400> buffer{};
    const auto [end, ec] = fb::to_chars(buffer.data(), buffer.data() + buffer.size(), v, format, precision);
    return ec == std::errc{} ? std::string(buffer.data(), end) : "error";
}

#if defined(__cpp_lib_to_chars)
// Same buffer size and same "error" text as Shortest, so the two results can be compared directly.
std::string LibraryShortest(double v) {
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return ec == std::errc{} ? std::string(buffer.data(), end) : "error";
}
#endif

TEST(ToChars, ShortestTexts) {
    struct Case {
        const char* name;
        double value;
        const char* text;
    };
    // The shorter of fixed and scientific notation wins, and fixed wins a tie: 1e10 would take 11
    // digits against the 5 characters of 1e+10, while 10000 and 1e+04 both take 5, as do 0.001 and
    // 1e-03. The exponent has at least two digits, hence 1e-07.
    const Case cases[] = {
        {"Zero", 0.0, "0"},
        {"NegativeZero", -0.0, "-0"},
        {"Whole", 14.0, "14"},
        {"Tenth", 0.1, "0.1"},
        {"Third", 1.0 / 3, "0.3333333333333333"},
        {"GridStep", -3.7777777777777777, "-3.7777777777777777"},
        {"LimitIsScientific", 1e10, "1e+10"},
        {"FixedWhenShorter", 123456.0, "123456"},
        {"SmallIsScientific", 1e-7, "1e-07"},
        {"SmallFixedWhenShorter", 0.001, "0.001"},
        {"TieGoesToFixed", 1e4, "10000"},
        {"Largest", DBL_MAX, "1.7976931348623157e+308"},
        {"SmallestNormal", DBL_MIN, "2.2250738585072014e-308"},
        {"SmallestSubnormal", 5e-324, "5e-324"},
        {"PowerOfTwoBoundary", 9007199254740992.0, "9007199254740992"},
        {"TwiceSmallestNormal", 0x1p-1022 * 0x1p+1, "4.450147717014403e-308"},
        // A power of two: the doubles below it lie twice as close as those
        // above, so its rounded 16 digits read back as its lower neighbour;
        // the 16 digits one unit up are the shortest that read back.
        {"PowerOfTwoNearestIsAbove", 0x1p-1017, "7.120236347223045e-307"},
        {"ManyDigitsWhole", 123456789012345680.0, "123456789012345680"},
        {"Infinity", Inf, "inf"},
        {"NegativeInfinity", -Inf, "-inf"},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing texts keeps 0 and -0 apart, which comparing the doubles would not.
        EXPECT_EQ(Shortest(c.value), c.text);
#if defined(__cpp_lib_to_chars)
        EXPECT_EQ(LibraryShortest(c.value), c.text);
#endif
    }
}

TEST(ToChars, ShortestReadsBackForRandomDoubles) {
    // The fixed seed gives the same sequence on every run and platform, so a failing value can be
    // found again.
    std::mt19937_64 bits(20270102);
    for (int n = 0; n < 20000; ++n) {
        // Random bits instead of random values spread the doubles over all exponents, from tiny to
        // huge, with both signs.
        const auto v = compat::bit_cast<double>(bits());
        // One pattern in 2048 has all exponent bits set and is an infinity or a NaN, about ten in
        // this run. A NaN's payload would not survive the text "nan", so the bit comparison below
        // could not hold.
        if (!std::isfinite(v)) continue;
        const std::string text = Shortest(v);
        double back = 0;
        const auto [end, ec] = fb::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(ec, std::errc{}) << text;
        // The reader must take the whole text; stopping early could otherwise go unnoticed when
        // the digits left over hardly matter.
        ASSERT_EQ(end, text.data() + text.size()) << text;
        ASSERT_EQ(compat::bit_cast<std::uint64_t>(back), compat::bit_cast<std::uint64_t>(v)) << text;
#if defined(__cpp_lib_to_chars)
        // Reading back is not enough to prove a text shortest, since 17 significant digits always
        // read back; the library's text settles the length and the choice of digits.
        ASSERT_EQ(text, LibraryShortest(v));
#endif
    }
}

#if defined(__cpp_lib_to_chars)
// Near powers of two the neighbours' spacing changes: the hardest cases for
// finding the shortest digits.
TEST(ToChars, ShortestAgreesAroundEveryPowerOfTwo) {
    // The exponents run from the smallest subnormal, 2^-1074, to the largest finite power of two,
    // 2^1023; ldexp is exact for all of them.
    for (int e = -1074; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        for (const double v : {std::nextafter(p, 0.0), p, std::nextafter(p, Inf)}) {
            // The neighbour below 2^-1074 is 0, which has no place among these cases.
            if (v == 0 || !std::isfinite(v)) continue;
            ASSERT_EQ(Shortest(v), LibraryShortest(v)) << "2^" << e;
        }
    }
}
#endif

TEST(ToChars, PrecisionForms) {
    struct Case {
        const char* name;
        double value;
        chars_format format;
        int precision;
        const char* text;
    };
    // The exact binary value is rounded, not the decimal in the source: 3.645 is stored slightly
    // above itself and gives 3.65. Real ties go to the even digit, so 2.5 gives 2 and 1234.5 gives
    // 1.234e+03. In the general form the precision counts significant digits and trailing zeros
    // are dropped: 1e10 reaches the limit of 6 and turns scientific, 0.0001234567 stays fixed.
    const Case cases[] = {
        {"FixedTwo", 4.4, chars_format::fixed, 2, "4.40"},
        {"FixedRoundsHalfAwayInBinary", 3.645, chars_format::fixed, 2, "3.65"},
        {"FixedNegativeSmall", -0.001, chars_format::fixed, 2, "-0.00"},
        {"FixedNone", 2.5, chars_format::fixed, 0, "2"},
        {"FixedHuge", 1e22, chars_format::fixed, 1, "10000000000000000000000.0"},
        {"GeneralSix", 1e10, chars_format::general, 6, "1e+10"},
        {"GeneralSixFraction", 3.996, chars_format::general, 6, "3.996"},
        {"GeneralSmall", 0.0001234567, chars_format::general, 6, "0.000123457"},
        {"Scientific", 1234.5, chars_format::scientific, 3, "1.234e+03"},
        {"FixedInfinity", -Inf, chars_format::fixed, 2, "-inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithPrecision(c.value, c.format, c.precision), c.text);
#if defined(__cpp_lib_to_chars)
        std::array<char, 400> buffer{};
        const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), c.value, c.format, c.precision);
        EXPECT_EQ(std::string(buffer.data(), end), c.text);
#endif
    }
}

TEST(ToChars, TooSmallABufferIsReported) {
    std::array<char, 4> buffer{};
    const auto shortest = fb::to_chars(buffer.data(), buffer.data() + buffer.size(), 0.125);
    EXPECT_EQ(shortest.ec, std::errc::value_too_large);
    // On failure the pointer is the end of the buffer, not the place where writing stopped. The
    // text 0.125 needs five characters and there are four.
    EXPECT_EQ(shortest.ptr, buffer.data() + buffer.size());
    const auto fixed = fb::to_chars(buffer.data(), buffer.data() + buffer.size(), 12.5, chars_format::fixed, 2);
    EXPECT_EQ(fixed.ec, std::errc::value_too_large);
    const auto fits = fb::to_chars(buffer.data(), buffer.data() + buffer.size(), 1.5, chars_format::fixed, 2);
    EXPECT_EQ(fits.ec, std::errc{});
    EXPECT_EQ(std::string_view(buffer.data(), 4), "1.50");
}

TEST(FromChars, ReadsWhatTheLibraryReads) {
    struct Case {
        const char* name;
        std::string text;
        chars_format format;
        std::errc ec;
        std::size_t read;  // characters taken
        double value;      // the value after the call, which starts at 7
    };
    // This is 1e-401 written out, far below the smallest subnormal: the syntax is that of a plain
    // number, but the value cannot be held.
    const std::string tinyFixed = "0." + std::string(400, '0') + "1";
    // Three outcomes differ in what they leave behind. Success takes the longest valid prefix, so
    // "2e" yields 2 after one character. Invalid text takes nothing and leaves the value at 7. A
    // number out of range is taken whole, as the 5 characters of "1e400" are, yet the value stays
    // 7.
    const Case cases[] = {
        {"Plain", "1.5", chars_format::general, std::errc{}, 3, 1.5},
        {"LeadingPoint", ".5", chars_format::general, std::errc{}, 2, 0.5},
        {"TrailingPoint", "5.", chars_format::general, std::errc{}, 2, 5},
        {"NegativeZero", "-0", chars_format::general, std::errc{}, 2, -0.0},
        {"Exponent", "1e5", chars_format::general, std::errc{}, 3, 1e5},
        {"FixedStopsAtExponent", "1e5", chars_format::fixed, std::errc{}, 1, 1},
        {"BareExponentNotTaken", "2e", chars_format::general, std::errc{}, 1, 2},
        {"SignedBareExponentNotTaken", "2e+", chars_format::general, std::errc{}, 1, 2},
        {"StopsAtLetters", "12abc", chars_format::general, std::errc{}, 2, 12},
        {"SecondPointEnds", "1.2.3", chars_format::fixed, std::errc{}, 3, 1.2},
        {"NoPlusSign", "+1", chars_format::general, std::errc::invalid_argument, 0, 7},
        {"NoBlanks", " 1", chars_format::general, std::errc::invalid_argument, 0, 7},
        {"LonePoint", ".", chars_format::fixed, std::errc::invalid_argument, 0, 7},
        {"Empty", "", chars_format::general, std::errc::invalid_argument, 0, 7},
        {"LoneMinus", "-", chars_format::general, std::errc::invalid_argument, 0, 7},
        {"Overflow", "1e400", chars_format::general, std::errc::result_out_of_range, 5, 7},
        {"LongWholeOverflows", std::string(400, '9'), chars_format::fixed, std::errc::result_out_of_range, 400, 7},
        {"Underflow", "1e-400", chars_format::general, std::errc::result_out_of_range, 6, 7},
        {"LongFractionUnderflows", tinyFixed, chars_format::fixed, std::errc::result_out_of_range,
         tinyFixed.size(), 7},
        {"Subnormal", "4.9e-324", chars_format::general, std::errc{}, 8, 5e-324},
        {"ManyZerosAreZero", "0.000000000000000000000000", chars_format::fixed, std::errc{}, 26, 0},
        {"Infinity", "inf", chars_format::general, std::errc{}, 3, Inf},
        {"InfinityLong", "-Infinity", chars_format::general, std::errc{}, 9, -Inf},
    };
    auto check = [](const Case& c, const std::from_chars_result& r, double v, const char* which) {
        EXPECT_EQ(r.ec, c.ec) << which;
        EXPECT_EQ(static_cast<std::size_t>(r.ptr - c.text.data()), c.read) << which;
        // The bits tell -0.0 from 0.0, which would compare equal as doubles.
        EXPECT_EQ(compat::bit_cast<std::uint64_t>(v), compat::bit_cast<std::uint64_t>(c.value)) << which;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each row, because a failed call must leave it alone. No row that succeeds
        // expects 7, so a value that was never written is noticed.
        double v = 7;
        const auto r = fb::from_chars(c.text.data(), c.text.data() + c.text.size(), v, c.format);
        check(c, r, v, "stand-in");
#if defined(__cpp_lib_to_chars)
        double w = 7;
        const auto q = std::from_chars(c.text.data(), c.text.data() + c.text.size(), w, c.format);
        check(c, q, w, "library");
#endif
    }
}

TEST(FromChars, NaNIsRead) {
    // Letter case does not matter, and a parenthesised suffix belongs to the number, so all 8
    // characters of "nan(123)" must be taken.
    for (const std::string text : {"nan", "NaN", "nan(123)", "-nan"}) {
        SCOPED_TRACE(text);
        double v = 0;
        const auto [end, ec] = fb::from_chars(text.data(), text.data() + text.size(), v);
        EXPECT_EQ(ec, std::errc{});
        EXPECT_EQ(end, text.data() + text.size());
        EXPECT_TRUE(std::isnan(v));
    }
}

TEST(BitCast, GivesTheBits) {
    EXPECT_EQ(fb::bit_cast<std::uint64_t>(1.0), 0x3ff0000000000000u);
    EXPECT_EQ(fb::bit_cast<double>(std::uint64_t{0x8000000000000000u}), 0.0);
    // The comparison with 0.0 above holds for either zero; only the sign bit shows that the top
    // bit arrived.
    EXPECT_TRUE(std::signbit(fb::bit_cast<double>(std::uint64_t{0x8000000000000000u})));
}

TEST(RangesFind, ByProjection) {
    struct Option {
        std::string_view name;
        int id;
    };
    constexpr std::array<Option, 3> options{{{"style", 1}, {"platform", 2}, {"display", 3}}};
    // The projection picks the member to compare, but the iterator returned points at the whole
    // Option, so its id can be read.
    EXPECT_EQ(fb::ranges_find(options, std::string_view("platform"), &Option::name)->id, 2);
    EXPECT_EQ(fb::ranges_find(options, std::string_view("none"), &Option::name), options.end());
    const int plain[] = {4, 8, 15};
    // A plain array works too, without a projection, and the result is then a pointer into it.
    EXPECT_EQ(fb::ranges_find(plain, 8), plain + 1);
    // Called through compat instead of the fallback namespace, so that the name used elsewhere is
    // held to the same behaviour.
    EXPECT_EQ(compat::ranges_find(options, 3, &Option::id)->name, "display");
}

}  // namespace
