/*
 * Checks the layers of a save's text from the inside out: the CRC-16 register, the Base64 text,
 * the AES step with its zero padding, and the joined content that EncriyptCRC builds and
 * DecryptCRC opens. Expected values are fixed literals, round trips, or a register run bit by bit
 * in the test, so a change to the format shows up here before it makes existing saves unreadable.
 * The last part damages a good content in one way per row and asks DecryptCRC which check refused
 * it. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/Base64.h"
#include "save/CRC16.h"
#include "save/EncryptUtil.h"
#include "save/SaveKeys.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view a_text) { return {a_text.begin(), a_text.end()}; }

// The hash is two bytes with the high one first: the register value 0x6F91 comes out as 0x6F,
// 0x91. The check code in a save follows the same order.
TEST(CRC16Test, MatchesTheMcrf4xxCheckValueAndTable) {
  CRC16 crc;
  const auto hash = crc.ComputeHash(Bytes("123456789"));
  EXPECT_EQ(hash[0], 0x6F);
  EXPECT_EQ(hash[1], 0x91);
  // One object gives the same answer again: the register is reset after a hash.
  EXPECT_EQ(crc.ComputeHash(Bytes("123456789")), hash);
  EXPECT_EQ(CRC16::TableEntry(1), 0x1189);
  // With only the top bit set, seven shifts bring it down to bit 0 and the eighth applies the
  // polynomial, so entry 128 is the reflected polynomial 0x8408 itself.
  EXPECT_EQ(CRC16::TableEntry(128), 0x8408);
  // With no bytes the register keeps its starting value, and nothing is XORed in at the end.
  EXPECT_EQ(EncryptUtil::CheckCode({}), "FFFF");
}

TEST(CRC16Test, FeedingInPiecesEqualsFeedingAtOnce) {
  const auto data = Bytes("the quick brown fox");
  CRC16 pieces;
  pieces.HashCore(data.data(), 0, 4);
  // Offset and count follow the data pointer. The first piece of 4 is shorter than a step of
  // eight, and the other 15 bytes make one step and seven single bytes, so both ways of feeding
  // must carry the register on.
  pieces.HashCore(data.data(), 4, data.size() - 4);
  EXPECT_EQ(pieces.HashFinal(), CRC16().ComputeHash(data));
}

TEST(CRC16Test, EveryLengthMatchesTheBitwiseDefinition) {
  // Eight bytes are taken at a time, the rest one by one: every length up to
  // a few steps of eight, against the register run bit by bit.
  std::vector<uint8_t> data;
  // The top byte of a wrapping product gives scattered but repeatable bytes: 0x00, 0x9E, 0x3C and
  // so on. Unsigned overflow is well defined, so the data is the same on each run.
  for (uint32_t i = 0; i < 70; ++i) data.push_back(static_cast<uint8_t>((i * 2654435761u) >> 24));
  for (size_t length = 0; length <= data.size(); ++length) {
    uint16_t bitwise = 0xFFFF;
    for (size_t i = 0; i < length; ++i) {
      bitwise ^= data[i];
      for (int bit = 0; bit < 8; ++bit)
        bitwise = (bitwise & 1) ? static_cast<uint16_t>((bitwise >> 1) ^ 0x8408) : static_cast<uint16_t>(bitwise >> 1);
    }
    const auto hash = CRC16().ComputeHash({data.data(), length});
    EXPECT_EQ(hash[0] << 8 | hash[1], bitwise) << length << " bytes";
  }
}

TEST(Base64Test, RoundTripsEveryTailLength) {
  // Lengths 0 to 6 meet each remainder of division by three at least twice, which covers endings
  // with no, one and two padding characters.
  for (const char* text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
    const auto encoded = Base64::Encode(Bytes(text));
    EXPECT_EQ(Base64::Decode(encoded), Bytes(text)) << text;
  }
  EXPECT_EQ(Base64::Encode(Bytes("foob")), "Zm9vYg==");
  // The bits of FB FF split into 62, 63 and 60, which are '+', '/' and '8'. This fixes the two
  // characters in which the standard and the URL alphabets differ.
  const std::vector<uint8_t> high = {0xFB, 0xFF};
  EXPECT_EQ(Base64::Encode(high), "+/8=");
}

TEST(Base64Test, RejectsAnythingButTheCanonicalText) {
  // "Zh==" is the subtle one: its first eight bits give 'f', as in "Zg==", but the unused bits are
  // not zero. Accepting it would let two different texts stand for the same bytes.
  for (const char* bad : {"Zm9vYg=", "Zm9v\nYg==", " Zm9v", "Zm9v ", "Zm9vYg=a", "Zm-_", "Zg=x", "Zh==", "====",
                          "Zm9vYg===", "Z==="}) {
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
  }
}

TEST(EncryptUtilTest, PadsWithZerosOnlyUpToWholeBlocks) {
  const auto aes = EncryptUtil::GameAes();
  const std::string sixteen(16, 'a');
  // A text that already fills its blocks gets no extra one, unlike PKCS#7 padding, which would
  // make this 32 bytes.
  EXPECT_EQ(EncryptUtil::Encriypt(sixteen, aes).size(), 16u);
  const auto seventeen = EncryptUtil::Encriypt(sixteen + "b", aes);
  ASSERT_EQ(seventeen.size(), 32u);
  const auto plain = EncryptUtil::DecryptBin(seventeen, aes);
  ASSERT_TRUE(plain);
  EXPECT_EQ((*plain)[16], 'b');
  // DecryptBin leaves the padding in place, while Decrypt drops it and gives the text back.
  EXPECT_EQ(std::vector<uint8_t>(plain->begin() + 17, plain->end()), std::vector<uint8_t>(15, 0));
  EXPECT_EQ(EncryptUtil::Decrypt(seventeen, aes), sixteen + "b");
  // A cipher that is not whole blocks cannot be deciphered.
  EXPECT_FALSE(EncryptUtil::Decrypt(std::vector<uint8_t>(seventeen.begin(), seventeen.end() - 1), aes));
}

TEST(EncryptUtilTest, ShortKeysAreZeroExtendedAndLongOnesCut) {
  // The 3-byte key must act like the same key followed by 13 zeros, and the 20-byte key like its
  // first 16 bytes.
  const auto shortKey = EncryptUtil::MakeAes(Bytes("abc"), Bytes(""));
  const auto padded = EncryptUtil::MakeAes(Bytes(std::string("abc") + std::string(13, '\0')), Bytes(""));
  const auto longKey = EncryptUtil::MakeAes(Bytes("abc" + std::string(13, '\0') + "tail"), Bytes(""));
  EXPECT_EQ(EncryptUtil::Encriypt("pelorix", shortKey), EncryptUtil::Encriypt("pelorix", padded));
  EXPECT_EQ(EncryptUtil::Encriypt("pelorix", longKey), EncryptUtil::Encriypt("pelorix", padded));
  // Without this, a cipher that ignored its key would pass the two comparisons above.
  EXPECT_NE(EncryptUtil::Encriypt("pelorix", shortKey), EncryptUtil::Encriypt("pelorix", EncryptUtil::GameAes()));
  // The build's default key source is exactly 16 bytes.
  EXPECT_EQ(std::string(SaveKeys::Key().begin(), SaveKeys::Key().end()), "PelorixSaveKey01");
}

TEST(EncryptUtilTest, ContentIsBase64AndAnUpperCaseCode) {
  const std::string content = EncryptUtil::EncriyptCRC(R"({"m_PlayerLife":5})", EncryptUtil::GameAes());
  // 32 cipher bytes: 44 characters of Base64 and 4 of check code.
  ASSERT_EQ(content.size(), 48u);
  EXPECT_EQ(content.find_first_not_of("0123456789ABCDEF", 44), std::string::npos);
  EXPECT_EQ(EncryptUtil::DecryptCRC(content, EncryptUtil::GameAes()), R"({"m_PlayerLife":5})");
}

// One row of the damage table. m_Damage is a plain function pointer, so the lambdas in the table
// cannot capture anything, and m_Why is a part of the message DecryptCRC must give.
struct DamagedContent {
  const char* m_Name;
  std::string (*m_Damage)(std::string);
  const char* m_Why;
};

std::string LowerCaseCode(std::string a_content) {
  // Only the four characters of the check code change; the Base64 part before them depends on its
  // case.
  for (size_t i = a_content.size() - 4; i < a_content.size(); ++i) {
    a_content[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(a_content[i])));
  }
  return a_content;
}

class DecryptCRCDamage : public ::testing::TestWithParam<DamagedContent> {};

TEST_P(DecryptCRCDamage, YieldsNothingAndSaysWhichCheckFailed) {
  // A text whose check code has letters, so lower case differs from upper case.
  std::string content;
  // The test for empty comes first so that substr is not called with a position that has wrapped
  // below zero, which would throw.
  for (int n = 0; content.empty() || content.substr(content.size() - 4).find_first_of("ABCDEF") == std::string::npos;
       ++n) {
    content = EncryptUtil::EncriyptCRC("{\"m_CoinNum\":" + std::to_string(n) + "}", EncryptUtil::GameAes());
  }
  std::string why;
  EXPECT_FALSE(EncryptUtil::DecryptCRC(GetParam().m_Damage(content), EncryptUtil::GameAes(), &why));
  EXPECT_NE(why.find(GetParam().m_Why), std::string::npos) << why;
}

// Base64 is decoded before the check code is compared, since the code covers the decoded bytes. An
// appended line break pushes one code character into the Base64 part, whose length is then no
// multiple of four. FlippedBit needs its sixth character to stay inside the alphabet after the
// flip: a 'Z' would become '[' and fail as Base64 instead. While the number has one or two digits,
// the content is 24 characters and a code, so CutToBlocks leaves only the code, which is compared
// with FFFF.
INSTANTIATE_TEST_SUITE_P(
    Layout, DecryptCRCDamage,
    ::testing::Values(
        DamagedContent{"LowerCaseCode", LowerCaseCode, "check code"},
        DamagedContent{"LineBreakAppended", [](std::string c) { return c + "\n"; }, "Base64"},
        DamagedContent{"CutShort", [](std::string c) { return c.substr(0, c.size() - 9); }, "Base64"},
        DamagedContent{"CutToBlocks", [](std::string c) { return c.substr(24); }, "check code"},
        DamagedContent{"FlippedBit", [](std::string c) { c[5] = static_cast<char>(c[5] ^ 1); return c; },
                       "check code"},
        DamagedContent{"NotBase64", [](std::string c) { c[3] = '*'; return c; }, "Base64"},
        DamagedContent{"TooShort", [](std::string) { return std::string("FFF"); }, "shorter"},
        DamagedContent{"PartialBlock",
                       [](std::string) {
                         // Ten bytes with their correct code pass the Base64 and check code tests,
                         // so only the block size is left to refuse them.
                         const std::vector<uint8_t> ten(10, 7);
                         return Base64::Encode(ten) + EncryptUtil::CheckCode(ten);
                       },
                       "16-byte blocks"}),
    [](const auto& a_info) { return std::string(a_info.param.m_Name); });

}  // namespace
