// The software extended format on every target: results an x86-64 machine
// computes, bit for bit, taken from its x87.
#include "base/ext80.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vk {
namespace {

struct Bits {
  std::uint16_t sign_exponent;
  std::uint64_t significand;
};

struct Known {
  const char* what;
  char operation;  // + - * / s (root of a) ^ (a to the power b)
  Bits a, b, result;
};

constexpr Known kKnown[] = {
    {"a tie goes to the even neighbour",
     '+',
     {0x3fff, 0x8000000000000000},
     {0x3fbf, 0x8000000000000000},
     {0x3fff, 0x8000000000000000}},
    {"above the tie rounds up",
     '+',
     {0x3fff, 0x8000000000000000},
     {0x3fbf, 0x8000000800000000},
     {0x3fff, 0x8000000000000001}},
    {"an odd last bit rounds up at the tie",
     '+',
     {0x3fff, 0x8000000000000001},
     {0x3fbf, 0x8000000000000000},
     {0x3fff, 0x8000000000000002}},
    {"cancellation is exact",
     '-',
     {0x3fff, 0x8000000000000001},
     {0x3fff, 0x8000000000000000},
     {0x3fc0, 0x8000000000000000}},
    {"a tiny subtrahend rounds back",
     '-',
     {0x3fff, 0x8000000000000000},
     {0x3f37, 0x8000000000000000},
     {0x3fff, 0x8000000000000000}},
    {"one third",
     '/',
     {0x3fff, 0x8000000000000000},
     {0x4000, 0xc000000000000000},
     {0x3ffd, 0xaaaaaaaaaaaaaaab}},
    {"a product rounded",
     '*',
     {0x3ffd, 0xaaaaaaaaaaaaaaab},
     {0x4000, 0xc000000000000000},
     {0x3fff, 0x8000000000000000}},
    {"a product into the subnormals",
     '*',
     {0x20bf, 0xc000000000000000},
     {0x1f2f, 0xa000000000000000},
     {0x0000, 0x00003c0000000000}},
    {"a product beyond the range",
     '*',
     {0x6327, 0x8000000000000000},
     {0x6327, 0x8000000000000000},
     {0x7fff, 0x8000000000000000}},
    {"the root of 2",
     's',
     {0x4000, 0x8000000000000000},
     {0x0000, 0x0000000000000000},
     {0x3fff, 0xb504f333f9de6484}},
    {"0.1 squared",
     '^',
     {0x3ffb, 0xcccccd0000000000},
     {0x4000, 0x8000000000000000},
     {0x3ff8, 0xa3d70a8f5c290000}},
    {"a cube, rounded twice",
     '^',
     {0x3fff, 0x8ccccd0000000000},
     {0x4000, 0xc000000000000000},
     {0x3fff, 0xaa5e35f95810a5e3}},
    {"a reciprocal square",
     '^',
     {0x4000, 0xc000000000000000},
     {0xc000, 0x8000000000000000},
     {0x3ffb, 0xe38e38e38e38e38f}},
    {"ten to the minus sixth",
     '^',
     {0x4002, 0xa000000000000000},
     {0xc001, 0xc000000000000000},
     {0x3feb, 0x8637bd05af6c69b6}},
    {"ten to the twelfth",
     '^',
     {0x4002, 0xa000000000000000},
     {0x4002, 0xc000000000000000},
     {0x4026, 0xe8d4a51000000000}},
    {"e^-1 as 2.718",
     '^',
     {0x4000, 0xadf3b60000000000},
     {0xbfff, 0x8000000000000000},
     {0x3ffd, 0xbc5fb1ee592ac7c5}},
    {"e to a tiny exponent",
     '^',
     {0x4000, 0xadf3b60000000000},
     {0xbfe0, 0x8ac8bc177b60d00f},
     {0x3ffe, 0xfffffffdd4ebccb1}},
    {"a general power",
     '^',
     {0x3fff, 0x8ccccd0000000000},
     {0x4000, 0xa000000000000000},
     {0x3fff, 0xa2708497c5f43566}},
    {"a large power",
     '^',
     {0x4000, 0xadf3b60000000000},
     {0x400c, 0xabe0000000000000},
     {0x7dfa, 0xffef94d31c6897cc}},
    {"a negative base with an odd exponent",
     '^',
     {0xbfff, 0xc000000000000000},
     {0x4001, 0xe000000000000000},
     {0xc003, 0x88b0000000000000}},
};

Ext80 Of(Bits b) { return Ext80::FromBits(b.sign_exponent, b.significand); }

TEST(Ext80, GivesTheX87sBits) {
  for (const Known& k : kKnown) {
    const Ext80 a = Of(k.a);
    const Ext80 b = Of(k.b);
    Ext80 r;
    switch (k.operation) {
      case '+':
        r = a + b;
        break;
      case '-':
        r = a - b;
        break;
      case '*':
        r = a * b;
        break;
      case '/':
        r = a / b;
        break;
      case 's':
        r = Ext80::Sqrt(a);
        break;
      default:
        r = Ext80::Pow(a, b);
        break;
    }
    EXPECT_EQ(r.SignExponentBits(), k.result.sign_exponent) << k.what;
    EXPECT_EQ(r.SignificandBits(), k.result.significand) << k.what;
  }
}

// Stores round once from 64 bits, ties to even, with the subnormals and the
// range of each format.
TEST(Ext80, StoresRoundOnceToNearestEven) {
  const auto sum = [](double a, double b) { return Ext80::FromDouble(a) + Ext80::FromDouble(b); };
  // Halfway between two floats, and a hair above.
  EXPECT_EQ(sum(1.0, 0x1p-24).ToFloat(), 1.0f);
  EXPECT_EQ((sum(1.0, 0x1p-24) + Ext80::FromDouble(0x1p-60)).ToFloat(), 1.0f + 0x1p-23f);
  EXPECT_EQ(sum(1.0 + 0x1p-23, 0x1p-24).ToFloat(), 1.0f + 0x1p-22f);
  // Rounding to a double first would land on the tie and go down.
  EXPECT_EQ((sum(1.0, 0x1p-24) + Ext80::FromDouble(0x1p-62)).ToDouble(), 1.0 + 0x1p-24);
  EXPECT_EQ((sum(1.0, 0x1p-24) + Ext80::FromDouble(0x1p-62)).ToFloat(), 1.0f + 0x1p-23f);
  EXPECT_EQ(sum(0x1p-149, 0x1p-151).ToFloat(), 0x1p-149f);
  EXPECT_EQ(sum(0x1p-150, 0x1p-160).ToFloat(), 0x1p-149f);
  EXPECT_EQ(Ext80::FromDouble(0x1p-150).ToFloat(), 0.0f);
  EXPECT_TRUE(std::signbit((-Ext80::FromDouble(0x1p-151)).ToFloat()));
  EXPECT_EQ(Ext80::FromDouble(0x1.fffffefp127).ToFloat(), std::numeric_limits<float>::max());
  EXPECT_TRUE(std::isinf(Ext80::FromDouble(0x1.ffffffp127).ToFloat()));
  EXPECT_EQ(Ext80::FromDouble(0x1p-1074).ToDouble(), 0x1p-1074);
  EXPECT_TRUE(std::isinf((Ext80::FromDouble(0x1p1023) * Ext80::FromInt(2)).ToDouble()));
}

TEST(Ext80, TakesNumbersExactly) {
  for (double v : {0.1, -1e300, 0x1p-1074, 0x1.fffffffffffffp1023, 3.0, -0.0}) {
    EXPECT_EQ(Ext80::FromDouble(v).ToDouble(), v);
    EXPECT_EQ(std::signbit(Ext80::FromDouble(v).ToDouble()), std::signbit(v));
  }
  EXPECT_EQ(Ext80::FromInt(std::numeric_limits<std::int64_t>::min()).SignificandBits(),
            std::uint64_t{1} << 63);
  EXPECT_EQ(Ext80::FromUint(std::numeric_limits<std::uint64_t>::max()).SignificandBits(),
            std::numeric_limits<std::uint64_t>::max());
  EXPECT_TRUE(Ext80::FromInt(-7) < Ext80::FromInt(-6));
  EXPECT_TRUE(Ext80::FromInt(0) == -Ext80::FromInt(0));
}

TEST(Ext80, KnowsWholeNumbers) {
  EXPECT_TRUE(Ext80::FromDouble(12.0).IsInteger());
  EXPECT_TRUE(Ext80::FromDouble(-0x1p70).IsInteger());
  EXPECT_TRUE(Ext80().IsInteger());
  EXPECT_FALSE(Ext80::FromDouble(2.5).IsInteger());
  EXPECT_FALSE(Ext80::FromDouble(0.5).IsInteger());
  EXPECT_FALSE((Ext80::FromDouble(0x1p62) + Ext80::FromDouble(0.5)).IsInteger());
}

}  // namespace
}  // namespace vk
