/*
 * Checks the byte layout of the buffer's writes and reads, and the gold arithmetic that stops at a
 * limit. Reads move one position through the bytes, so the tests put several fields in a row and a
 * wrong width in one shows in the next. Input that is too short or has an impossible count gives
 * zeros, empty texts or short lists instead of an error.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "com/security/network/MessageBuffer.h"
#include "tests/wire/Wire.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();
constexpr auto kSmallest = std::numeric_limits<std::int64_t>::min();

TEST(MessageBuffer, WritesBigEndian) {
  MessageBuffer buffer;
  buffer.putByte(0x1FF);
  buffer.putShort(0x1234);
  buffer.putInt(-2);
  buffer.putLong(0x100000001);
  buffer.putFloat(1.5f);
  buffer.putString("");
  buffer.putString("Đ");
  buffer.putList<Count::Byte>(std::vector{7, 8}, &MessageBuffer::putShort);
  // 0x1FF keeps its low byte FF, and -2 is written in two's complement. A text's length is in
  // bytes, so the one letter Đ counts as 2. The list has the one-byte count it asked for, then two
  // bytes an element.
  EXPECT_EQ(buffer.getData(), hex("FF 1234 FFFFFFFE 0000000100000001 3FC00000 0000 0002C490 02 0007 0008"));
}

TEST(MessageBuffer, ReadsEachTypeWithItsSign) {
  MessageBuffer buffer(hex("FF FF FFFE FFFE FFFFFFFF FFFFFFFEFFFFFFFF 00 01 02 3FC00000 7FC00000 0003410042"));
  EXPECT_EQ(buffer.getByte(), 255);
  EXPECT_EQ(buffer.getSignedByte(), -1);
  EXPECT_EQ(buffer.getShort(), -2);
  EXPECT_EQ(buffer.getUnsignedShort(), 65534);
  EXPECT_EQ(buffer.getInt(), -1);
  // FFFFFFFEFFFFFFFF inverted is 0x100000000, and one more gives the magnitude. Halves joined with
  // the wrong sign would miss this value.
  EXPECT_EQ(buffer.getLong(), -0x100000001);
  // Of the bytes 00, 01 and 02, the 01 alone reads as true.
  EXPECT_FALSE(buffer.getBool());
  EXPECT_TRUE(buffer.getBool());
  EXPECT_FALSE(buffer.getBool());
  EXPECT_EQ(buffer.getFloat(), 1.5f);
  EXPECT_EQ(buffer.getFloat(), 0) << "not a number";
  EXPECT_EQ(buffer.getString(), std::string("A\0B", 3));
}

TEST(MessageBuffer, AStringMayBeLongerThanASignedShort) {
  // 40000 is 9C40, which a signed short would read as -25536.
  const std::string text(40000, 'x');
  EXPECT_EQ(MessageBuffer(hex("9C40") + text).getString(), text);
}

TEST(MessageBuffer, AFieldCutShortReadsAsNothingAndSoDoesAllAfterIt) {
  MessageBuffer number(hex("01 02 03"));
  // The three bytes are too few for an int and are used up by the attempt, so the next read does
  // not find the 01.
  EXPECT_EQ(number.getInt(), 0);
  EXPECT_EQ(number.getByte(), 0);

  MessageBuffer text(hex("0003 41 42"));
  EXPECT_EQ(text.getString(), "");
  EXPECT_EQ(text.getLong(), 0);
  EXPECT_EQ(text.getBytes(-1), "");

  // A short is also what counts texts and lists. With one byte left it gives 0 but leaves that
  // byte, unlike the int above.
  MessageBuffer oddByte(hex("07"));
  EXPECT_EQ(oddByte.getShort(), 0);
  EXPECT_EQ(oddByte.getByte(), 7) << "a missing count consumes nothing";
}

TEST(MessageBuffer, ReadsListsWithEveryWidthOfCount) {
  // Two bytes count the first list, one byte the outer list, two each its inner lists and four the
  // list of bools. The skipped list has two elements of two bytes. FFFF is a count of -1, and the
  // 09 is reached only if each step took its exact width.
  MessageBuffer buffer(hex("0002 05 06  02 0001 07 0000  00000001 01  0002 AAAA BBBB  FFFF  09"));
  EXPECT_THAT(buffer.getList(&MessageBuffer::getByte), ElementsAre(5, 6));
  EXPECT_THAT(buffer.getList<Count::Byte>([&] { return buffer.getList(&MessageBuffer::getByte); }),
              ElementsAre(ElementsAre(7), IsEmpty()));
  EXPECT_EQ(buffer.getList<Count::Int>(&MessageBuffer::getBool), std::vector{true});
  buffer.skipList(2);
  EXPECT_THAT(buffer.getList(&MessageBuffer::getByte), IsEmpty()) << "a negative count";
  EXPECT_EQ(buffer.getByte(), 9);
}

TEST(MessageBuffer, ACountNeverOutrunsTheBytes) {
  const std::string endless = hex("7FFFFFFF 00 01 02");
  EXPECT_THAT(MessageBuffer(endless).getList<Count::Int>(&MessageBuffer::getByte), ElementsAre(0, 1, 2));
  // 0001 is one whole short, and the 02 left over does not become a second element.
  EXPECT_THAT(MessageBuffer(endless).getList<Count::Int>(&MessageBuffer::getShort), ElementsAre(1));

  MessageBuffer skipped(endless);
  // The count of 2147483647 times 8 bytes does not fit in 32 bits; the skip must still stop at the
  // end of the data.
  skipped.skipList<Count::Int>(8);
  EXPECT_EQ(skipped.getRemaining(), 0);
}

TEST(Gold, IsKeptWholeUpToALimitThatLeavesRoomForSums) {
  MessageBuffer buffer(list<Long>({5'000'000'000'123, kLargest, kSmallest}).bytes);
  EXPECT_THAT(buffer.getList(&MessageBuffer::getGold), ElementsAre(5'000'000'000'123, kMaxGold, -kMaxGold));
}

TEST(Gold, ArithmeticStopsAtTheLimit) {
  EXPECT_EQ(addGold(kLargest, kLargest), kMaxGold);
  // The smallest 64-bit number has no positive counterpart, so a subtraction that negates it first
  // would overflow.
  EXPECT_EQ(subtractGold(0, kSmallest), kMaxGold);
  EXPECT_EQ(subtractGold(3, 5), -2);
  EXPECT_EQ(multiplyGold(3'000'000'000, -3), -9'000'000'000);
  EXPECT_EQ(multiplyGold(kMaxGold, 2), kMaxGold);
  // Beyond the limit the sign still follows the factors: here one is negative, in the next line
  // both are.
  EXPECT_EQ(multiplyGold(kMaxGold, kSmallest), -kMaxGold);
  EXPECT_EQ(multiplyGold(-kMaxGold, kSmallest), kMaxGold);
  EXPECT_EQ(toGold(-1.9), -1);
  // Converting a double that the integer type can't hold is undefined in C++, so the limit has to
  // be applied before the cast. The same goes for the value that is not a number.
  EXPECT_EQ(toGold(1e300), kMaxGold);
  EXPECT_EQ(toGold(std::nan("")), 0);
}

}  // namespace
}  // namespace cardhall::test
